/*
 * Builds the inventory dialog and the single item tile. InventoryOverlay adds InventoryManager and
 * InventoryManagerUI to the dialog, then the builders fill the fields of both, and of UIManager,
 * with the nodes they make. Several of those fields are lists that grow by emplace_back, so the
 * order in which the builders run decides the index of each entry. Tiles and equipment slots share
 * ItemSquare, which gives both a RewardItemUI and the same click handler.
 */
#include "core/gamemanager.h"
#include "fleet/Character.h"
#include "fleet/InventoryManager.h"
#include "fleet/InventoryManagerUI.h"
#include "fleet/RewardItemUI.h"
#include "journey/SmallWidgets.h"
#include "platform/base/Strings.h"
#include "scenes/Screens.h"
#include "scenes/fleet/FleetArt.h"
#include "scenes/kit/UsableWhile.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

namespace {

constexpr double kTileSide = 204;
// The distance from one row to the next, tile and gap together. The scroll buttons move by this
// amount.
constexpr int kRowHeight = 216;
constexpr double kGridGap = kRowHeight - kTileSide;
// Three tiles and the two gaps between them: 3 * 216 - 12 = 636, which equals 3 * 204 + 2 * 12.
constexpr double kGridSide = 3 * kRowHeight - kGridGap;

Node Highlight(std::string name) {
  return Node(std::move(name)).Ground(kClear, 26).Edge(kWhite, 9).Hidden();
}

/// What a tile and a slot share. The view is on the node itself.
Node ItemSquare(std::string name) {
  const Node square = Node(std::move(name)).Size(kTileSide).Ground(kClear, 26).With<Button>();
  auto& view = square->Add<RewardItemUI>();
  // The background is 8 units smaller than the square, which leaves 4 units of the level frame
  // showing on each side.
  return square.Bind(view.LevelFrame)
      .OnClick(view, &RewardItemUI::OnInventoryStockItemClick)
      .Holding({Art("").Size(kTileSide - 8).Bind(view.ItemBackgroundImage),
                Art("ItemImage").Size(160).Bind(view.ItemImage)});
}

// Appends one entry to CharacterEquipSlots per call, so the order of the calls in StaffCard is the
// order of the slots.
Node EquipSlot(InventoryManager& inventory, const std::string& place, Node outline) {
  const Node slot = ItemSquare(place + "_Slot");
  slot->Add<Animator>().OnTrigger("Equipped", PopIn());
  const Node mark = Stack({outline.Size(116).Tint(kWhite.WithAlpha(0.22))}).Ground(kPanel, 26);
  // The empty mark goes to the slot's own RewardItemUI, while the selection ring is bound to no
  // field and carries only its name.
  slot.Holding({mark.Edge(kEdge).Bind(slot->Get<RewardItemUI>()->EmptyMark),
                Highlight("SlotSelectedEffect")});
  return slot.Bind(inventory.CharacterEquipSlots.emplace_back());
}

Node BodySlot(InventoryManager& inventory, const std::string& place) {
  return EquipSlot(inventory, place, FleetArt("", "Slot_" + place));
}

Node Portrait(UIManager& ui) {
  const Node face =
      Stack({Rays(900, kBrass.WithAlpha(0.5)),
             Art("CharacterFace").Size(Fill()).Anchor(0.5, 1).Bind(ui.CharacterFaceImage)})
          .Ground(kEdge, kPanel, kCorner)
          .Clipped();
  // The staff do not wrap round, so an arrow at either end has nobody to show.
  const auto first = [] { return gamemanager::characterIndex > 0; };
  // std::ssize is signed, so an empty list gives 0 < -1, which is false; an unsigned size would
  // wrap round to a huge number. With three characters, index 2 gives 2 < 2 and the right arrow is
  // off.
  const auto last = [] {
    return gamemanager::characterIndex < std::ssize(gamemanager::characterList) - 1;
  };
  const Node name = Row({RoundButton("PreviousCharacter", "left")
                             .OnClick(gamemanager::SelectPreviousCharacter)
                             .With<UsableWhile>(first),
                         Heading("CharacterRank").Bind(ui.CharacterRankText),
                         RoundButton("NextCharacter", "right")
                             .OnClick(gamemanager::SelectNextCharacter)
                             .With<UsableWhile>(last)});
  return Column({face, name}).Gap(16).Height(Fill());
}

Node StaffCard(UIManager& ui, InventoryManager& inventory) {
  // The left column is built before the right, and braced lists are evaluated in order, so the
  // slots are numbered Head 0, Torso 1, Legs 2, Accessorries1 3, Accessorries2 4 and Feet 5.
  // Moving a slot on the card changes these indexes.
  const Node left = Column(
      {BodySlot(inventory, "Head"), BodySlot(inventory, "Torso"), BodySlot(inventory, "Legs")});
  const Node right =
      Column({EquipSlot(inventory, "Accessorries1",
                        FleetArt("", "RewardItemType/Accessorries/Blades of Confidence")),
              EquipSlot(inventory, "Accessorries2", FleetArt("", "Slot_Accessorries")),
              BodySlot(inventory, "Feet")});
  return Row({left.Width(kTileSide), Portrait(ui), right.Width(kTileSide)})
      .Height(Fill())
      .Padding(kGap)
      .Ground(kInk, kCorner);
}

Node StatsPanel(InventoryManagerUI& view) {
  const Node skills = Column({Heading("", "Skills").Left()}).Gap(14).Width(Fill(0.8));
  // A fresh Character serves only as the list of skills; its points are not used. SkillsTexts gets
  // its entries in the order of that list.
  for (const auto& [skill, points] : Character().characterSkillsList) {
    const std::string name = NameOf(skill);
    skills.Holding({Row({Art("", "Images/Skills/" + name).Size(96),
                         Text(name + "Stat").Left().Bind(view.SkillsTexts.emplace_back())})});
  }
  const Node bonuses = Column(
      {Heading("", "Bonuses").Left(), Caption("", "None yet. Every item that is worn adds one.")
                                          .Left()
                                          .Wrapped()
                                          .Bind(view.NoBonusNote)});
  // One line is made for each entry of the bonus table, so there is room even if all of them apply
  // at once.
  for (std::size_t i = 0; i < BonusTable().size(); ++i) {
    bonuses.Holding({Text(Format("BonusStat{}", i))
                         .Left()
                         .TextColor(kCanDo)
                         .Bind(view.StatsTexts.emplace_back())});
  }
  // The panel is stacked over the grid and the item panel, and it blocks so that taps on it do not
  // reach them.
  return Row({skills.Anchor(0, 0), bonuses.Anchor(0, 0)})
      .Named("StatsPanel")
      .Height(Fill())
      .Padding(40)
      .Ground(kRaised, kCorner)
      .Edge(kBrassEdge, 4)
      .Blocking()
      .Hidden()
      .With<Entrance>()
      .Bind(view.StatsPanel);
}

/// Too narrow for a finger, so it only shows the place: the grid and its two buttons scroll.
Node GridScrollbar(InventoryManagerUI& view) {
  const Node handle = Node("Handle").Width(20).Ground(kBrass, kRound);
  return Node("InventoryScrollbar", {handle})
      .Width(20)
      .Ground(kPanel, kRound)
      .Setup<Scrollbar>([&](Scrollbar& bar) { bar.handle = &*handle; })
      .With<FakeScrollBar>()
      .Setup<CanvasGroup>([](CanvasGroup& group) { group.catchesClicks = false; })
      .Bind(view.scrollBarVertical)
      .Floating(1, 0.5, {28, 0})
      .Hidden();
}

Node TileGrid(UIManager& ui, InventoryManagerUI& view) {
  const Node tiles = Grid(3, kTileSide).Gap(kGridGap).Bind(ui.InventoryStockListPanel);
  const Node list = ScrollList("InventoryGrid", tiles).Bind(view.InventoryScrollBar);
  const Node bar = GridScrollbar(view);
  // This has to follow both builders above: ScrollList's Bind fills InventoryScrollBar, and
  // GridScrollbar fills scrollBarVertical.
  view.InventoryScrollBar->verticalBar = view.scrollBarVertical;
  const Node empty =
      Column({FleetArt("", "Chest2Open").Size(320),
              Caption("", "Send a fleet train on a trip: its chests hold equipment.").Wrapped()})
          .Bind(view.EmptyNote);
  // The sign of amount gives the direction: -216 is one row up, 216 one row down. The same amount
  // goes to CanScrollInventory, so each button is judged by the very move it would make.
  const auto scroll = [&view](const char* name, const char* icon, int amount) {
    return SteelButton(name, "", icon)
        .Width(170)
        .OnClick([&view, amount] { view.ScrollInventoryFromButton(amount); })
        .With<UsableWhile>([&view, amount] { return view.CanScrollInventory(amount); });
  };
  // The 60 extra units of width are the side paddings, 20 and 40, which leaves exactly kGridSide
  // for the tiles. The wider right side makes room for the scrollbar, which floats past the grid's
  // edge.
  return Well({Stack({list, empty, bar}).Size(kGridSide).Anchor(0, 0.5),
               Row({scroll("ScrollUp", "up", -kRowHeight),
                    Heading("ItemCount").Bind(view.InventoryStockItemAmountText),
                    scroll("ScrollDown", "down", kRowHeight)})})
      .Padding({20, 20, 40, 20})
      .Width(kGridSide + 60);
}

Node ItemInfo(InventoryManagerUI& view) {
  // Appends each label to InventoryStockItemInfoTexts as it is made: name 0, tier 1, slot 2, bonus
  // name 3, bonus amount 4, then the two skill captions at 5 and 6. The skill numbers are bound to
  // fields of their own.
  const auto info = [&view](Node label) {
    return label.Bind(view.InventoryStockItemInfoTexts.emplace_back());
  };
  const auto skill = [&info](const std::string& name, Ref<Label>& number) {
    return Row({info(Caption(name).TextSize(40).Right()),
                Text(name + "Number").TextFont(Font::Bold).Left().Width(Fill(0.7)).Bind(number)})
        .Gap(8);
  };
  return Column(
             {Art("SelectedItem").Size(200).Bind(view.SelectedItemImage),
              info(Heading("ItemName").TextSize(48)),
              Row({info(Caption("ItemTier").Width(Fit())), info(Caption("ItemSlot").Width(Fit()))})
                  .Justify(0.5),
              info(Text("BonusName").TextSize(40)).Margin({0, 16, 0, 0}),
              info(Figure("BonusAmount").TextSize(76)), skill("Skill1", view.Skill1Number),
              skill("Skill2", view.Skill2Number)})
      .Named("itemInfo")
      .Gap(4)
      .Anchor(0.5, 0);
}

Node ItemPanel(InventoryManagerUI& view) {
  // Hides a node and adds it to the list of parts that belong to a selected item. The actions are
  // built first, so Sell is 0, Equip is 1 and the item's details are 2. The hint is left out,
  // because it has its own field.
  const auto part = [&view](Node node) {
    return node.Hidden().Bind(view.InventoryStockPanelButtonsAndTextBox.emplace_back());
  };
  const Node hint =
      Column({Icon("bag", 140).Tint(kEdge),
              Caption("", "Tap an item to look at it, then wear it or sell it.").Wrapped()});
  const Node actions = Row({part(PlateButton("SellItemButton", "Sell", kEnergyFinish, "bolt")
                                     .OnClick(view, &InventoryManagerUI::OnClickInventorySellBtn)),
                            part(GreenButton("EquipButton", "Equip", "check")
                                     .OnClick(view, &InventoryManagerUI::OnClickEquipButton))});
  return Stack({hint.Bind(view.NoSelectionNote), part(ItemInfo(view)),
                actions.Gap(16).Anchor(0.5, 1)})
      .Padding(20)
      .Ground(kInk, kCorner);
}

Node Notes(InventoryManagerUI& view) {
  // The sale question is a single node bound to two fields, one for the panel and one for its
  // text.
  return Column({Text("InventoryFullNote", "Full: sell or wear something to take more cards.")
                     .TextColor(kCannot)
                     .Hidden()
                     .Bind(view.InventoryStockWarningPanel),
                 Text("SaleQuestion")
                     .Hidden()
                     .Bind(view.InventoryConfirmSalePanel)
                     .Bind(view.InventoryConfirmSalePanelTxt)});
}

}  // namespace

