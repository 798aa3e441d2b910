#include <gmock/gmock.h>

#include <sstream>

#include "autoplay/Career.h"
#include "driver/Headless.h"

namespace rv {
namespace {

TEST(Pacing, TheFirstDaysKeepTheirPace) {
  std::ostringstream diary;
  const Pace pace = Play(HeadlessHost(1), {.days = 2.5}, diary);
  SCOPED_TRACE(diary.str());
  ASSERT_TRUE(pace.tutorial && pace.firstOffice && pace.doublingSale);
  EXPECT_LE(pace.tutorial->minutesPlayed, 6);
  EXPECT_LE(pace.firstOffice->minutesPlayed, 30);
  // A night away at full throttle pays full throttle only while the tank lasts, so the first
  // doubling sale may wait for the first sitting of the third day.
  EXPECT_LT(pace.doublingSale->days, 2.1);
  // A night is the longest time away, so every sitting bought something.
  EXPECT_LT(pace.longestDaysWithoutPurchase, 0.5);
  EXPECT_FALSE(pace.allCars) << "the train is complete too soon";
  for (const char* done : {"goods sold", "factory 2", "fleet train 2", "equipment worn",
                           "a meeting held", "a manager promoted", "full throttle"}) {
    EXPECT_THAT(diary.str(), testing::HasSubstr(done));
  }
}

}  // namespace
}  // namespace rv
