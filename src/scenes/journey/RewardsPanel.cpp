#include <algorithm>

#include "journey/CalculationScript.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/ShownWhile.h"
#include "services/VideoRewardOffers.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

namespace {

constexpr Color kFrame = Color::Rgb(0x5E4534);
/// Dark enough for the counts' bright oranges, at the alpha the tally writes them in.
constexpr Color kTile = Color::Rgb(0x2B1E15);
/// Dark enough for a multiplier's quiet grey, before it is applied, and its bright gold after.
constexpr Color kMultiplierTile = Color::Rgb(0x4A3628);

constexpr double kCountInset = 14;

/// Brass behind a count while the tally writes it dark, as it does while paying it out, so that it
/// reads in both of its colours; clear, over the row's dark ground, otherwise.
class PaidOutGround : public Plate {
 public:
  explicit PaidOutGround(Ref<Label>& count) : count_(count) { radius = 18; }

  void OnArranged() override {
    const Color written = count_ ? count_->color : kWhite;
    const bool dark = std::max({written.r, written.g, written.b}) < 0.5f;
    SetColor(dark ? kBrass : kClear);
  }

  /// Only as wide as the count, which starts at the left.
  void Draw(Painter& painter, const Rect& area) override {
    if (top.a == 0) return;
    const double width = count_ ? count_->NaturalWidth() + 2 * kCountInset : area.w;
    Plate::Draw(painter, {area.x, area.y, std::min(width, area.w), area.h});
  }

 private:
  Ref<Label>& count_;
};

Node Title(std::string text) { return Caption("", std::move(text)).TextColor(kText); }

/// A figure at the right of its row swells about its right edge as it is paid, and so stays clear
/// of the row's edge.
Node SwellsLeftwards(Node figure) {
  figure->pivot = {1, 0.5};
  return figure;
}

/// A count, its rate and the money that they make.
Node FigureRow(const std::string& name, std::string_view icon, Ref<Label>& count, Ref<Label>& rate,
               Ref<Label>& money) {
  return Row({
                 Icon(icon, 76).Tint(kText),
                 Column({Title(name).Left(),
                         Node("", {Heading(name + "Count")
                                       .TextSize(58)
                                       .Left()
                                       .Wrapped()
                                       .Height(Fill())
                                       .Margin({kCountInset, 0, kCountInset, 0})
                                       .Bind(count)})
                             .Height(88)
                             .With<PaidOutGround>(count)
                             // A count that has run out has gone into the money beside it.
                             .With<ShownWhile>([&count] { return count && count->text != "0"; })})
                     .Gap(0)
                     .Width(Fill(0.9)),
                 Text(name + "Rate").Width(190).Bind(rate),
                 SwellsLeftwards(Heading(name + "Money")
                                     .TextSize(58)
                                     .Right()
                                     .Wrapped()
                                     .Height(110)
                                     .Width(Fill(1.15))
                                     .Bind(money)),
             })
      .Height(168)
      .Padding(30, 0)
      .Ground(kTile, 24);
}

Node MultiplierTile(const std::string& name, std::string_view icon, Ref<Label>& value) {
  return Column({Icon(icon, 64).Tint(kText), Title(name),
                 Heading(name + "Multiplier", "X 0").TextSize(68).Wrapped().Height(96).Bind(value)})
      .Gap(4)
      .Padding(12, 20)
      .Ground(kMultiplierTile, 24);
}

Node Total(CalculationScript& journey) {
  return Well({Caption("", "Total"),
               Figure("RewardTotal", "$0").TextSize(112).Height(150).Bind(journey.R_Total)})
      .Gap(0)
      .Padding(100, 26)
      .Edge(kBrassEdge, 4);
}

}  // namespace

Node RewardsPanel(Object& manager) {
  CalculationScript& journey = *manager.Get<CalculationScript>();
  UIManager& ui = *manager.Get<UIManager>();
  const auto popsIn = [](Animator& animator) { animator.OnActive(PopIn()); };
  const Node collect = BrassButton("CollectButton", "Collect", "coin")
                           .Sound("coins")
                           .OnClick(ui, &UIManager::onCloseRewards)
                           .Bind(ui.CollectRewardsBtn);
  const Node video = GreenButton("CollectVideoButton", "Collect x5", "video")
                         .Bind(manager.Get<VideoRewardOffers>()->onStationAdButton)
                         .Bind(ui.CollectAdRewardsBtn);
  for (const Node& button : {collect, video})
    button.Height(Fill()).TextSize(54).Setup<Animator>(popsIn);

  const Node counting =
      Text("", "Counting the takings...")
          .With<ShownWhile>([&ui] { return !ui.CollectRewardsBtn->Active(); })
          .Setup<Animator>([](Animator& animator) { animator.OnActive(Bob(6, 1)); });
  const Node panel =
      Dialog("RewardsPanel", "Arrival", {},
             {
                 FigureRow("Distance", "route", journey.R_DistanceTextLEFT,
                           journey.R_DistanceTextCENTER, journey.R_DistanceTextRIGHT),
                 FigureRow("Levels", "upgrade", journey.R_UpgradeClickTextLEFT,
                           journey.R_UpgradeClickTextCENTER, journey.R_UpgradeClickTextRIGHT),
                 FigureRow("Goods", "stocks", journey.R_StocksTextLEFT, journey.R_StocksTextCENTER,
                           journey.R_StocksTextRIGHT),
                 Row({
                         MultiplierTile("Level", "upgrade", journey.R_LevelBonusText),
                         MultiplierTile("Managers", "manager", journey.R_ManagerBonusText),
                         MultiplierTile("Shares", "shares", journey.R_ShareHolderBonusText),
                         MultiplierTile("Station", "station", journey.R_StationBonusText),
                     })
                     .Gap(16),
                 Total(journey),
                 Stack({counting, Row({collect, video}).Height(Fill())}).Height(160),
             });
  Node(*panel->Find("Frame")).Ground(kFrame, 44);
  Node(*panel->Find("Title")).Bind(journey.R_StationNameText);
  return panel.Bind(ui.RewardsPanel);
}

}  // namespace rv
