/*
 * Builds the factory screen: a header, the recipe, the running cycle with the offers below it, and
 * a grid of factory icons. The helpers create nodes and bind them to fields of the one
 * FactoryUpdater on the manager object, so the panel has a single set of labels and buttons
 * whichever factory it describes. Each icon made by FactoryIcon carries its own Factory, and
 * pressing it calls SelectFactory on that one. AddFactoryTemplates registers the builders of the
 * icon and of the upgrade object under the names they are created by.
 */
#include "core/Factory.h"
#include "core/FactoryUpdater.h"
#include "core/FactoryUpgrade.h"
#include "core/LoadGameData.h"
#include "core/UIFactory.h"
#include "journey/FadeOut.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

namespace {

/// The level cards and the unlock offer take turns in one place.
constexpr double kOffersHeight = 464;

Node Bold(std::string name, std::string text = "") {
  return Text(std::move(name), std::move(text)).TextFont(Font::Bold);
}

Node Small(std::string name, std::string text = "") {
  return Caption(std::move(name), std::move(text)).TextSize(33);
}

// The notice is anchored to the middle of the picture's lower edge and lifted 12 units, so it
// covers part of the picture and takes no room in the header. It is bound apart from the picture,
// so the two can be switched separately.
Node Portrait(FactoryUpdater& panel) {
  const Node notice = IconText("warning", Bold("", "Low on both materials").TextSize(34), kText)
                          .Named("MissingResources")
                          .Padding(20, 6)
                          .Ground(kInk.WithAlpha(0.85), kRound)
                          .Floating(0.5, 1, {0, -12});
  return Art("FactoryImage")
      .Size(640, 384)
      .Bind(panel.FactoryImage)
      .Holding({notice.Bind(panel.MissingResourcesReminderreminder)});
}

/// While a refusal is told, the status line throbs in the colour of what cannot be done, a
/// shade lighter, so that it reads on the green of a running factory too.
Clip Alarm(bool on) {
  static constexpr Color kRefused = Color::Rgb(0xE08A80);
  const Clip motion = on ? Throb(1.08, 0.5) : Rest();
  // The outer clip takes its length and looping from the inner motion and adds the colour to each
  // step, so one clip drives both. The off clip has to write kText, because that is what puts back
  // the colour the alarm changed.
  return {motion.seconds,
          [motion, on](Object& line, double progress) {
            motion.apply(line, progress);
            line.Get<Label>()->color = on ? kRefused : kText;
          },
          motion.loops};
}

/// Two lines high, since some of the states take two.
Node Status(FactoryUpdater& panel) {
  // The Animator sits on the label's own node because the alarm clips fetch the Label from the
  // object they are applied to. The bool is named PauseStateAlert: true plays the throb, false the
  // clip at rest.
  const Node state = Bold("FactoryState").Height(Fill()).Setup<Animator>([](Animator& animator) {
    animator.OnBool("PauseStateAlert", Alarm(true), Alarm(false));
  });
  return Stack({state.Bind(panel.PauseBtnStateText)})
      .Height(112)
      .Ground(kClear, kRound)
      .Bind(panel.PauseBtnBlinkingImage);
}

Node ForSale(FactoryUpdater& panel) {
  const Node hint =
      Caption("", "Refines two goods into one that is worth more than both.").Wrapped();
  return Well({IconText("lock", Heading("", "For sale"), kBrass), hint})
      .Height(Fill())
      .Gap(10)
      .Justify(0.5)
      .Bind(panel.LockedGroup);
}

// The side column is given the portrait's height of 384, so both halves of the header end level.
// ForSale fills what the name, the status and the buttons leave of it.
Node Header(FactoryUpdater& panel) {
  const Node side = Column({
      Heading("FactoryName").TextSize(kTitleText).Bind(panel.FactoryNameText),
      Status(panel),
      BrassButton("PauseButton", "Start").Bind(panel.PauseBtn),
      ForSale(panel),
      SteelButton("ScreenModeButton", "Details").Hidden().Bind(panel.SwitchScreenModeBtn),
  });
  return Row({Portrait(panel), side.Height(384).Gap(16).Justify(0.5)});
}

// The word is only as wide as its text, and the value gets the rest of the row, set to the right
// and wrapped where it is long.
Node Fact(std::string word, Node value) {
  return Row({Small("", std::move(word)).Width(Fit()), value.TextSize(34).Right().Wrapped()})
      .Gap(12);
}

/// One of the three goods of the recipe: its picture, name and stock, and two facts about it.
Node Good(Node picture, Node name, Node stock, const Nodes& facts) {
  const Node title = Row({picture.Size(96), name.TextFont(Font::Title).TextSize(40).Left()});
  return Column({title.Gap(12), stock.Height(64)})
      .Holding(facts)
      .Height(Fill())
      .Gap(2)
      .Padding(22, 14)
      .Ground(kRaised, 22);
}

Node Stock(std::string name) { return Bold(std::move(name)).TextSize(50).TextColor(kBrass); }

/// Sits on the seam before the card that holds it.
Node Sign(std::string_view icon) {
  // The offset of -38 carries the sign out over the left edge of its holder, so it suits a card
  // that has another one to its left.
  return Node("", {Icon(icon, 34).Tint(kInk)})
      .Size(52)
      .Ground(kBrass, kRound)
      .Edge(kPanel, 4)
      .Floating(0, 0, {-38, 36});
}

// Reads as a sum from left to right: first good, plus sign, second good, arrow, product. The two
// materials tell what a batch takes and the least that is needed; the product tells what a batch
// makes and what it is worth. The first card holds no sign, as nothing comes before it.
Node Recipe(FactoryUpdater& panel) {
  const Node first =
      Good(Art("").Bind(panel.RawProductOneIcon), Text("").Bind(panel.RawProductOneNameText),
           Stock("FirstStock").Bind(panel.ProductOneStocksAmountText),
           {Fact("Takes", Bold("FirstBatch").Bind(panel.ProductOneMaxAmountText)),
            Fact("At least", Bold("FirstLeast").Bind(panel.ProductOneMinAmountText))});
  const Node second =
      Good(Art("").Bind(panel.RawProductTwoIcon), Text("").Bind(panel.RawProductTwoNameText),
           Stock("SecondStock").Bind(panel.ProductTwoStocksAmountText),
           {Fact("Takes", Bold("SecondBatch").Bind(panel.ProductTwoMaxAmountText)),
            Fact("At least", Bold("SecondLeast").Bind(panel.ProductTwoMinAmountText))});
  const Node product =
      Good(Art("").Bind(panel.FinalProductIcon), Text("").Bind(panel.FinalProductNameText),
           Stock("ProductStock").Bind(panel.FinalProductAmountText),
           {Fact("Makes", Bold("ProductBatch").Bind(panel.FinalProductBatchText)),
            Fact("Worth", Bold("ProductPrice").Bind(panel.FinalProductPriceText))});
  // A Node is a handle, so this call changes the card itself although its result is dropped and
  // the variable is const. The same holds for the calls chained on it in the next line.
  product.Edge(kBrassEdge, 4);
  return Row({first, second.Holding({Sign("plus")}), product.Holding({Sign("right")})});
}

// The bar and both captions are bound as one group, so they can be shown or hidden together.
Node Cycle(FactoryUpdater& panel) {
  return Column(
             {
                 ProgressBar("FactoryProgress").Height(30).Bind(panel.ProgressSlider),
                 Row({
                     Caption("CycleLength").Left().Bind(panel.CycleText),
                     Caption("CycleProfit").Right().TextColor(kBrass).Bind(panel.CycleProfitText),
                 }),
             })
      .Gap(6)
      .Bind(panel.Slider_Group);
}

Node LevelCard(std::string_view icon, std::string title, Node level, const Nodes& effects,
               Node button) {
  const Node heading = Row({
      Icon(icon, 48),
      Heading("", std::move(title)).TextSize(42).Left(),
      Stack({level.TextSize(38)})
          .Size(Fit(), 58)
          .Padding(18, 0)
          .Ground(kInk, kRound)
          .Edge(kBrassEdge),
  });
  // The effects take all the spare height, which keeps the buttons of the three cards on one line
  // however many effects each lists.
  return Card({heading.Gap(8), Column(effects).Height(Fill()).Gap(0).Justify(0.5), button})
      .Height(Fill())
      .Gap(6)
      .Padding(16, 20);
}

/// Workshops are bought as many at a time as the main view's Buy button says, so the card says it
/// too, in that button's colours.
Node BuyMultiplier(FactoryUpdater& panel) {
  const Node times = Bold("WorkshopMultiplier").TextSize(34).TextColor(kBrass).Width(Fit());
  return Stack({times.Bind(panel.WorkshopMultiplierText)})
      .Size(Fit(), 52)
      .Padding(14, 0)
      .Ground(kInk, kRound)
      .Edge(kBrassEdge, 3);
}

// Three ways to improve a factory, side by side. Each button is bound twice, once to a button
// field and once to a cost field, so its caption is the price and starts out empty or as a mere 0.
// The row is bound as a whole, since it gives way to the unlock offer as one piece.
Node LevelCards(FactoryUpdater& panel) {
  const Node batches = Small("BatchMultiplier").Left().TextColor(kText);
  const Node factory = LevelCard(
      "upgrade", "Factory", Bold("FactoryLevel").Bind(panel.FactoryLevelText),
      {Small("", "Doubles the batch").Left(),
       Row({Small("", "Now x").Width(Fit()), batches.Bind(panel.CurrentUpgradeMultiplierText)})
           .Gap(8)},
      GreenButton("UpgradeFactoryButton", "")
          .Bind(panel.UpgradeFactoryButton)
          .Bind(panel.UpgradeFactoryCostText));
  const Node filler = LevelCard("clock", "Filler", Bold("FillerLevel").Bind(panel.FillerLevelText),
                                {Small("", "Works 5% faster").Left()},
                                PlateButton("UpgradeFillerButton", "0", kEnergyFinish, "bolt")
                                    .Bind(panel.UpgradeFillerButton)
                                    .Bind(panel.UpgradeFillerCostText));
  // Bound on its own, so that the line can be shown or hidden without touching the rest of the
  // workshop card.
  const Node warning = Small("", "Undoes the filler's gain").Left().TextColor(kCannot);
  const Node workshops = LevelCard(
      "gear", "Workshops", Bold("WorkshopCount").Bind(panel.WorkshopCountText),
      {Row({BuyMultiplier(panel), Small("").Left().Wrapped().Bind(panel.WorkshopOfferText)})
           .Gap(10),
       warning.Bind(panel.WorkshopWarning)},
      BrassButton("WorkshopButton", "")
          .Wrapped()
          .Sound("small_tick")
          .Bind(panel.WorkshopButton)
          .Bind(panel.WorkshopCostText));
  return Row({factory, filler, workshops}).Height(Fill()).Bind(panel.Multiplier_Group);
}

Node Requirement(Node picture, Node amount) {
  return Row({picture.Size(92), amount.TextSize(48).Wrapped().Height(Fill())})
      .Height(Fill())
      .Gap(8)
      .Padding(16, 8)
      .Ground(kInk, 22);
}

/// The offer's first line, which a refusal covers for a while.
Node Hint() {
  const Node warning =
      Alert("WarningText", "Not enough money")
          .Width(Fill())
          .Left()
          .With<FadeOut>()
          .Setup<Animator>([](Animator& animator) { animator.OnTrigger("Fade", FadeAway(2)); });
  // The refusal comes after the caption in the stack and so lies over it. Both share a fixed
  // height of 68, so a refusal does not push the needs and the plate below it about.
  return Stack({Caption("", "Only the money is spent; the materials stay in stock"), warning})
      .Height(68);
}

// The whole card is the button: the Button settings, the sound and the BuyButton binding belong to
// the card, while the plate with the lock is bound apart as UnlockPlate. The pictures of the two
// materials are reached by name only, unlike the amounts beside them, which are bound.
Node UnlockButton(FactoryUpdater& panel) {
  const Node title = Row({
      Icon("lock", 64).Tint(kInk),
      Heading("", "Unlock").Width(Fit()).TextColor(kInk),
      Heading("").Width(Fit()).TextColor(kInk).Bind(panel.BuyButtonFactoryName),
  });
  const Node needs = Row({
      Requirement(Art("", "Images/Coins"), Bold("UnlockPrice").Bind(panel.ButtonText)),
      Requirement(Art("RawProductOneImage"),
                  Bold("FirstRequired").Bind(panel.BuyButton_rawProductOneMinText)),
      Requirement(Art("RawProductTwoImage"),
                  Bold("SecondRequired").Bind(panel.BuyButton_rawProductTwoMinText)),
  });
  // Styles the title row in place; the same node is put into the card below.
  Raised(title, kGreenFinish).Height(140).Gap(16).Justify(0.5).Bind(panel.UnlockPlate);
  // Only the plate fades while it cannot be used: the colours of the needs say which is lacking.
  return Card({Hint(), needs.Height(140).Gap(16), title})
      .Named("UnlockButton")
      .Height(Fill())
      .Gap(20)
      .Justify(0.5)
      .Setup<Button>([](Button& button) { button.dimsWhenUnusable = false; })
      .Sound("PowerUp46")
      .Bind(panel.BuyButton);
}

// A clip of zero seconds, so the switch happens at once. It fetches the Canvas from the object it
// is applied to, so that object needs one before the clip runs.
Clip SwitchCanvas(bool on) {
  return {0, [on](Object& screen, double) { screen.Get<Canvas>()->SetEnabled(on); }};
}

// The shade is held before the padlock, so the lock is drawn over it and keeps its full
// brightness.
Node IconPicture(UIFactory& icon) {
  const Node padlock = Icon("lock", 52).Anchor(1, 1).Bind(icon.LockedImage);
  const Node shade = Node().Ground(kInk.WithAlpha(0.5), kRound).Bind(icon.LockedShade);
  return Art("").Size(132).Bind(icon.FactoryIconImage).Holding({shade, padlock});
}

// Puts Factory and UIFactory on one object and links them before the children are made, because
// the children are bound to the fields of that UIFactory. The button handler refers to the Factory
// of the same object, so each icon selects its own.
Object& FactoryIcon() {
  const Node node = Column({}).Named("FactoryIcon").Height(Fill()).Gap(4).Padding(4, 6);
  Factory& factory = node->Add<Factory>();
  UIFactory& icon = node->Add<UIFactory>();
  factory.FactoryUI = &icon;
  // Floats, so it takes no place in the column, and comes first among the children, so the picture
  // and the name are drawn over it. Hidden until the icon is selected.
  const Node frame = Node().Ground(kRaised, 22).Edge(kBrass, 4).Floating(0.5, 0.5).Hidden();
  return *node.With<Button>()
              .OnClick(factory, &Factory::SelectFactory)
              .Holding({
                  frame.Bind(icon.SelectionFrame),
                  IconPicture(icon),
                  Text("").TextSize(32).Bind(icon.FactoryNameText),
                  ProgressBar("").Size(140, 10).Bind(icon.ProgressSlider),
              });
}

}  // namespace

