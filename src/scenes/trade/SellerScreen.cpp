/*
 * Builds the market screen, where a good is picked and a share of its stock sold. Each tile
 * carries its own ProductSeller and reports a press to it, and the slider and the Sell button call
 * UIManager. MarketView sits on the screen itself: it stops the factories while the screen is
 * enabled, and in each frame reads the selected seller and writes its picture, name and price. Its
 * fields are filled by Prices and ChosenGood, so these have to run before the screen is first
 * shown.
 */
#include "core/Factory.h"
#include "core/LoadGameData.h"
#include "core/ProductSellerUI.h"
#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "platform/base/Numbers.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/ShownWhile.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

namespace {

/// Holds the factories while the screen is shown, so that an offer stands while it is weighed,
/// and describes the market and the chosen good.
class MarketView : public Component {
 public:
  Ref<Label> place;
  Ref<Label> multiplier;
  Ref<Image> goodImage;
  Ref<Label> goodName;
  Ref<Label> goodPrice;

 private:
  // Empty entries in the list are skipped. The flag is set outright and not counted, so one
  // release ends the hold however often it was set.
  static void HoldFactories(bool held) {
    for (const Ref<Factory>& factory : gamemanager::factoryList) {
      if (factory) factory->ProcessorStopped = held;
    }
  }

  // The factories are held first, so the stocks stand still before the offer is worked out anew.
  // The station and its multiplier are written here and not in OnFrame, so the header shows them
  // as they were when the screen opened.
  void OnEnabled() override {
    HoldFactories(true);
    place->text = "Prices in " + gamemanager::Calculations->CurrentStation;
    multiplier->text = "x" + FormatGeneral(gamemanager::StationSellerMultiplier);
    // An offer left from the last visit was made for other stocks and prices.
    gamemanager::uiManagerObj->UpdateProductSellAmount();
  }

  // Counterpart of OnEnabled: without it the factories would stay stopped after the screen is
  // left.
  void OnDisabled() override { HoldFactories(false); }

  // Polls the selection, so no tile has to tell the view that it was picked. With no seller the
  // slider is locked and a hint takes the place of name and price. The profit on the Sell button
  // shows only while that button can be pressed.
  void OnFrame() override {
    const ProductSeller* seller = gamemanager::SelectedProductSeller;
    UIManager& ui = *gamemanager::uiManagerObj;
    ui.ProductSellerPercentageSelector->interactable = seller != nullptr;
    ui.SellerProfitText->SetActive(ui.SellCraftsBtn->interactable);
    ui.SellerProfitText->text = gamemanager::GetSellingProfit();
    if (seller) {
      ShowGood(*seller);
    } else {
      goodImage->Load("Images/Crates");
      goodName->text = "Pick a good";
      goodPrice->text = "Then slide to choose how much";
    }
  }

