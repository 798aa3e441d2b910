/*
 * Builds the CEO's screen from small functions that return Nodes: statistics on top, and below
 * them the office wall, the trip to a client and the negotiation table. Pieces that change later
 * are handed to CEOManagerUI through Bind, while the meeting buttons call CEOManager directly.
 * Much of the screen starts hidden, so what the player sees depends on which bound panels are
 * switched on. CeoScreen needs an object that already carries CEOManager, CEOManagerUI and
 * UIManager, since it dereferences what Get returns.
 */
#include "fleet/CEOManagerUI.h"
#include "fleet/FleetEnums.h"
#include "journey/SmallWidgets.h"
#include "scenes/Screens.h"
#include "scenes/fleet/InventoryButton.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/ShownWhile.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

namespace {

// Shared by the wall, the trip picture and the table, so the scene keeps its height when one panel
// replaces another.
constexpr double kSceneHeight = 733;
constexpr Color kCeoColor = Color::Rgb(0x958EBF);
constexpr Color kClientColor = Color::Rgb(0xD9805F);

std::string CeoPicture(const std::string& name) { return "Images/CeoPanel/" + name; }

// Plays PopIn when the node becomes active, which is why it is paired with Hidden() here: the
// piece pops up at the moment it is switched on.
Node Popping(Node node) {
  return node.Setup<Animator>([](Animator& animator) { animator.OnActive(PopIn()); });
}

// Sets the value's text size and height itself, so that the figures in the row match however the
// caller built them.
Node Stat(std::string caption, Node value) {
  return Well({Caption("", std::move(caption)), value.TextSize(68).Height(84)})
      .Gap(0)
      .Padding(20, 12)
      .Height(Fill());
}

Node Stats(CEOManagerUI& view) {
  const Node bar = ProgressBar("CEO_LevelSlider", kBrass).Height(12).Bind(view.CeoLevelProgressBar);
  // Wraps a child that ProgressBar has already made, to restyle it in place. The name has to match
  // the one ProgressBar uses, because the result of Find is dereferenced here.
  Node(*bar->Find("FillArea")).Ground(kRaised, kRound);
  return Row({
                 Stat("Level", Figure("CEO_Level", "1").Bind(view.CeoLevelText))
                     .Named("CEO_LevelPanel")
                     .Holding({bar}),
                 Stat("Deals won",
                      Figure("CEO_NumOfClientsText", "0").Bind(view.CEO_NumOfClientsText)),
                 Stat("Income bonus", Figure("CEO_IncomeBonusText", "0")
                                          .TextColor(kCanDo)
                                          .Bind(view.CEO_IncomeBonusText)),
             })
      .Named("CEO_Stats")
      .Height(170);
}

// Appends five columns to `holders` in the order Tactics, Cunning, Persuasion, Barter, Morale, so
// a column's position stands for its skill. The labels inside are called SkillName and SkillValue
// in each column; the prefix sets only the columns themselves apart. A second call with the same
// list adds five more and leaves the first five in place.
Node Skills(const std::string& prefix, std::vector<Ref<Object>>& holders, Color valueColor) {
  using enum SkillType;
  const Node row = Row({}).Gap(14).Height(Fill());
  for (const SkillType skill : {Tactics, Cunning, Persuasion, Barter, Morale}) {
    // One string serves as caption, column name and picture file, so a skill can't be renamed
    // without its picture.
    const std::string name = NameOf(skill);
    // The new slot is bound within this statement, before the next emplace_back can move the
    // list's storage and leave the reference dangling.
    row.Holding({Column({Art("", "Images/Skills/" + name).Padding(30, 4),
                         Caption("SkillName", name).TextColor(kBrass),
                         Heading("SkillValue").TextSize(60).TextColor(valueColor).Height(72)})
                     .Named(prefix + name)
                     .Gap(0)
                     .Padding({10, 16, 10, 14})
                     .Height(Fill())
                     .Ground(Color::Rgb(0x000000), 24)
                     .Edge(kEdge)
                     .Bind(holders.emplace_back())});
  }
  return row;
}

Node Step(std::string_view icon, std::string title, std::string text) {
  return Column({Icon(icon, 72), Text("", std::move(title)).TextFont(Font::Bold),
                 Caption("", std::move(text)).Wrapped()})
      .Gap(4)
      .Anchor(0.5, 0);
}

Node HowMeetingsGo() {
  return Card({Row({
      Step("clock", "Travel", "30 minutes to the client, an hour back"),
      Step("swap", "Negotiate", "Skill against skill, until one has 3 points"),
      Step("chart", "Profit", "Each deal won adds 10% to car income"),
  })});
}

Node Wall(CEOManager& ceo, CEOManagerUI& view) {
  const Node poses("CEO_IdleImages");
  for (int pose = 1; pose <= 4; ++pose) {
    const std::string name = "Idle" + std::to_string(pose);
    poses.Holding({Art(name, CeoPicture(name)).Bind(view.CEO_IdleImages.emplace_back())});
    // Bind has filled the slot by now, so the last entry is this pose. The four poses lie on top
    // of one another, and Idle1 alone starts enabled.
    view.CEO_IdleImages.back()->SetEnabled(pose == 1);
  }
  return Column({
                    Stack({Art("", CeoPicture("Wall")), poses}).Height(kSceneHeight),
                    Skills("CEOWallSkill-", view.CEO_WallSkillSetHolder, kText),
                    HowMeetingsGo(),
                    GreenButton("StartMeetingButton", "Meet a client", "ceo")
                        .Height(150)
                        .TextSize(54)
                        .OnClick(ceo, &CEOManager::StartMeeting)
                        .Bind(view.CEO_StartMeetingBtn),
                })
      .Named("CEO_IdlePanel")
      .Height(Fill())
      .Bind(view.CEO_IdlePanel);
}

Node Trip(CEOManager& ceo, CEOManagerUI& view) {
  // Both travel pictures are loaded up front; the background below starts with the first of them.
  view.MeetingOnWayImages = {LoadPicture(CeoPicture("onWay1")), LoadPicture(CeoPicture("onWay2"))};
  const Node bar = ProgressBar("CeoTripProgress", kEnergy).Bind(view.tripProgressBar);
  Node(*bar->Find("FillArea")).Ground(kRaised, kRound);
  const Node countdown = Column({
      Heading("MeetingOnWayTitle").Bind(view.MeetingOnWayTitle),
      Figure("CEO_MeetingTimeRemainingText").TextSize(124).Bind(view.CEO_MeetingTimeRemainingText),
  });
  // Lies over the countdown in one stack. StartComparisonBtn is bound to this whole column, so
  // switching it on or off takes the heading along with the button.
  const Node arrived = Column({
      Heading("", "The client is waiting"),
      GreenButton("StartComparisonButton", "Negotiate", "swap")
          .Size(800, 150)
          .TextSize(54)
          .OnClick(ceo, &CEOManager::StartComparison),
  });
  return Column({
                    Art("MeetingOnWayBackground", CeoPicture("onWay1"))
                        .Height(kSceneHeight)
                        .Bind(view.MeetingOnWayBackground),
                    Well({Stack({countdown.Gap(0),
                                 Popping(arrived).Hidden().Bind(view.StartComparisonBtn)}),
                          bar})
                        .Padding(48, 30)
                        .Height(330),
                    Skills("CEOWallSkill-", view.CEO_WallSkillSetHolder, kText),
                    HowMeetingsGo(),
                })
      .Named("MeetingOnWayPanel")
      .Height(Fill())
      .Bind(view.MeetingOnWayPanel);
}

/// A plate on the table, in front of the CEO (side -1) or the client (side 1).
Node OnTable(Node label, Color color, int side, double across, double width) {
  // `side` only flips the sign of the offset from the middle of the bottom edge: side -1 with
  // across 170 gives -170. A value plate 280 wide then covers 30 to 310 from the middle, and a
  // stress plate 220 wide at 440 covers 330 to 550, which leaves 20 between them.
  return Stack({label.TextColor(color).Height(Fill())})
      .Size(width, 112)
      .Padding(14, 0)
      .Ground(kInk, 22)
      .Edge(color, 4)
      .Floating(0.5, 1, {side * across, -14});
}

Node Verdict(const std::string& name, std::string text, const Finish& finish) {
  const Node label = Heading(name + "Text", std::move(text)).TextColor(finish.text).Height(Fill());
  return Raised(Node(name, {label}), finish).Padding({24, 0, 24, 8});
}

/// Throbs for joy once a deal has been decided.
Node Cheering(Node verdict) {
  // CEOManager::OnDealFinalized belongs to the class and is given this component's address, so the
  // component has to live as long as it stays subscribed. The throb itself hangs on the animator's
  // integer "cheer" being 1.
  return verdict
      .Setup<Animator>([](Animator& animator) { animator.OnInteger("cheer", 1, Throb(1.06, 0.6)); })
      .Setup<cheer>(
          [](cheer& joy) { CEOManager::OnDealFinalized.Add(&joy, &cheer::PlayAnimationC); });
}

Node Table(CEOManagerUI& view) {
  view.MeetingImages = {LoadPicture(CeoPicture("Meeting"))};
  const Node values(
      "ComparisonDetailsPanel",
      {
          OnTable(Figure("CeoValue").Bind(view.CEO_SelectedSkillText), kCeoColor, -1, 170, 280),
          OnTable(Figure("ClientValue").Bind(view.CLient_SelectedSkillText), kClientColor, 1, 170,
                  280),
      });
  const Node stresses(
      "StressFactorPanel",
      {
          OnTable(Heading("CeoStress").Bind(view.CEO_StressFactorText), kText, -1, 440, 220),
          OnTable(Heading("ClientStress").Bind(view.Client_StressFactorText), kText, 1, 440, 220),
      });
  // The three verdicts fill the same panel and none is hidden here, so the code that shows
  // DealPanel has to leave a single one active.
  const Node deal(
      "DealPanel",
      {
          Cheering(Verdict("DealWon", "Deal! Cars earn 10% more", kBrassFinish))
              .Bind(view.DealSuccessTextGO),
          Verdict("DealLost", "No deal this time", kRedFinish).Bind(view.DealFailTextGO),
          Verdict("DealClosed", "The meeting is over", kSteelFinish).Bind(view.DealClosedTextGO),
      });
  // The picture comes first because later entries lie over earlier ones. The thumb names no
  // picture, so it needs one through MeetingResultBackgroundImage before it is shown.
  return Stack({
                   Art("MeetingPicture", CeoPicture("Meeting"))
                       .Bind(view.MeetingInProgressBackgroundImage),
                   Popping(Art("Thumb"))
                       .Size(200)
                       .Floating(0.5, 0, {0, 150})
                       .Hidden()
                       .Bind(view.MeetingResultBackgroundImage),
                   values.Hidden().Bind(view.ComparisonDetailsPanel),
                   stresses.Hidden().Bind(view.StressFactorPanel),
                   Popping(deal)
                       .Size(860, 104)
                       .Floating(0.5, 0, {0, 14})
                       .Hidden()
                       .Bind(view.DealPanel),
               })
      .Height(kSceneHeight);
}

/// A side's name beside a bar of three points.
Node Score(const std::string& side, Color color, Ref<Slider>& field) {
  // Bind has to come before the next lines, since it fills `field`, which they read through.
  const Node bar = ProgressBar(side + "Score", color).Height(44).Bind(field);
  field->maxValue = CEOManager::kWinningScore;
  // The notches separate the points, with none at the ends of the bar. For a winning score of 3
  // the loop runs for 1 and 2 and places them at 1/3 and 2/3 of the width.
  for (int point = 1; point < CEOManager::kWinningScore; ++point) {
    bar.Holding({Node().Width(10).Ground(kPanel).Floating(point / double{field->maxValue}, 0.5)});
  }
  return Row({Heading("", side).TextColor(color).Left().Width(190), bar, Icon("trophy", 60)});
}

/// The rules while the turns run, and otherwise the way on.
Node NextMove(CEOManager& ceo, CEOManagerUI& view) {
  const auto offer = [](Node button) {
    return Popping(button).Height(Fill()).TextSize(54).Hidden();
  };
  // The caption goes away once the comparison has ended or the resume button is up. Its condition
  // reads ceo.fixButton, which is bound further down, so it must not be evaluated before this
  // function has finished.
  const Node rules =
      Caption("",
              "Each turn draws one skill a side, and stress moves it by up to 30%.\nThe higher "
              "takes a point from the other.")
          .With<ShownWhile>([&ceo] { return !ceo.ComparisonHasEnded && !ceo.fixButton->Active(); });
  return Stack({
                   rules,
                   offer(GreenButton("ReturnButton", "Return to the office", "office"))
                       .OnClick(ceo, &CEOManager::ReturnFromMeeting)
                       .Bind(view.ReturnFromMeetingBtn),
                   offer(GreenButton("ResumeMeetingButton", "Resume the meeting", "play"))
                       .OnClick(ceo, &CEOManager::StartComparisonMANUAL)
                       .Bind(ceo.fixButton),
               })
      .Height(140);
}

Node Comparison(CEOManager& ceo, CEOManagerUI& view) {
  // The CEO's bar and skills stand above the client's. Each side fills a skill list of its own, so
  // the same index means the same skill in both.
  return Column(
             {
                 Table(view),
                 Score("CEO", kCeoColor, view.CeoComarisonProgressBar),
                 Skills("CEOSkill-", view.CEO_SkillSetHolder, kCeoColor).Named("CEOSkillSetPanel"),
                 Score("Client", kClientColor, view.ClientComarisonProgressBar),
                 Skills("ClientSkill-", view.Client_SkillSetHolder, kClientColor)
                     .Named("ClientSkillSetPanel"),
                 NextMove(ceo, view),
             })
      .Named("MeetingComparisonPanel")
      .Gap(16)
      .Height(Fill())
      .Bind(view.MeetingComparisonPanel);
}

}  // namespace