Object& InventoryTile() {
  const Node tile = ItemSquare("Tile");
  // The ring is added last so that it lies over the item's picture.
  return *tile.Holding(
      {Highlight("SelectedMark").Bind(tile->Get<RewardItemUI>()->InventoryStockItemSelectedImage)});
}

Node InventoryOverlay(Object& manager) {
  // The manager must already carry a UIManager, as the pointer is used at once.
  UIManager& ui = *manager.Get<UIManager>();
  // The dialog starts with no content, because the content needs the two components that are added
  // to the dialog just below. It is put into the child named "Frame" afterwards.
  const Node overlay =
      FullDialog("InventoryPanel", "Inventory", [&ui] { ui.onClickInventoryPanel(); }, {});
  auto& inventory = overlay->Add<InventoryManager>();
  auto& view = overlay->Add<InventoryManagerUI>();
  const Node items = Row({TileGrid(ui, view), ItemPanel(view)}).Gap(16).Height(Fill());
  // The stack's height is that of the grid, the row of scroll buttons, one gap, and the 20 units
  // of padding above and below them in the grid's well.
  Node(*overlay->Find("Frame"))
      .Holding({StaffCard(ui, inventory),
                SteelButton("StatsButton", "Skills and bonuses", "chart")
                    .OnClick(view, &InventoryManagerUI::OnShowStatsPanel),
                Stack({items, StatsPanel(view)}).Height(kGridSide + kTouch + kGap + 40),
                Notes(view)});
  return overlay.Bind(ui.InventoryPanel);
}

}  // namespace rv