  // The price of one unit here is the base price times the trade bonus times the station's
  // multiplier: 50 with a bonus of 1.2 and a multiplier of 1.5 reads as 90 each. With nothing in
  // stock the price gives way to a notice. Picture and name are copied from the tile's own nodes,
  // so they match what was pressed.
  void ShowGood(const ProductSeller& seller) {
    const double price =
        seller.ProductPrice * gamemanager::TradeBonus() * gamemanager::StationSellerMultiplier;
    goodImage->picture = seller.ProductImage->picture;
    goodName->text = seller.ProductNameText->text;
    goodPrice->text = seller.ProductQuantity() > 0 ? gamemanager::FormatNumber(price) + " each here"
                                                   : "None in stock";
  }
};

Node Prices(UIManager& ui, MarketView& view) {
  const Node status = Heading("MarketStatus").Width(Fit()).TextColor(kEnergy);
  const Node market = Column({
      Caption("MarketPlace").Left().Bind(view.place),
      Row({
          status.Bind(ui.StationSellerMultiplierStatus),
          Text("MarketMultiplier").Left().Bind(view.multiplier),
      }),
  });
  const Node balance = Column({
      Caption("", "Balance").Right(),
      Heading("SellerBalance").Right().TextColor(kBrass).Bind(ui.SellerPanelBalanceIndicator),
  });
  return Well({Row({Icon("market", 96), market.Gap(0), balance.Gap(0)})});
}

Node ChosenGood(UIManager& ui, MarketView& view) {
  const Node good = Column({
      Heading("ChosenGood").Left().Bind(view.goodName),
      Caption("ChosenPrice").Left().Bind(view.goodPrice),
  });
  // Before a good is picked there is no sale to price.
  const Node value = Figure("SaleValue", "$0.00").TextSize(72).Right().With<ShownWhile>([] {
    return gamemanager::SelectedProductSeller != nullptr;
  });
  return Row({
      Art("").Size(140).Bind(view.goodImage),
      good.Gap(0),
      value.Bind(ui.ProductSeller_SelectedQuantityText),
  });
}

// The slider moves in whole steps from 0 to 100, a percentage of the stock, and each change makes
// UIManager work out the offer again. The profit label is held inside the Sell button, and
// MarketView switches it on and off.
Node Sale(UIManager& ui, MarketView& view) {
  const Node share = HandleSlider("SellSlider", 0, 100).Setup<Slider>([&ui](Slider& slider) {
    slider.wholeNumbers = true;
    slider.onValueChanged.Add(&ui, [&ui](float) { ui.UpdateProductSellAmount(); });
  });
  const Node profit = Text("SellerProfit").TextFont(Font::Bold).TextSize(46).TextColor(kInk);
  return Card({
                  ChosenGood(ui, view),
                  Row({
                      share.Bind(ui.ProductSellerPercentageSelector),
                      Heading("SalePercentage", "0%")
                          .Width(170)
                          .Bind(ui.ProductSeller_PercentageSelected),
                  }),
                  GreenButton("SellButton", "Sell", "coin")
                      .Height(132)
                      .Holding({profit.Width(Fit()).Bind(ui.SellerProfitText)})
                      .Sound("coins")
                      .OnClick(ui, &UIManager::onClickSellItems)
                      .Bind(ui.SellCraftsBtn),
              })
      .Gap(12);
}

// Covers the tile without taking room in its column, and stays hidden until selected. The frame is
// bound twice: as the object to show or hide, and for the label with the share that sits inside
// it.
Node SelectionFrame(ProductSeller& seller) {
  const Node share = Text("TileShare", "0%").TextFont(Font::Bold).TextSize(32).TextColor(kInk);
  return Node("SelectionFrame")
      .Ground(kBrass.WithAlpha(0.12), 22)
      .Edge(kBrass, 6)
      .Holding({Stack({share}).Size(100, 46).Anchor(0, 0).Ground(kBrass, 20)})
      .Floating(0.5, 0.5)
      .Hidden()
      .Bind(seller.SelectedGameObject)
      .Bind(seller.percentageSelectedText);
}

// The ProductSeller is added first because the labels, the button handler and the ShownWhile test
// all refer to it. It lives on the tile's own object, so those references stay good as long as the
// tile does. The picture is not bound, only named MaterialImage.
Object& SellerTile() {
  const Node tile = Column({}).Named("SellerTile").Height(Fill()).Gap(4).Padding(16, 14);
  ProductSeller& seller = tile->Add<ProductSeller>();
  const Node stock = Text("TileStock").TextFont(Font::Bold).TextSize(50).Left().Wrapped();
  const Node good = Column({
      Caption("TileName").Left().Bind(seller.ProductNameText),
      stock.Height(78).Bind(seller.ProductQuantityText),
  });
  const Node value = Text("TileValue").TextSize(kSmallText).TextColor(kBrass).Height(Fill());
  return *tile.Ground(kRaised, 22)
              .With<ProductSellerUI>()
              .With<Button>()
              .OnClick(seller, &ProductSeller::SetSellerObj)
              .Holding({
                  Row({Art("MaterialImage").Size(120), good.Gap(0)}).Gap(12),
                  // With no share chosen there is no sale to price.
                  Stack({value.Bind(seller.SelectedQuantityText)})
                      .Ground(kPanel, 16)
                      .With<ShownWhile>([&seller] { return seller.PercentageSelected > 0; }),
                  SelectionFrame(seller),
              });
}

}  // namespace

Node SellerScreen(Object& manager) {
  UIManager& ui = *manager.Get<UIManager>();
  // Created without content: the sections need a MarketView to bind to, and the view needs the
  // screen's object to live on. They are therefore added afterwards, to the child found by the
  // name Frame.
  const Node screen = Screen("SellerPanel", "Market", [&ui] { ui.onClickSellerPanel(); }, {});
  MarketView& view = screen->Add<MarketView>();
  const Node tiles = Grid(3, 210).Gap(14).Bind(manager.Get<LoadGameData>()->SellerPanel);
  Node(*screen->Find("Frame"))
      .Holding({Prices(ui, view), ScrollList("SellerList", tiles), Sale(ui, view)});
  return screen.Bind(ui.SellerPanel);
}

void AddSellerTemplates(Resources& resources) {
  resources.AddTemplate("Prefabs/ProductSeller/SellerTile", SellerTile);
}

}  // namespace rv
