/*
 * Runs a career as a chain of launches on one simulated clock. Play plans each sitting,
 * PlaySitting gives it a fresh Engine and Player, and the clock then skips to the next. One Diary
 * outlives all the engines, so days, milestones and waits run on across launches.
 */
#include "autoplay/Career.h"

#include <array>
#include <stdexcept>

#include "autoplay/Player.h"
#include "platform/base/Strings.h"
#include "scenes/Game.h"

namespace rv {
namespace {

/// Hours from the start of each of a day's sittings to the start of the next.
constexpr std::array kHoursBetween{6.5, 6.5, 11.0};
constexpr double kLongestSittingHours = 0.5;

void PlaySitting(const Host& host, const Plan& plan, bool report, Diary& diary) {
  Engine engine(host);
  InstallGame(engine);
  engine.Advance(0);
  diary.BeginSitting();
  Player(engine, diary).Sit(plan);
  diary.EndSitting();
  if (report) diary.NoteStanding();
  engine.Quit();
  // Read after Quit, so a fault raised while quitting fails the run too.
  if (!engine.faults.empty()) throw std::runtime_error("fault: " + engine.faults.front());
}

}  // namespace

Pace Play(Host host, const Career& career, std::ostream& out) {
  Diary diary(*host.clock, out);
  for (std::size_t sitting = 0; diary.Days() < career.days; ++sitting) {
    const std::size_t ofDay = sitting % kHoursBetween.size();
    const bool last = ofDay + 1 == kHoursBetween.size();
    const double next = diary.Days() + kHoursBetween[ofDay] / 24;
    // The sitting's half hour comes off the gap: 6.5 hours leave 6 to fill, and 11 leave 10.5.
    const Plan plan{.hoursAway = kHoursBetween[ofDay] - kLongestSittingHours,
                    .maySellShares = ofDay == 0 || career.eager,
                    .hurry = last};
    // A video service belongs to one launch.
    host.videos = std::make_shared<LocalVideos>();
    try {
      PlaySitting(host, plan, last && career.verbose, diary);
    } catch (const std::exception& error) {
      throw std::runtime_error(Format("day {:.2f}: {}", diary.Days(), error.what()));
    }
    if (diary.pace().Complete() && !career.playOn) break;
    // `next` was fixed before the sitting, so the time played shortens the wait and does not push
    // later sittings back.
    host.clock->Advance((next - diary.Days()) * 86400);
  }
  diary.Summarise();
  return diary.pace();
}

}  // namespace rv
