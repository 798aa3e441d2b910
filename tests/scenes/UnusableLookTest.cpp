#include <gmock/gmock.h>

#include <cmath>

#include "platform/drawing/ImageSurface.h"
#include "platform/drawing/Painter.h"
#include "platform/scene/Object.h"
#include "platform/widgets/Layout.h"
#include "support/Saves.h"
#include "support/TestGame.h"

namespace rv {
namespace {

/// The driver's account of the one control whose path ends so.
Json Control(TestGame& game, const std::string& path) {
  const Json dump = Json::parse(game.Answer("dump"));
  for (const Json& control : dump["controls"]) {
    if (control["path"].get<std::string>().ends_with("/" + path)) return control;
  }
  throw std::runtime_error(path + " is not in view");
}

struct Case {
  const char* save;
  const char* taps;
  const char* control;
  /// A refusing control stays pressable, so that a press can say why it cannot act.
  bool refusing;
  bool interactable;
};

TEST(UnusableLook, EveryControlThatCannotActLooksIt) {
  const Case cases[] = {
      // $1.00K against an office of $10 Million, and no shareholder yet.
      {"fresh", "tap CompanyButton", "BuyOfficeBtn", true, true},
      {"fresh", "tap CompanyButton\ntap SharesTab", "SellSharesButton", true, true},
      {"fresh", "tap CompanyButton", "PreviousOfficeButton", false, false},
      {"fresh", "tap StationSelectorBtn", "PreviousStationButton", false, false},
      {"late", "tap CompanyButton\ntap SharesTab", "SellSharesButton", false, true},
      // No energy for a station or a paid refresh, and no ticket for a trip.
      {"fresh", "", "BuyStationButton", true, true},
      {"fresh", "tap ContractsButton", "RefreshContractsButton", true, true},
      {"fresh", "tap FleetButton\ntap FleetTrain_1/Hours2\ntap ConfirmTripButton",
       "FleetTrain_1/StartTripButton", true, true},
      {"late", "tap ContractsButton", "RefreshContractsButton", false, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.save) + ": " + test.control);
    TestGame game;
    game.LaunchFrom(test.save);
    game.Do(std::string("wait 1\n") + test.taps + "\nwait 1");
    const Json control = Control(game, test.control);
    EXPECT_EQ(control["refusing"], test.refusing);
    EXPECT_EQ(control["interactable"], test.interactable);
    EXPECT_EQ(control["faded"], test.refusing || !test.interactable);
  }
}

TEST(UnusableLook, TheLastRouteHasNoNextArrow) {
  TestGame game;
  game.LaunchFrom("fresh");
  game.Do("wait 1\ntap StationSelectorBtn\nwait 0.5");
  for (int i = 0; i < 11; ++i) game.Do("tap NextStationButton\nwait 0.1");
  EXPECT_EQ(game.Read("StationNameText"), "Moscow");
  EXPECT_EQ(Control(game, "NextStationButton")["faded"], true);
  EXPECT_EQ(Control(game, "PreviousStationButton")["faded"], false);
}

TEST(UnusableLook, ACarAtTheOfficesLevelLimitRefusesItsNextLevel) {
  TestGame game;
  game.LaunchFrom("level_limit");
  game.Do("wait 1\ntap StationSelectorBtn\nwait 0.5\ntap DepartButton\nwait 3");
  const Json buy = Control(game, "Zeradu Rodo/BuyButton");
  EXPECT_EQ(buy["refusing"], true);
  EXPECT_EQ(buy["interactable"], true);
}

/// As the renderer hands it down.
bool DrawnFaded(const Object& object) {
  Inherited state;
  for (const Object* at = &object; at; at = at->Parent()) state = Inherit(*at, state);
  return state.dimmed;
}

TEST(UnusableLook, ANewCarFadesItsOfferWhileItCannotBeBought) {
  // $1.00K against $15K; a trillion against $1,000 Billion, once the strip shows that far.
  const std::tuple<const char*, const char*, const char*, bool> cases[] = {
      {"fresh", "Rorovavoviv Avuvi", "", true},
      {"middle", "Amber Flyer", "press 60 470\nmove 300 470\nmove 480 470\nrelease", false},
  };
  for (const auto& [save, car, drag, faded] : cases) {
    SCOPED_TRACE(save);
    TestGame game;
    game.LaunchFrom(save);
    game.Do(std::string("wait 1\ntap StationSelectorBtn\nwait 0.5\ntap DepartButton\nwait 3\n") +
            drag + "\nwait 1.5");
    const Object& offer = *Object::FindActive(car)->Find("BuyCarBtn/NewCarOffer");
    EXPECT_EQ(DrawnFaded(offer), faded);
    EXPECT_EQ(Control(game, std::string(car) + "/BuyCarBtn")["interactable"], !faded);
  }
}

/// The share of the light that a pixel gives off, as contrast is reckoned.
double Luminance(const Pixel& pixel) {
  const auto linear = [](std::uint8_t channel) {
    const double part = channel / 255.0;
    return part <= 0.04045 ? part / 12.92 : std::pow((part + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(pixel[0]) + 0.7152 * linear(pixel[1]) + 0.0722 * linear(pixel[2]);
}

/// The colour of the ground of a faded button, at the top of its middle, and the lightest channel
/// of what is written or drawn on it.
struct Look {
  Pixel ground;
  int lightest = 0;
};

Look LookOf(const Bitmap& frame, const Json& rect) {
  const int x = rect[0], y = rect[1], w = rect[2], h = rect[3];
  Look look{frame.At(x + w / 2, y + h * 14 / 100)};
  for (int down = y + h / 4; down < y + h * 3 / 4; ++down) {
    for (int across = x + w / 6; across < x + w * 5 / 6; ++across) {
      const Pixel& pixel = frame.At(across, down);
      look.lightest = std::max({look.lightest, int{pixel[0]}, int{pixel[1]}, int{pixel[2]}});
    }
  }
  return look;
}

/// Between the ground of a button and the pixel that stands out from it most in the band of its
/// rectangle from `top` to `bottom`, shares of its height, where its words lie.
double ContrastWithin(const Bitmap& frame, const Json& rect, double top, double bottom) {
  const int x = rect[0], y = rect[1], w = rect[2], h = rect[3];
  const double ground = Luminance(frame.At(x + w / 2, y + h * 14 / 100));
  double most = 1;
  for (int down = y + static_cast<int>(h * top); down < y + h * bottom; ++down) {
    for (int across = x + w / 6; across < x + w * 5 / 6; ++across) {
      const double shown = Luminance(frame.At(across, down));
      most = std::max(most, (std::max(shown, ground) + 0.05) / (std::min(shown, ground) + 0.05));
    }
  }
  return most;
}

int Byte(float channel) { return static_cast<int>(channel * 255 + 0.5f); }

TEST(UnusableLook, EveryFadedButtonLooksTheSameWhateverItsKind) {
  const std::pair<const char*, const char*> screens[] = {
      {"fresh", ""},  // buy a station
      {"fresh", "tap CompanyButton"},
      {"fresh", "tap CompanyButton\ntap SharesTab"},
      {"fresh", "tap CompanyButton\ntap RanksTab"},
      {"fresh", "tap BonusButton\ntap TakeCash"},
      {"fresh", "tap BonusButton\ntap ClaimDailyButton"},
      {"fresh", "tap SellerButton"},
      {"fresh", "tap FactoriesButton"},
      {"fresh", "tap StationSelectorBtn"},
      {"fresh", "tap ContractsButton"},
      {"fresh", "tap FleetButton\ntap FleetTrain_1/Hours2\ntap ConfirmTripButton"},
  };
  const int lightestText =
      std::max({Byte(kFaded.text.r), Byte(kFaded.text.g), Byte(kFaded.text.b)});
  int seen = 0;
  for (const auto& [save, taps] : screens) {
    SCOPED_TRACE(std::string(save) + ": " + taps);
    TestGame game;
    game.LaunchFrom(save);
    // Long enough for a notice about a gift to go.
    game.Do(std::string("wait 1\n") + taps + "\nwait 4");
    const Json dump = Json::parse(game.Answer("dump"));
    game.engine().Draw();
    const Bitmap& frame = dynamic_cast<ImageSurface&>(*game.host.surface).Frame();
    for (const Json& control : dump["controls"]) {
      // Under a screen it cannot be seen.
      if (!control.value("faded", false) || control["kind"] != "button" || !control["reachable"]) {
        continue;
      }
      const Json& rect = control["rect"];
      if (rect[0] < 0 || rect[1] < 0 || int{rect[0]} + int{rect[2]} > frame.width ||
          int{rect[1]} + int{rect[3]} > frame.height) {
        continue;
      }
      SCOPED_TRACE(control["path"].get<std::string>());
      ++seen;
      const Look look = LookOf(frame, rect);
      EXPECT_NEAR(look.ground[0], (Byte(kFaded.top.r) + Byte(kFaded.bottom.r)) / 2, 8);
      EXPECT_NEAR(look.ground[1], (Byte(kFaded.top.g) + Byte(kFaded.bottom.g)) / 2, 8);
      EXPECT_NEAR(look.ground[2], (Byte(kFaded.top.b) + Byte(kFaded.bottom.b)) / 2, 8);
      EXPECT_NEAR(look.lightest, lightestText, 16);
    }
  }
  EXPECT_GE(seen, 15);
}

int Sum(const Pixel& pixel) { return int{pixel[0]} + int{pixel[1]} + int{pixel[2]}; }

// The game colours these buttons itself, so nothing fades them; they must not look faded anyway.
TEST(UnusableLook, TheTripLengthsLookUsableWhetherChosenOrNot) {
  TestGame game;
  game.LaunchFrom("fresh");
  game.Do("wait 1\ntap FleetButton\nwait 1");
  const int fadedGround = Byte(kFaded.top.r + kFaded.bottom.r) / 2 +
                          Byte(kFaded.top.g + kFaded.bottom.g) / 2 +
                          Byte(kFaded.top.b + kFaded.bottom.b) / 2;
  const int fadedText = std::max({Byte(kFaded.text.r), Byte(kFaded.text.g), Byte(kFaded.text.b)});
  for (const char* chosen : {"", "Hours2"}) {
    if (*chosen) game.Do(std::string("tap FleetTrain_1/") + chosen + "\nwait 1");
    game.engine().Draw();
    const Bitmap& frame = dynamic_cast<ImageSurface&>(*game.host.surface).Frame();
    for (const char* button : {"Hours2", "Hours6", "Hours10"}) {
      SCOPED_TRACE(std::string(*chosen ? chosen : "none") + " chosen, " + button);
      const Json control = Control(game, std::string("FleetTrain_1/") + button);
      ASSERT_EQ(control["interactable"], true);
      const Look look = LookOf(frame, control["rect"]);
      EXPECT_GE(Sum(look.ground), fadedGround + 24);
      // A chosen one is written in the game's green, which must read on its plate too.
      if (std::string(button) != chosen) {
        EXPECT_GE(look.lightest, fadedText + 40);
      }
      // Its words, above the chests that the trip brings.
      EXPECT_GE(ContrastWithin(frame, control["rect"], 0.18, 0.45), 4.5);
    }
  }
}

}  // namespace
}  // namespace rv