Node CeoScreen(Object& manager) {
  CEOManager& ceo = *manager.Get<CEOManager>();
  CEOManagerUI& view = *manager.Get<CEOManagerUI>();
  UIManager& ui = *manager.Get<UIManager>();
  // Built before Wall, so the trip's columns come first in CEO_WallSkillSetHolder: if the list
  // starts empty, 0 to 4 belong to the trip and 5 to 9 to the wall. Within the hidden meeting
  // panel the trip is left visible and the comparison is not, so switching on CEO_MeetingPanel
  // alone shows the trip.
  const Node meeting("CEO_MeetingPanel", {Trip(ceo, view), Comparison(ceo, view).Hidden()});
  const Node screen = Screen(
      "CEOPanel", "CEO", [&ui] { ui.onClickCEO(); },
      {
          Stats(view).Holding({InventoryButton(manager, "CEO").Width(340)}),
          Node("CEO_Panels", {Wall(ceo, view), meeting.Hidden().Bind(view.CEO_MeetingPanel)}),
      });
  view.CEO_CloseBtn = screen->Find("CloseButton");
  // The canvas is switched off before the screen is made active, so the screen's objects can be
  // active without being drawn.
  screen->Add<Canvas>().SetEnabled(false);
  screen->SetActive(true);
  return screen.Bind(ui.CEOPanel);
}

}  // namespace rv
