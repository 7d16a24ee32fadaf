/*
 * Tests coroutines that components run across frames. Runner's routines write events, some with
 * frame numbers, to a Trace owned by the fixture, and scope guards count how often a coroutine's
 * locals are destroyed. A case starts a routine, lets host run frames, then compares the events.
 * LateUpdate adds a "late" entry, which shows where in the frame a routine resumed; cases that
 * don't need it filter it out with Without.
 */
#include <string>
#include <vector>

#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

struct Trace {
  std::vector<std::string> events;
  // Goes up when a guard's scope ends, whether the routine finished or was stopped.
  int guards = 0;
};

class Runner : public ComponentOf<Runner> {
 public:
  Trace* trace = nullptr;

  Routine Waits(float seconds) {
    // Lives in the coroutine frame, so it also fires when that frame is destroyed at a wait.
    ScopeExit guard([this] { ++trace->guards; });
    trace->events.push_back("begin@" + std::to_string(Time::frameCount()));
    co_await WaitForSeconds{seconds};
    trace->events.push_back("after-seconds@" + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    trace->events.push_back("next@" + std::to_string(Time::frameCount()));
  }
  Routine EndOfFrame() {
    co_await WaitForEndOfFrame{};
    trace->events.push_back("end-of-frame");
  }
  Routine Forever() {
    ScopeExit guard([this] { ++trace->guards; });
    for (;;) {
      trace->events.push_back("tick");
      co_await NextFrame{};
    }
  }
  Routine Child() {
    ScopeExit guard([this] { ++trace->guards; });
    co_await NextFrame{};
    co_await NextFrame{};
    trace->events.push_back("child-done");
  }
  Routine Parent() {
    co_await Child();
    trace->events.push_back("parent-continues");
  }
  Routine Realtime() {
    co_await WaitForSecondsRealtime{0.1f};
    trace->events.push_back("real");
  }
  Routine StopsItself() {
    co_await NextFrame{};
    // Stopping the running routine does not cut it off here: the code goes on to the next co_await
    // and ends there.
    StopRoutine(self);
    trace->events.push_back("still-runs-to-next-wait");
    co_await NextFrame{};
    trace->events.push_back("never");
  }
  void LateUpdate() override { trace->events.push_back("late"); }
  RoutineHandle self;
};

class Routines_ : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    LoadScene([&](Scene& s) {
      runner = s.CreateGameObject("runner")->AddComponent<Runner>();
      // Set before the first frame, because LateUpdate writes through this pointer.
      runner->trace = &trace;
    });
  }
  std::vector<std::string> Without(const std::string& what) {
    std::vector<std::string> out;
    for (auto& e : trace.events)
      if (e != what) out.push_back(e);
    return out;
  }
  Trace trace;
  Runner* runner = nullptr;
};

TEST_F(Routines_, SecondsThenNextFrame) {
  runner->StartRoutine(runner->Waits(0.5f));  // 60 frames per second: time reaches 0.5 at frame 30
  host.RunFrames(40);
  // StartRoutine runs the body to its first wait at once, before any frame, hence begin@0.
  // NextFrame puts the last event one frame after the 30th.
  EXPECT_EQ(Without("late"), (std::vector<std::string>{"begin@0", "after-seconds@30", "next@31"}));
  EXPECT_EQ(trace.guards, 1);
}

TEST_F(Routines_, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
  host.Frame();
  trace.events.clear();
  runner->StartRoutine(runner->EndOfFrame());
  host.Frame();
  EXPECT_EQ(trace.events, (std::vector<std::string>{"late", "end-of-frame"}));
}

TEST_F(Routines_, StopRunsScopeGuardsAndNeverResumes) {
  RoutineHandle h = runner->StartRoutine(runner->Forever());
  host.RunFrames(2);
  EXPECT_TRUE(h);
  runner->StopRoutine(h);
  // StopRoutine empties the handle it is given, so the second stop below has nothing to act on.
  EXPECT_FALSE(h);
  EXPECT_EQ(trace.guards, 1);
  size_t ticks = Without("late").size();
  host.RunFrames(3);
  EXPECT_EQ(Without("late").size(), ticks);
  runner->StopRoutine(h);  // stopping an empty handle does nothing
}

