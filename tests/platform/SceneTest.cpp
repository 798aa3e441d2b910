/*
 * Checks how the engine creates, notifies, times and destroys the objects of a scene. Each test
 * starts from the same small scene, whose components write every notification they get into one
 * shared list, so the order across objects can be compared. The tests then advance the engine by
 * exact amounts and compare the notes, the ticks or the state of the handles.
 */
#include <gmock/gmock.h>

#include "platform/host/Application.h"
#include "platform/scene/PerScene.h"
#include "platform/time/Time.h"
#include "support/TestGame.h"

namespace rv {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

class Witness : public Component {
 public:
  explicit Witness(Notes& notes) : notes_(notes) {}

  Routine Tick() {
    for (;;) {
      co_await Seconds(0.1);
      ++ticks;
    }
  }

  // Kept per scene, so loading a scene sets it back to 0, while all witnesses of one scene share
  // it.
  static inline int& ticks = PerScene<int>();

 private:
  void Note(const std::string& what) { notes_.push_back(Owner().name + " " + what); }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStarted() override { Note("started"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnDisabled() override { Note("disabled"); }
  void OnPause() override { Note("pause"); }
  void OnQuit() override { Note("quit"); }

  Notes& notes_;
};

class SceneTest : public testing::Test {
 protected:
  SceneTest() {
    game.LaunchScene([this] {
      a = &Object::Create("a").Add<Witness>(notes);
      b = &Object::Create("b").Add<Witness>(notes);
      hidden = &Object::Create("hidden", &a->Owner()).Add<Witness>(notes);
      // Made inactive while the scene is being built, so it is created but neither enabled nor
      // started until a test activates it.
      hidden->SetActive(false);
    });
  }
  Notes Take() { return std::exchange(notes, {}); }

  // Declared before the game and so destroyed after it, as the witnesses hold a reference to it
  // until the game is gone.
  Notes notes;
  TestGame game;
  Ref<Witness> a, b, hidden;
};

TEST_F(SceneTest, NotifiesInADefinedOrder) {
  EXPECT_THAT(Take(), ElementsAre("a created", "b created", "hidden created", "a enabled",
                                  "b enabled", "a started", "b started"));
  hidden->SetActive(true);
  b->SetEnabled(false);
  game.engine().Advance(0.02);
  // Enabling and disabling are noted at once, but the start waits for the next frame, ahead of its
  // physics step.
  EXPECT_THAT(Take(), ElementsAre("hidden enabled", "b disabled", "hidden started", "a step",
                                  "hidden step", "a frame", "hidden frame"));
  hidden->Owner().SetParent(&b->Owner());
  b->SetActive(false);
  game.engine().Pause();
  game.engine().Quit();
  game.engine().Quit();
  // Deactivating b takes its new child along. It adds no note of its own, being disabled already,
  // and the second Quit adds none either.
  EXPECT_THAT(Take(), ElementsAre("hidden disabled", "a pause", "a quit"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEndsRoutines) {
  hidden->StartRoutine(hidden->Tick());
  game.Wait(0.35);
  // In 0.35 seconds the routine wakes at 0.1, 0.2 and 0.3.
  EXPECT_EQ(Witness::ticks, 3);
  a->Owner().Destroy();
  EXPECT_TRUE(hidden);
  game.Wait(1);
  EXPECT_FALSE(hidden);
  EXPECT_EQ(Witness::ticks, 3);
  // The dead one's slot is given out again, which must not bring the handle back.
  Object::Create("new").Add<Witness>(notes);
  EXPECT_FALSE(a);
  EXPECT_THROW(a->Owner(), std::logic_error);
}

TEST_F(SceneTest, CallsAreCancelledByNameEvenFromWithin) {
  int calls = 0;
  // The calls fall at 1, 1.5 and 2 seconds: two by 1.6, and the third cancels the rest from inside
  // itself.
  a->CallEvery("count", 1, 0.5, [&] {
    if (++calls == 3) a->Cancel("count");
  });
  a->CallAfter("never", 1, [] { ADD_FAILURE(); });
  // Names belong to their component, so this must leave a's calls alone.
  b->Cancel("count");
  a->Cancel("never");
  game.Wait(1.6);
  EXPECT_EQ(calls, 2);
  game.Wait(5);
  EXPECT_EQ(calls, 3);
}

TEST_F(SceneTest, ASlowFrameLosesNoTimeAndAFrozenOnePassesNone) {
  a->StartRoutine(a->Tick());
  game.engine().Advance(10);
  // One advance of 10 seconds is made up in steps of 0.02, which gives 500, and the routine wakes
  // 100 times.
  EXPECT_EQ(std::ranges::count(notes, "a step"), 500);
  EXPECT_EQ(Witness::ticks, 100);
  Time::scale = 0;
  game.Wait(5);
  EXPECT_EQ(Witness::ticks, 100);
}

TEST_F(SceneTest, HandlersMayChangeTheEventThatCallsThem) {
  Event event;
  Notes calls;
  event.Add(a, [&] {
    event.Remove(a);
    a->Owner().Destroy();
    // A handler added during a raise first runs at the next one.
    event.Add([&] { calls.push_back("late"); });
    calls.push_back("a");
  });
  event.Add(hidden, [&] { calls.push_back("child"); });
  event.Raise();
  game.Wait(0.1);
  event.Raise();
  // The child still answers the first raise, as destruction waits for the end of the frame. By the
  // second it is gone and a's handler is removed, which leaves "late".
  EXPECT_THAT(calls, ElementsAre("a", "child", "late"));
}

TEST_F(SceneTest, AnErrorInOneCallIsReportedAndStopsNoOther) {
  bool ran = false;
  a->CallAfter("", 0, [] { Ref<Object>()->Destroy(); });
  b->CallAfter("", 0, [&] { ran = true; });
  game.Wait(0.1);
  EXPECT_TRUE(ran);
  EXPECT_THAT(std::exchange(game.engine().faults, {}),
              ElementsAre("there is no Object where one is needed"));
}

TEST_F(SceneTest, ANewSceneStartsAfresh) {
  const Ref<Witness> old = a;
  Witness::ticks = 7;
  game.Wait(2);
  Application::LoadScene(0);
  game.Wait(1);
  EXPECT_FALSE(old);
  EXPECT_EQ(Witness::ticks, 0);
  // Time since the start runs on across scenes, 2 + 1 seconds, while the scene's own clock begins
  // again.
  EXPECT_NEAR(Time::SinceStart(), 3, 1e-6);
  EXPECT_NEAR(Time::SinceSceneStart(), 1, 0.02);
}

}  // namespace
}  // namespace rv
