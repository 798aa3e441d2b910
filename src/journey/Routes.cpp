// The network of cities, the choice of a destination, and the departure.

#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "journey/Contracts.h"
#include "journey/MixPitcher.h"
#include "platform/base/Log.h"
#include "platform/widgets/Label.h"
#include "ui/TutorialManager.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

// One row of the network: a city and the twelve others. The constructor splits `to` at spaces, so
// a city's name must not contain one. A city's place in `to` also picks its trip time and bonus,
// so reordering a row changes both.
struct Routes {
  const char* from;
  /// Nearest first.
  const char* to;
};

// clang-format off
constexpr Routes kNetwork[] = {
  {"Madrid",    "Barcelona Lisbon Paris Amsterdam Berlin Prague Warsaw Vienna Budapest Rome Kiev Moscow"},
  {"Lisbon",    "Madrid Barcelona Paris Amsterdam Berlin Prague Warsaw Vienna Budapest Rome Kiev Moscow"},
  {"Barcelona", "Lisbon Paris Madrid Amsterdam Berlin Prague Warsaw Vienna Budapest Rome Kiev Moscow"},
  {"Paris",     "Barcelona Amsterdam Berlin Lisbon Prague Madrid Warsaw Vienna Budapest Rome Kiev Moscow"},
  {"Amsterdam", "Paris Berlin Prague Barcelona Warsaw Lisbon Vienna Madrid Budapest Rome Kiev Moscow"},
  {"Berlin",    "Amsterdam Prague Warsaw Paris Vienna Barcelona Budapest Lisbon Rome Madrid Kiev Moscow"},
  {"Prague",    "Berlin Warsaw Vienna Amsterdam Budapest Paris Rome Barcelona Kiev Lisbon Moscow Madrid"},
  {"Warsaw",    "Prague Vienna Budapest Berlin Rome Amsterdam Kiev Paris Moscow Barcelona Lisbon Madrid"},
  {"Vienna",    "Warsaw Budapest Rome Prague Kiev Berlin Moscow Amsterdam Paris Barcelona Lisbon Madrid"},
  {"Budapest",  "Vienna Rome Kiev Warsaw Moscow Prague Berlin Amsterdam Paris Barcelona Lisbon Madrid"},
  {"Rome",      "Budapest Kiev Moscow Vienna Warsaw Prague Berlin Amsterdam Paris Barcelona Lisbon Madrid"},
  {"Kiev",      "Rome Moscow Budapest Vienna Warsaw Prague Berlin Amsterdam Paris Barcelona Lisbon Madrid"},
  {"Moscow",    "Kiev Rome Budapest Vienna Warsaw Prague Berlin Amsterdam Paris Barcelona Lisbon Madrid"},
};
// clang-format on

}  // namespace

// The two tables run in parallel, twelve entries for the twelve places in a row: the nearest city
// pairs the shortest time, in hours, with a bonus of 10, and the farthest pairs 96 hours with 1.
// Until ReachedStation swaps in a single row, StationNames holds the thirteen cities in network
// order.
CalculationScript::CalculationScript()
    : stationTimeDurations{0.0833333f, 0.25f, 0.5f, 2, 4, 6, 8, 12, 18, 24, 48, 96},
      RewardStationBonuses{10, 9, 8, 7, 6, 5, 4, 3, 2, 1.5f, 1.25f, 1} {
  for (const auto& [from, to] : kNetwork) {
    StationNames.emplace_back(from);
    StationList[from] = Split(to, ' ');
  }
}

// An unknown city gives a position equal to the list's size, which the range test turns into
// nothing. The test also covers the longer opening list: Moscow stands at 12 there, one past the
// last duration.
std::optional<std::size_t> CalculationScript::RoutePosition(const std::string& city) const {
  const std::size_t position = std::ranges::find(StationNames, city) - StationNames.begin();
  if (position >= std::min(StationNames.size(), stationTimeDurations.size())) return std::nullopt;
  return position;
}

std::string CalculationScript::TripTimeText(const std::string& city) {
  const auto position = RoutePosition(city);
  if (!position) return "00:00";
  // Hours become whole minutes, so the seconds shown are 00. An entry of 0.25 gives "15M:00S", 2
  // gives "2H:00M" and 48 gives "2D:00H". The span is also left in TrainTimeSpan, so formatting a
  // time changes that member.
  const float minutes = std::floor(stationTimeDurations[*position] * 3600 / 60);
  const TimeSpan span = TrainTimeSpan = TimeSpan::FromSeconds(minutes * 60);
  if (span.Days() > 0) return Format("{}D:{:02}H", span.Days(), span.Hours());
  if (span.Hours() > 0) return Format("{}H:{:02}M", span.Hours(), span.Minutes());
  return Format("{}M:{:02}S", span.Minutes(), span.Seconds());
}

