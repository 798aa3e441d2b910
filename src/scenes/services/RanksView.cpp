/*
 * Builds the two views of player ranks: the company ranks with the player's own rank above them,
 * and the full leaderboard as a dialog. Both get their list from RankRows, which binds the rows
 * and the hint for an empty list to a RankList of OnlineServicesScript. The rows themselves come
 * from a template, registered through AddRankTemplates.
 */
#include "platform/storage/Resources.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "services/OnlineServicesScript.h"
#include "services/OnlineServicesUI.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

using namespace theme;

/// Lets its button be pressed exactly while the player is signed in, or exactly while not.
class NeedsPlayer : public Component {
 public:
  // With true the button works while there is a player, with false while there is none. RanksView
  // uses one of each, so its leaderboard and sign-in buttons are not both usable in the same
  // frame.
  explicit NeedsPlayer(bool signedIn) : signedIn_(signedIn) {}

 private:
  void OnFrame() override {
    Owner().Get<Button>()->interactable =
        (GameServices::Current().Player() != nullptr) == signedIn_;
  }

  bool signedIn_;
};

// Makes one row and returns the object behind the Node, the form in which AddRankTemplates
// registers it. The mark for the player's own row floats, so it takes no place beside the other
// parts.
Object& RankRow() {
  const Node place = Node("", {Heading("rank").TextSize(46).TextColor(kInk)})
                         .Size(88)
                         .Padding(8, 0)
                         .Ground(kBrassFinish.top, kBrassFinish.bottom, kRound)
                         .Edge(kBrassEdge, 4);
  const Node ownMark =
      Node("OwnMark").Floating(0.5, 0.5).Ground(kCanDo.WithAlpha(0.16), kCorner).Edge(kCanDo, 4);
  return *Row({ownMark, place, Icon("trophy").Named("Trophy"),
               Text("name").TextFont(Font::Bold).Left(),
               Heading("Value").TextSize(46).TextColor(kBrass).Right().Width(480)})
              .Height(120)
              .Padding(24, 0)
              .Ground(kRaised, kCorner);
}

/// Three engines in a row, and a word on who takes part.
Node Race() {
  const auto engine = [](const char* name) {
    return Art("", std::string("Images/FleetPanel/") + name);
  };
  return Column({Row({engine("TrainFleet1"), engine("TrainFleet3"), engine("TrainFleet5")})
                     .Height(180)
                     .Gap(0),
                 Caption("", "These ranks are local: they list the players who sign in here.")})
      .Gap(12)
      .Padding(12);
}

// Rows and hint share one place in a stack, and each is bound by itself, so that the hint can give
// way to the rows. The race stands outside the stack and stays in view with either.
Node RankRows(std::string name, OnlineServicesScript::RankList& list, const Nodes& hint) {
  const Node rows = Column({}).Named("Rows").Gap(12).Bind(list.rows);
  const Node empty =
      Column({Icon("trophy", 170)}).Holding(hint).Padding(60, 0).Bind(list.emptyHint);
  return Well({Stack({ScrollList(std::move(name), rows), empty}), Race()})
      .Padding(16)
      .Height(Fill());
}

// Goes back to the main view before it opens the sign-in dialog, so that the dialog does not open
// from within the ranks.
void OpenSignIn() {
  UIManager::instance->onShowMain();
  UIManager::instance->onCickSignIn();
}

}  // namespace

void AddRankTemplates(Resources& resources) {
  resources.AddTemplate(OnlineServicesScript::kRankRowTemplate, RankRow);
}

Node RanksView(Object& manager) {
  OnlineServicesScript& services = *manager.Get<OnlineServicesScript>();
  // Shows a dash until a rank is written to it.
  const Node rank = Figure("PlayerRankText", "-").Bind(manager.Get<UIManager>()->PlayerRankText);
  const Node header =
      Row({Icon("trophy", 88), Heading("", "Your rank").Width(Fit()), rank.Left(),
           SteelButton("LeaderboardButton", "Leaderboard", "chart")
               .Width(440)
               .With<NeedsPlayer>(true)
               .OnClick(*manager.Get<OnlineServicesUI>(), &OnlineServicesUI::ShowLeaderboard)});
  const Nodes hint = {
      Heading("", "How does your company rank?"),
      Caption("", "Sign in to compare its value with other players', and to keep a cloud copy.")
          .Wrapped(),
      GreenButton("RanksSignInButton", "Sign in", "signin")
          .Width(480)
          .With<NeedsPlayer>(false)
          .OnClick(OpenSignIn)};
  return Column({header, RankRows("CompanyRanks", services.companyRanks, hint)}).Height(Fill());
}

Node LeaderboardScreen(Object& manager) {
  OnlineServicesScript& services = *manager.Get<OnlineServicesScript>();
  // Reads leaderboardPanel when it is tapped, not here: the panel is bound at the end of this
  // function, after the dialog that takes this action has been made.
  const auto close = [&services] { services.leaderboardPanel->SetActive(false); };
  const Node header = Row({Art("", "Images/Emblem").Size(190),
                           Column({Heading("", "The greatest railways").Left(),
                                   Caption("", "Each player's highest company value").Left()})
                               .Gap(6)});
  const Node ranks =
      RankRows("AllRanks", services.allRanks, {Caption("", "Fetching the ranks...")});
  return FullDialog("LeaderboardScreen", "Leaderboard", close, {header, ranks.Height(Fill())})
      .Bind(services.leaderboardPanel);
}

}  // namespace rv
