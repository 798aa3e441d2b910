/*
 * Builds the overlay in which a chest opens and deals its cards, and the card that is dealt.
 * CardTable makes one hidden table per tier, with the animated chest above rows of empty holders.
 * RewardCard makes a card that expects to be placed in such a holder, since its Dealing clip
 * climbs from there to the table to find the chest. Turning a card over is a separate effect on
 * the card's body, fired by the name of the reward's level.
 */
#include "fleet/InventoryManagerUI.h"
#include "fleet/RewardItem.h"
#include "fleet/RewardItemUI.h"
#include "platform/base/Maths.h"
#include "platform/base/Strings.h"
#include "platform/widgets/Layout.h"
#include "scenes/Screens.h"
#include "scenes/fleet/FleetArt.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

namespace {

constexpr Vec2 kCardSize{432, 624};
constexpr double kChestSide = 680;

// The look and layout of one tier. Cards beyond `cardsInFirstRow` go to a second row, so that
// number must not be larger than `cards`.
struct TierLook {
  const char* title;
  Color glow;
  int cards;
  int cardsInFirstRow;
};
constexpr std::array<TierLook, 4> kTiers{{{"Freight crate", Color::Rgb(0xF0C98A), 3, 3},
                                          {"Iron trunk", Color::Rgb(0x9CCBFF), 4, 2},
                                          {"Brass strongbox", Color::Rgb(0x8CF0D8), 5, 3},
                                          {"Royal chest", Color::Rgb(0xE0A0FF), 6, 3}}};

/// The chest rattles, then its lid flies open in a flood of light and stars.
Clip Unveiling(Ref<Object> closed, Ref<Object> open, Ref<Object> light, Ref<Object> sparkles) {
  // The clip runs after this function has returned, so it captures the Refs by copy.
  constexpr double kSeconds = 2;
  constexpr double kLidOpens = 0.45;
  return {kSeconds, [=](Object&, double t) {
            const double now = t * kSeconds;
            // `strain` climbs to 1 by 0.45 s and `burst` takes the 0.4 s after that. Halfway
            // through the rattle, at 0.225 s, strain is 0.5 and the closed chest is squashed to
            // 1.04 by 0.94.
            const double strain = InverseLerp(0, kLidOpens, now);
            const double burst = InverseLerp(kLidOpens, kLidOpens + 0.4, now);
            closed->pose.alpha = now < kLidOpens;
            closed->pose.rotation = 7 * strain * std::sin(50 * now);
            closed->pose.scale = {1 + 0.08 * strain, 1 - 0.12 * strain};
            open->pose.alpha = now >= kLidOpens;
            // EaseOutBack overshoots 1 before it settles, so the open chest shrinks from 1.25 to
            // slightly under its size and then springs back to 1.
            open->pose.scale = Vec2(1, 1) * (1.25 - 0.25 * EaseOutBack(burst));
            light->pose.alpha = burst;
            light->pose.scale = Vec2(1, 1) * (0.3 + 0.7 * EaseOutBack(burst));
            ScatterSparkles(*sparkles, 760, InverseLerp(kLidOpens, kSeconds, now));
          }};
}

Node OpeningChest(int tier, const TierLook& look) {
  // The rays turn by an animation of their own. The stack around them gives the clip a separate
  // pose to fade and scale.
  const Node light = Stack({Rays(1700, look.glow)});
  const Node closed = FleetArt("", Format("Chest{}Close", tier));
  const Node open = FleetArt("", Format("Chest{}Open", tier));
  const Node sparkles = Sparkles(14 + 8 * tier);
  return Node("OpeningChest", {light, closed, open, sparkles})
      .Size(kChestSide)
      .Setup<Animator>([&](Animator& animator) {
        animator.OnActive(Unveiling(&*closed, &*open, &*light, &*sparkles));
      });
}

// Makes holders for the indices from `first` up to but not including `end`. The numbers run on
// across rows, so tier 2 has Chest_0 and Chest_1 above Chest_2 and Chest_3. They start again in
// each table, so a holder has to be looked up inside its own ChestLevel node.
Node CardHolders(int first, int end) {
  const Node row = Row({}).Justify(0.5).Gap(28);
  for (int i = first; i < end; ++i) {
    row.Holding({Node(Format("Chest_{}", i))
                     .Size(kCardSize.x, kCardSize.y)
                     .Ground(kWhite.WithAlpha(0.04), 30)});
  }
  return row;
}

Node CardTable(int tier) {
  // Tiers count from 1 and the array from 0, so `tier` has to lie between 1 and 4.
  const TierLook& look = kTiers[tier - 1];
  const Node title = Stack({Heading("ChestTitle", look.title).TextSize(kTitleText).TextColor(kInk)})
                         .Size(780, 124)
                         .Ground(kBrassFinish.top, kBrassFinish.bottom, kCorner)
                         .Edge(kBrassEdge, 5);
  const Node table =
      Column({OpeningChest(tier, look), title,
              Text("", "Tap a card to turn it over, and again to take it.").Margin({0, 0, 0, 20}),
              CardHolders(0, look.cardsInFirstRow)});
  if (look.cards > look.cardsInFirstRow) {
    table.Holding({CardHolders(look.cardsInFirstRow, look.cards)});
  }
  return table.Named(Format("ChestLevel_{}", tier)).Hidden();
}

/// The card flies from the chest's mouth to its holder.
Clip Dealing() {
  return {0.45, [](Object& card, double t) {
            // The steps up are holder, row, table. Another layer between the card and its table
            // would make this end at the wrong node, and the chest would not be found below it.
            const Ref<Object> table = card.Parent() ? card.Parent()->Parent()->Parent() : nullptr;
            if (!table) return;
            const Vec2 flight = CanvasRect(*table->Find("OpeningChest")).Centre() -
                                CanvasRect(*card.Parent()).Centre();
            // The offset starts at the full distance to the chest and shrinks to zero, so the card
            // ends exactly on its holder wherever the layout put it.
            card.pose.offset = flight * (1 - EaseOut(t));
            card.pose.scale = Vec2(1, 1) * (0.15 + 0.85 * EaseOutBack(t));
            card.pose.rotation = (flight.x < 0 ? 40 : -40) * (1 - EaseOut(t));
          }};
}

/// Light and stars, the more the better the card. The finest ones keep their light.
Clip Reveal(RewardItemLevel level, Ref<Object> light, Ref<Object> sparkles) {
  const int rank = static_cast<int>(level);
  const Color glow = Lerp(InventoryManagerUI::BackgroundColorFor(level).WithAlpha(1), kWhite, 0.3);
  // Higher ranks last longer and reach further. A rank of 2 runs for 1.5 s, throws its stars 560
  // units and swells the card to 1.12 at its peak.
  return {0.7 + 0.4 * rank, [=](Object& card, double t) {
            // Rises from 0 to 1 and falls back to 0, so the card ends at its normal size. At the
            // end only the 0.4 for epic and above is left of the light.
            const double swell = std::sin(std::numbers::pi * EaseOut(t));
            light->GetInChildren<Image>()->color = glow;
            light->pose.alpha =
                std::max(swell, level >= RewardItemLevel::epic ? 0.4 * EaseOut(t) : 0);
            light->pose.scale = Vec2(1, 1) * (0.8 + 0.08 * rank + 0.25 * rank * swell);
            card.pose.scale = Vec2(1, 1) * (1 + (0.04 + 0.04 * rank) * swell);
            ScatterSparkles(*sparkles, 300 + 130 * rank, t);
          }};
}

Node CardSkills(RewardItemUI& view) {
  const Node row = Row({}).Named("SkillsPanel").Gap(8).Bind(view.SkillsPanel);
  for (int i = 0; i < 2; ++i) {
    row.Holding({Row({Caption("Name").TextSize(34).Width(66).Right(),
                      Text("Value").TextSize(36).TextFont(Font::Bold).Left()})
                     .Named(Format("Skill_{}", i))
                     .Gap(8)
                     .Bind(view.ItemSkillsObjects.emplace_back())});
  }
  return row.Margin({20, 0, 0, 0});
}

Node CardFace(RewardItemUI& view) {
  const Node words =
      Column({Text("CardName").TextSize(38).TextFont(Font::Bold).Bind(view.ItemNameText),
              Caption("CardBonus").TextSize(34).Bind(view.ItemBonusNameText),
              Heading("CardValue")
                  .TextColor(kBrass)
                  .Wrapped()
                  .Height(Fill())
                  .Bind(view.ItemBonusValueText),
              CardSkills(view)})
          .Gap(2)
          .Padding(6, 4)
          .Size(364, 222)
          .Floating(0.5, 0, {0, 364});
  return Art("Face")
      .Bind(view.ItemBackgroundImage)
      .Holding({Art("ItemImage").Size(288).Floating(0.5, 0, {0, 60}).Bind(view.ItemImage), words});
}

}  // namespace