std::string CalculationScript::ShowSelectedStationTime() {
  if (!gamemanager::SelectedContract) return "00:00";
  const Contracts& contract = *gamemanager::SelectedContract;
  Log::Debug("CurrentStation name is{} while selected station is : {}", CurrentStation,
             contract.DestinationStation);
  return ShowSelectedStationTime(contract);
}

std::string CalculationScript::ShowSelectedStationTime(const Contracts& _contract) {
  return TripTimeText(_contract.DestinationStation);
}

void CalculationScript::ShowSelectedStation() {
  const std::string& city = StationNames.at(TrainIndex);
  StationNamesText->text = city;
  if (const auto position = RoutePosition(city)) {
    // The distance is derived from the trip time, and rounding down before the division leaves one
    // decimal: 0.25 hours is 900 seconds, times 0.25 is 225, which makes 22.5 km.
    const float km = std::floor(stationTimeDurations[*position] * 3600 * 0.25f) / 10;
    SellerPanelDistanceText->text = gamemanager::FormatNumberForCrafts(km) + " KM";
    SellerPanelDurationText->text = "Duration: " + TripTimeText(city);
  }
  SellerPanelDurationText->text = gamemanager::TrimFractions(SellerPanelDurationText->text, 4);
}

void CalculationScript::CheckNextStation() {
  if (TrainIndex + 1 < std::ssize(StationNames)) {
    ++TrainIndex;
    Log::Info("Got here4");
  }
  // The refresh runs at the end of the list too, where the index stays put instead of wrapping
  // round.
  ShowSelectedStation();
}

void CalculationScript::CheckPreviousStation() {
  if (TrainIndex > 0) {
    --TrainIndex;
    Log::Info("Got here5");
  }
  ShowSelectedStation();
}

void CalculationScript::ReachedStation(std::string value) {
  // The search goes through the current destinations, not the whole network. A city's row leaves
  // out the city itself, so reporting the same arrival twice in a row changes nothing the second
  // time.
  if (std::ranges::find(StationNames, value) == StationNames.end()) {
    Log::Info("Station name does not exist");
    return;
  }
  StationNames = StationList.at(value);
  // The old index belonged to another row; 0 is the nearest city of the new one.
  TrainIndex = 0;
  ShowSelectedStation();
  UIManager::instance->ChangeParallaxLayers();
}

void CalculationScript::SelectStation() {
  const auto position = RoutePosition(StationNames.at(TrainIndex));
  if (!CanDepart() || !position) return;
  // Drops the figures held for the last arrival, so that the next tally takes fresh ones from
  // CurrentProgress().
  unpaidArrival_.reset();
  // From here on CurrentStation names the destination, even while the train is still under way.
  CurrentStation = SelectedStation = StationNames[*position];
  SetSelectedStationTimeDuration(stationTimeDurations[*position]);
  SetSelectedStationBonus(RewardStationBonuses[*position]);
  // The tally raises the pitch to 1 in AddDistance, and this brings it back down for the journey.
  SetSoundPitch(MixPitcher::kTrainPitch);
  PlaySound(StartTrainSound);
  _CameraSpeed = controlledSpeed = 0;
  gamemanager::ResetUpgradeClicks();
  StartRoutine("StartTrain", StartTrain());
  gamemanager::tutorialManagerObj->CompletePhase(TutorialPhase::SelectDestination);
  Log::Info("Station Selected :  {0} with distance : {1} seconds with reward {2}", SelectedStation,
            SelectedStationTimeDuration(), SelectedStationBonus());
}

Routine CalculationScript::StartTrain() {
  trainStarted = true;
  co_await Seconds(1);
  SetTrainTimeRemaining(SelectedStationTimeDuration());
  SetSelectedStationTrainDistance(TrainDistanceRemaining());
  // Raised here although the train is setting off. CustomParallex answers by switching its
  // top-level object off and on.
  OnTrainStopped.Raise();
  TrainIsOnStation = false;
  gamemanager::SlowDown = gamemanager::StopTrain = false;
  SetTrainStopped(false);
  // The speed rises in steps from the 0 set by SelectStation: 1 after one second, 4 after five and
  // 10 after eleven.
  controlledSpeed = 1;
  playStopTrainSound = true;
  gamemanager::musicPlaylistController->FadeToVolume(1, 3);
  co_await Seconds(4);
  controlledSpeed = 4;
  co_await Seconds(6);
  controlledSpeed = 10;
}

void CalculationScript::PlaySound(const std::string& clip) const {
  gamemanager::stopTrainAudio->clip = clip;
  gamemanager::stopTrainAudio->Play();
}

void CalculationScript::SetSoundPitch(float pitch) const {
  audioMixerController->Get<MixPitcher>()->SetSfxLvl(pitch);
}

}  // namespace rv