// Needs UIManager, FactoryUpdater and LoadGameData on the manager object. The icon grid starts
// empty and is bound to LoadGameData's factoryIconPanel. The cycle and the offers share
// kOffersHeight, and the offers fill what the cycle leaves of it.
Node FactoryScreen(Object& manager) {
  UIManager& ui = *manager.Get<UIManager>();
  FactoryUpdater& panel = *manager.Get<FactoryUpdater>();
  const Node icons = Grid(6, 200).Gap(4).Bind(manager.Get<LoadGameData>()->factoryIconPanel);
  const Node offers = Stack({LevelCards(panel), UnlockButton(panel)});
  const Node screen =
      Screen("FactoryPanel", "Factories", [&ui] { ui.onClickFactory(); },
             {
                 Header(panel),
                 Recipe(panel),
                 Column({Cycle(panel), offers.Height(Fill())}).Height(kOffersHeight).Gap(16),
                 Well({ScrollList("FactoryList", icons)}).Height(Fill()).Padding(12),
             });
  // The factories live on their icons, so the screen stays active and only its canvas is switched.
  screen->Add<Canvas>().SetEnabled(false);
  // The panel opens and closes through the bool FactoryOpen. The Canvas is added and turned off
  // first, so the clips have something to switch and the screen starts unseen.
  screen->Add<Animator>().OnBool("FactoryOpen", SwitchCanvas(true), SwitchCanvas(false));
  screen->SetActive(true);
  return screen.Bind(ui.FactoryPanel);
}

// The strings are the keys the templates are found under, so they have to match those used when an
// icon or an upgrade is created. The upgrade object floats, so it takes no place in the layout of
// its parent.
void AddFactoryTemplates(Resources& resources) {
  resources.AddTemplate("Prefabs/FactoryIconPrefab", FactoryIcon);
  resources.AddTemplate("Prefabs/FactoryUpgradePrefab", []() -> Object& {
    return *Node("FactoryUpgrade").Floating(0, 0).With<FactoryUpgrade>();
  });
}

}  // namespace rv
