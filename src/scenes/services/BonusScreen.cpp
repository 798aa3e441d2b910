/*
 * Builds the bonus screen: daily rewards behind one claim button, and three depot gifts that share
 * a cooldown. BonusScreen gives a BonusView its two reward services, and the tile builders fill
 * the view's references while they lay out the contents. From then on the view reads the services
 * on a timer while it is enabled and writes what it finds to the tiles. A claim goes to the
 * service first and reaches the screen through Refresh.
 */
#include "platform/base/Maths.h"
#include "platform/base/Strings.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "services/DailyRewards.h"
#include "services/TimedRewards.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

using namespace theme;

// RefreshGifts reads this many entries of view.gifts and timed->rewards, and Contents lays out as
// many gift tiles by hand, so these must change together.
constexpr int kGifts = 3;

// Rounds up, so that the text does not reach zero while part of a second is left: 3725.2 becomes
// 3726, shown as 1H:02M:06S.
std::string Countdown(double seconds) {
  const int left = Saturate(std::ceil(seconds));
  return Format("{}H:{:02}M:{:02}S", left / 3600, left / 60 % 60, left % 60);
}

void ShowReward(Object& tile, const Reward& reward) {
  tile.Find<Image>("Picture")->Load(reward.PicturePath());
  tile.Find<Label>("Amount")->text = reward.Text();
}

/// Keeps the bonus screen in step with the two kinds of reward while it is open.
class BonusView : public Component {
 public:
  void Refresh() {
    RefreshDays();
    RefreshGifts();
  }

  Ref<DailyRewards> daily;
  Ref<TimedRewards> timed;
  std::vector<Ref<Object>> days;
  std::vector<Ref<Object>> gifts;
  Ref<Button> claimButton;
  Ref<Label> claimText;
  Ref<Label> giftStatus;
  Ref<Slider> giftProgress;

 private:
  void OnEnabled() override {
    Refresh();
    CallEvery("Refresh", 0.25, 0.25, [this] { Refresh(); });
  }
  void OnDisabled() override { Cancel("Refresh"); }

  void RefreshDays() {
    // The count of claimed days is also the index of the next one. With 2 claimed, days 0 and 1
    // show as claimed, day 2 is marked as today if it can be claimed, and the button then reads
    // "Claim day 3".
    const int claimed = daily->DaysClaimed();
    const bool ready = daily->CanClaim();
    for (int day = 0; day < DailyRewards::kDays; ++day) {
      ShowReward(*days[day], DailyRewards::RewardOf(day));
      days[day]->Find("Claimed")->SetActive(day < claimed);
      days[day]->Find("Today")->SetActive(ready && day == claimed);
    }
    claimButton->interactable = ready;
    claimText->text = ready ? Format("Claim day {}", claimed + 1) : "Come back tomorrow";
  }

  void RefreshGifts() {
    const double left = timed->SecondsLeft();
    for (int i = 0; i < kGifts; ++i) {
      ShowReward(*gifts[i], timed->rewards.at(i));
      gifts[i]->GetInChildren<Button>()->interactable = left <= 0;
    }
    giftStatus->text = left > 0 ? "Next gift in " + Countdown(left) : "Choose one";
    // Runs from 0 when the whole cooldown is left to 1 when none is: a quarter of it left gives
    // 0.75.
    giftProgress->SetValue(static_cast<float>(1 - left / TimedRewards::kCooldownSeconds));
  }
};

Node SectionTitle(std::string_view icon, std::string title, Node note) {
  return Row({Icon(icon), Heading("", std::move(title)).Width(Fit()), note.Right()}).Gap(16);
}

Node Amount() { return Text("Amount").TextFont(Font::Bold).TextSize(38).Wrapped().Height(88); }