Object& RewardCard() {
  const Node card = Node("Card").Hidden().With<Button>().Sound(Button::kNoSound);
  card->Get<Button>()->dimsWhenUnusable = false;
  card->Add<Animator>().OnActive(Dealing());
  auto& view = card->Add<RewardItemUI>();
  const Node light = Stack({Rays(1000, kWhite)});
  // Without this the rays would show around the card before its first reveal.
  light->pose.alpha = 0;
  const Node sparkles = Sparkles(16);
  const Node body = Stack(
      {light, CardFace(view), FleetArt("Cover", "CardBack").Bind(view.ClosedCardImage), sparkles});
  // The body has its own animator because Dealing and Reveal both write scale, and on one object
  // they would overwrite each other.
  auto& effect = body->Add<Animator>();
  using enum RewardItemLevel;
  for (const RewardItemLevel level : {normal, rare, epic, legendary}) {
    effect.OnTrigger(NameOf(level), Reveal(level, &*light, &*sparkles));
  }
  view.RevealEffect = &effect;
  // The item is looked up at the time of the press, so it can be assigned after the card is built,
  // but it must be set before the card can be pressed.
  return *card.OnClick([&view] { view.item->GetReward(); }).Holding({body});
}

Node ChestCardsOverlay(Object& manager) {
  UIManager& ui = *manager.Get<UIManager>();
  return Node("ChestCardsPanel", {CardTable(1), CardTable(2), CardTable(3), CardTable(4),
                                  CloseButton([&ui] { ui.onCloseChestCards(); }, kFrameTop)})
      .Ground(Color::Rgb(0x1F2238), Color::Rgb(0x0B0E10), 0)
      .Blocking()
      .Hidden()
      .With<Entrance>()
      .Bind(ui.FleetChestCardsPanel);
}

}  // namespace rv