TEST_F(Routines_, RoutineStoppingItselfEndsAtItsNextWait) {
  runner->self = runner->StartRoutine(runner->StopsItself());
  host.RunFrames(4);
  EXPECT_EQ(Without("late"), (std::vector<std::string>{"still-runs-to-next-wait"}));
  EXPECT_FALSE(runner->self);
}

TEST_F(Routines_, EndWithTheirComponentOrItsDeactivation) {
  runner->StartRoutine(runner->Forever());
  runner->gameObject()->SetActive(false);
  // Deactivating destroys the waiting coroutine at once; activating again does not bring it back.
  EXPECT_EQ(trace.guards, 1);
  runner->gameObject()->SetActive(true);
  runner->StartRoutine(runner->Forever());
  // Destruction is deferred, so the second guard is checked after the frame has run.
  Destroy(runner->gameObject());
  host.Frame();
  EXPECT_EQ(trace.guards, 2);
  EXPECT_EQ(gx::Routines::Count(), 0);
}

TEST_F(Routines_, AwaitedChildFinishesFirstAndStopsWithParent) {
  runner->StartRoutine(runner->Parent());
  host.RunFrames(5);
  EXPECT_EQ(Without("late"), (std::vector<std::string>{"child-done", "parent-continues"}));

  // Clears the trace in place; runner->trace still points to it.
  trace = {};
  RoutineHandle p = runner->StartRoutine(runner->Parent());
  runner->StopRoutine(p);
  EXPECT_EQ(trace.guards, 1);  // the child's guard ran
  host.RunFrames(5);
  EXPECT_TRUE(Without("late").empty());
}

TEST_F(Routines_, RealTimeWaitIgnoresTimeScale) {
  Time::SetTimeScale(0);
  runner->StartRoutine(runner->Waits(0.01f));
  runner->StartRoutine(runner->Realtime());
  // Scaled time stands still, so the 0.01 s wait cannot end, while 0.1 s of real time is about 6
  // of these 10 frames.
  host.RunFrames(10);
  EXPECT_EQ(Without("late"), (std::vector<std::string>{"begin@0", "real"}));
}

TEST_F(Routines_, SteppedByHandRunsWaitToWaitWithoutFramesAndGuardsOnDrop) {
  {
    Routine r = runner->Waits(100);
    EXPECT_TRUE(r.Step());  // to the seconds wait
    EXPECT_TRUE(r.Step());  // past it at once, to the next frame wait
    EXPECT_EQ(trace.events, (std::vector<std::string>{"begin@0", "after-seconds@0"}));
    EXPECT_FALSE(r.Step());
    EXPECT_FALSE(r.Step());  // an ended routine stays ended
    EXPECT_EQ(trace.guards, 1);
    Routine unfinished = runner->Forever();
    unfinished.Step();
  }
  EXPECT_EQ(trace.guards, 2);  // dropping an unfinished one runs its guards
  // Routines stepped by hand belong to their Routine object and leave nothing behind in the count.
  EXPECT_EQ(gx::Routines::Count(), 0);
}

TEST_F(Routines_, WaitUntilChecksEachFrame) {
  bool go = false;
  struct Local {
    // The pointers are parameters, so they are copied into the coroutine frame. Captures of a
    // lambda coroutine would stay in the closure and could die before it resumes.
    static Routine Run(bool* flag, Trace* t) {
      co_await WaitUntil{[flag] { return *flag; }};
      t->events.push_back("released");
    }
  };
  runner->StartRoutine(Local::Run(&go, &trace));
  host.RunFrames(3);
  EXPECT_TRUE(Without("late").empty());
  go = true;
  host.Frame();
  EXPECT_EQ(Without("late"), (std::vector<std::string>{"released"}));
}

}  // namespace
}  // namespace gx::test
