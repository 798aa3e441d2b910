/*
 * Follows a trip from the choice of a city to the standstill at its platform, including restarts
 * on the way. The tests depart through the Trip fixture, move the clock with SetTrainTimeRemaining
 * or by waiting, and read back the clock, the texts and the station state. Distance hangs on time:
 * 25 metres for a second of the clock, so 300 seconds are 7.5 km.
 */
#include <set>

#include "core/store.h"
#include "journey/Contracts.h"
#include "journey/Trip.h"
#include "platform/widgets/Controls.h"
#include "ui/TutorialManager.h"

namespace rv {
namespace {

using Travel = Trip;

TEST_F(Travel, EveryCityLeadsToTheTwelveOthers) {
  ASSERT_EQ(journey().StationList.size(), 13u);
  for (const auto& [city, routes] : journey().StationList) {
    std::set<std::string> reached(routes.begin(), routes.end());
    // Twelve routes that together with the city itself cover all 13 names leave no room for a
    // duplicate or for a route back to the same city.
    EXPECT_EQ(routes.size(), 12u) << city;
    reached.insert(city);
    for (const auto& other : journey().StationList) EXPECT_TRUE(reached.contains(other.first));
  }
}

TEST_F(Travel, TheSelectorShowsEachRouteAndDoesNotWrap) {
  const char* const routes[][4] = {
      {"Barcelona", "4M", "7.4", "10"}, {"Lisbon", "15M", "22.5", "9"},
      {"Paris", "30M", "45", "8"},      {"Amsterdam", "2H", "180", "7"},
      {"Berlin", "4H", "360", "6"},     {"Prague", "6H", "540", "5"},
      {"Warsaw", "8H", "720", "4"},     {"Vienna", "12H", "1.1K", "3"},
      {"Budapest", "18H", "1.6K", "2"}, {"Rome", "1D", "2.2K", "1.5"},
      {"Kiev", "2D", "4.3K", "1.25"},   {"Moscow", "4D", "8.6K", "1"},
  };
  game.Do("wait 1\ntap StationSelectorBtn\nwait 0.1");
  // An arrow that has no further route cannot be pressed, and the steps stop at the ends.
  EXPECT_FALSE(game.finger().CanTap("PreviousStationButton"));
  // Called past the disabled button; the loop must still find Barcelona first.
  journey().CheckPreviousStation();
  for (const auto& [city, duration, km, bonus] : routes) {
    EXPECT_EQ(game.Read("StationNameText"), city);
    EXPECT_EQ(game.Read("DurationText"), std::string("Duration: ") + duration);
    EXPECT_EQ(game.Read("DistanceText"), std::string(km) + " KM");
    EXPECT_EQ(game.Read("ArrivalBonusText"), std::string("Arrival bonus: X ") + bonus);
    if (std::string(city) != "Moscow") game.Do("tap NextStationButton\nwait 0.1");
  }
  EXPECT_FALSE(game.finger().CanTap("NextStationButton"));
  journey().CheckNextStation();
  EXPECT_EQ(game.Read("StationNameText"), "Moscow");
}

TEST_F(Travel, AContractsTripTimeIsNotTrimmed) {
  Contracts& contract = *gamemanager::AvailableContractsList.at(0);
  // Unlike the selector's 2H, a contract keeps the field of zero. Madrid, where the train stands,
  // gives a time of nothing.
  const char* const cases[][2] = {
      {"Amsterdam", "2H:00M"}, {"Rome", "1D:00H"}, {"Lisbon", "15M:00S"}, {"Madrid", "00:00"}};
  for (const auto& [city, text] : cases) {
    contract.DestinationStation = city;
    EXPECT_EQ(journey().ShowSelectedStationTime(contract), text);
  }
}

TEST_F(Travel, ADepartureHappensOnceAndOnlyFromAStation) {
  journey().SelectStation();
  game.Wait(0.3);
  DepartOnRoute(1);
  game.Wait(5);
  DepartOnRoute(1);
  EXPECT_EQ(journey().CurrentStation, "Barcelona");
  EXPECT_FALSE(gamemanager::ProcessorsStopped);
  // The waits add up to 7.5 seconds and the clock starts one second after the first departure, so
  // 6.5 are gone from 300. Had the second departure counted, the city would differ and the clock
  // would have begun again.
  EXPECT_NEAR(journey().TrainTimeRemaining(), 293.5, 0.1);
}

TEST_F(Travel, TheClockKeepsTimeOnTheLongestTripAndStandsInTheTutorial) {
  // Four days are 345,600 seconds, where a float moves in steps of 1/32. A frame of 1/60 taken
  // straight off such a value would be rounded to a whole step, and the clock would run nearly
  // twice as fast.
  DepartOnRoute(11);
  const float before = journey().TrainTimeRemaining();
  game.Wait(100);
  EXPECT_NEAR(before - journey().TrainTimeRemaining(), 100, 0.1);
  gamemanager::tutorialManagerObj->TutorialHasEnded = false;
  game.Wait(5);
  EXPECT_NEAR(before - journey().TrainTimeRemaining(), 100, 0.1);
}

TEST_F(Travel, TheCountdownDropsAFieldOfZero) {
  DepartOnRoute(11);
  const std::pair<float, const char*> cases[] = {{3599, " 59M:59S"}, {3600, " 1H"},
                                                 {5400, " 1H:30M"},  {86400, " 1D"},
                                                 {90000, " 1D:01H"}, {45, " 0M:45S"}};
  for (const auto& [seconds, text] : cases) {
    // The extra 0.2 less the 0.1 waited keeps the value just above the whole second that the text
    // should show.
    journey().SetTrainTimeRemaining(seconds + 0.2f);
    game.Wait(0.1);
    EXPECT_EQ(game.Read("TimeLeftText"), text);
  }
  journey().SetTrainTimeRemaining(1000.1f);
  game.Wait(0.1);
  EXPECT_EQ(game.Read("DistanceLeftText"), " 25.00 KM ");
}

TEST_F(Travel, AnArrivalComesInStages) {
  DepartOnRoute(0);
  OpenThrottle(0.85f, 50);
  // At 0.85 the clock runs at its plain pace, so the checks fall at 42.5, 40.5 and 18.5 seconds
  // left and then past zero. The throttle locks between the first two, and StopTrain is set
  // between the second and third.
  journey().SetTrainTimeRemaining(43);
  game.Wait(0.5);
  EXPECT_TRUE(journey().EnergyMultiplier->interactable);
  game.Wait(2);
  EXPECT_EQ(journey().Multi(), 1) << "the locked throttle slides down";
  EXPECT_FALSE(gamemanager::StopTrain);
  game.Wait(22);
  EXPECT_TRUE(gamemanager::StopTrain);
  EXPECT_FALSE(journey().TrainStopped());
  game.Wait(19);
  EXPECT_TRUE(journey().TrainIsOnStation);
  EXPECT_EQ(journey().StationNames.front(), "Lisbon");
  EXPECT_EQ(game.Read("TotalDistanceText"), "7.50 KM");
}

TEST_F(Travel, ATripsDistanceIsAddedOnceHoweverOftenTheGameRestarts) {
  DepartOnRoute(1);
  OpenThrottle(1.4f, 100);
  game.Relaunch(5000);
  game.Wait(2);
  EXPECT_NEAR(journey().finalTotalDistance, 22.5, 0.01);
  game.Relaunch();
  game.Do("wait 6\ntap CollectButton");
  game.Quit();
  game.Boot();
  game.Wait(6);
  // A new departure must not add the old trip a second time.
  DepartOnRoute(0);
  EXPECT_NEAR(journey().finalTotalDistance, 22.5, 0.01);
}

TEST_F(Travel, ARestartInTheSecondAfterADepartureMakesTheTrip) {
  journey().SelectStation();
  // Half a second falls inside the second between the departure and the start of the clock.
  game.Wait(0.5);
  game.Relaunch();
  game.Wait(1);
  EXPECT_NEAR(journey().TrainTimeRemaining(), 299, 0.1);
  EXPECT_FALSE(gamemanager::storeList.front()->ProcessorStopped);
  EXPECT_GT(journey()._CameraSpeed, 5);
}

}  // namespace
}  // namespace rv