Node DayTile(BonusView& view, int day) {
  const Node today =
      Node("Today").Floating(0.5, 0.5).Ground(kCanDo.WithAlpha(0.2), kCorner).Edge(kCanDo, 6);
  const Node tick = Node("", {Icon("check", 72).Tint(kInk)}).Size(112).Ground(kCanDo, kRound);
  const Node claimed =
      Node("Claimed", {tick}).Floating(0.5, 0.5).Ground(kInk.WithAlpha(0.66), kCorner);
  const Node tile =
      Card({today, Caption("", Format("Day {}", day + 1)).TextFont(Font::Bold).TextColor(kText),
            Art("Picture"), Amount(), claimed});
  // RefreshDays finds a tile by its day number, so tiles must be added in day order, as the loop
  // in Week does.
  view.days.emplace_back(&*tile);
  return tile.Named(Format("Day{}", day + 1)).Height(Fill()).Padding(14).Gap(4);
}

Node Week(BonusView& view) {
  const Node first = Row({}).Gap(16).Height(Fill());
  const Node second = Row({}).Gap(16).Height(Fill());
  for (int day = 0; day < DailyRewards::kDays; ++day) {
    (day < 4 ? first : second).Holding({DayTile(view, day)});
  }
  Node(*view.days.back()).Width(Fill(2.05)).Ground(kBrassEdge, kRaised, kCorner).Edge(kBrass, 5);
  return Column({first, second}).Gap(16).Height(Fill(3));
}

// The index picks the reward to show and claim and, cast to RewardKind, names the tile and its
// button, so timed->rewards must follow the order of that enum for the names to fit.
Node GiftTile(BonusView& view, int index) {
  const std::string kind = RewardKindName(static_cast<RewardKind>(index));
  const auto take = [&view, index] {
    view.timed->Claim(index);
    view.Refresh();
  };
  const Node tile =
      Card({Art("Picture"), Amount(), BrassButton("Take" + kind, "Take").OnClick(take)});
  view.gifts.emplace_back(&*tile);
  return tile.Named("Gift" + kind).Height(Fill()).Padding(20).Gap(8);
}

Node Contents(BonusView& view) {
  const auto claim = [&view] {
    view.daily->Claim();
    view.Refresh();
  };
  const Node claimButton = GreenButton("ClaimDailyButton", "Claim", "gift").OnClick(claim);
  return Column({
      SectionTitle("calendar", "Daily reward", Caption("", "One for each day you visit")),
      Week(view),
      claimButton.Bind(view.claimButton).Bind(view.claimText),
      SectionTitle("clock", "Depot gift",
                   Text("GiftStatus").TextColor(kEnergy).Bind(view.giftStatus))
          .Margin({0, 24, 0, 0}),
      ProgressBar("GiftProgress", kEnergy).Bind(view.giftProgress),
      Row({GiftTile(view, 0), GiftTile(view, 1), GiftTile(view, 2)}).Gap(16).Height(Fill(2)),
  });
}

/// Marks the main view's bonus button while something can be claimed.
void AddBadge(BonusView& view) {
  // The main view has to be built before this screen; otherwise there is no button to find and the
  // badge is left out.
  const Ref<Object> button = Object::FindAnywhere("BonusButton");
  if (!button) return;
  const Node badge = Badge("BonusBadge").Floating(0.5, 0, {46, 0});
  Node(*button).Holding({badge});
  // Runs under a name of its own, so that OnDisabled, which cancels "Refresh", leaves the badge up
  // to date while the screen is closed.
  view.CallEvery("Badge", 0, 0.5, [&view, badge] {
    badge->SetActive(view.daily->CanClaim() || view.timed->CanClaim());
  });
}

}  // namespace

Node BonusScreen(Object& manager) {
  UIManager& ui = *manager.Get<UIManager>();
  const Node body;
  BonusView& view = body->Add<BonusView>();
  view.daily = manager.Get<DailyRewards>();
  view.timed = manager.Get<TimedRewards>();
  AddBadge(view);
  return Screen("BonusPanel", "Bonus", [&ui] { ui.onClickBonus(); },
                {body.Holding({Contents(view).Height(Fill())})})
      .Bind(ui.BonusPanel);
}

}  // namespace rv
