/*
 * Checks when routines resume, stop, fail and end. Each Actor coroutine adds to steps as it passes
 * a wait, so a test starts one, runs a set number of frames and compares the count. Start runs the
 * body at once up to its first wait, which is why a counting loop already has one step before any
 * frame.
 */
#include "engine/core/reflection/describe.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Actor : public Component {
 public:
  Routine Count(std::function<Wait()> wait) {
    // The wait stands in the loop's increment, so a step is counted before the first wait and
    // again after each resumption.
    for (;; co_await wait()) ++steps;
  }
  Routine Later(std::function<Wait()> wait) {
    co_await NextFrame();
    for (;; co_await wait()) ++steps;
  }
  Routine Nothing() { co_return; }
  Routine LoopOverNothing() {
    for (;; co_await Nothing()) ++steps;
  }
  Routine StopItself() {
    // Start must return before running holds the handle, so the first wait has to come ahead of
    // the Stop.
    co_await NextFrame();
    running.Stop();
    for (;; co_await Seconds(100.f)) ++steps;
  }
  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("inner failure");
  }
  Routine AwaitFailure() {
    co_await Fail();
    ++steps;
  }
  Routine Hold(std::shared_ptr<int> resource) { co_await Seconds(100.f); }

  int steps = 0;
  RoutineHandle running;

 private:
  ENGINE_TYPE(Actor, Component);
};

ENGINE_DESCRIBE(Actor) {}

class Routines : public EngineTest {
 protected:
  Ref<Actor> NewActor() { return SceneObject::Create("Actor")->Add<Actor>(); }
};

TEST_F(Routines, EachWaitHasItsPace) {
  // At 60 frames a second, 61 frames hold four whole quarter-seconds, hence 4 for Seconds(0.25f).
  // At time scale 0 that wait never ends, while RealSeconds goes on; Seconds(0.f) still resumes
  // once a frame.
  const struct {
    std::function<Wait()> wait;
    int atFullSpeed, whileFrozen;  ///< Resumptions in 61 frames.
  } cases[] = {
      {NextFrame, 61, 61},
      {EndOfFrame, 61, 61},
      {NextPhysicsStep, 50, 0},
      {[] { return Seconds(0.f); }, 61, 61},
      {[] { return Seconds(0.25f); }, 4, 0},
      {[] { return RealSeconds(0.25f); }, 4, 4},
      {[] { return Until([] { return true; }); }, 61, 61},
      {[] { return While([] { return true; }); }, 0, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    Restart();
    const auto actor = NewActor();
    actor->Start(actor->Count(each.wait));
    // Takes out the step made inside Start, so that the next count holds resumptions only.
    EXPECT_EQ(std::exchange(actor->steps, 0), 1);
    RunFrames(61);
    EXPECT_EQ(std::exchange(actor->steps, 0), each.atFullSpeed);
    Time::SetScale(0.f);
    RunFrames(61);
    EXPECT_EQ(actor->steps, each.whileFrozen);
  }
}

TEST_F(Routines, NestedRoutineThatNeverWaitsCostsAFrame) {
  const auto actor = NewActor();
  actor->Start(actor->LoopOverNothing());
  RunFrames(3);
  // One step comes from Start and one from each of the 3 frames. Without the frame's cost the loop
  // would never give control back.
  EXPECT_EQ(actor->steps, 4);
}

TEST_F(Routines, StoppingItselfRunsOnToTheNextWaitAndCanBeResumed) {
  const auto actor = NewActor();
  actor->running = actor->Start(actor->StopItself());
  RunFrames(5);
  EXPECT_EQ(actor->steps, 1);
  EXPECT_FALSE(actor->running.IsRunning());
  actor->running.Resume();
  // Resume runs the body on at once, without serving the rest of the 100 seconds.
  EXPECT_EQ(actor->steps, 2);
  EXPECT_TRUE(actor->running.IsRunning());
}

TEST_F(Routines, OutliveDisablingButNotDeactivation) {
  const auto actor = NewActor();
  const auto resource = std::make_shared<int>();
  actor->Start(actor->Count(NextFrame));
  actor->Start(actor->Hold(resource));
  actor->SetEnabled(false);
  RunFrames();
  actor->object()->SetActive(false);
  actor->object()->SetActive(true);
  RunFrames(2);
  // One step from Start and one from the frame spent disabled. Deactivation ends the routine, and
  // activating the object again does not bring it back.
  EXPECT_EQ(actor->steps, 2);
  // Hold keeps its copy of the pointer in the coroutine's frame, so a count of 1 shows that the
  // frame was destroyed.
  EXPECT_EQ(resource.use_count(), 1);
}

TEST_F(Routines, InnerFailureEndsTheWholeRoutine) {
  const auto actor = NewActor();
  const RoutineHandle handle = actor->Start(actor->AwaitFailure());
  RunFrames(3);
  ExpectError("inner failure");
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(actor->steps, 0);
}

// The physics steps and the ends of frames pass the routines by when none waits for them: a routine that comes to
// wait for one after a frame, is stopped and resumed, keeps the pace it has alone, whatever came and went around it.
TEST_F(Routines, KeepTheirPaceWhileOthersComeAndGo) {
  for (const auto& wait : {std::function<Wait()>(NextPhysicsStep), std::function<Wait()>(EndOfFrame)}) {
    const auto run = [&](bool crowded) {
      Restart();
      if (crowded) {
        const auto gone = NewActor();
        gone->Start(gone->Count(wait));
        DestroyNow(gone->object());
        const auto failing = NewActor();
        failing->Start(failing->AwaitFailure());
        ExpectError("inner failure");
        const auto stopped = NewActor();
        stopped->Start(stopped->Count(wait)).Stop();
      }
      const auto actor = NewActor();
      // Later waits a frame first, so it reaches the tested wait from within a frame and not from
      // Start.
      actor->running = actor->Start(actor->Later(wait));
      RunFrames(61);
      const int waited = std::exchange(actor->steps, 0);
      actor->running.Stop();
      RunFrames(2);
      actor->running.Resume();
      // Drops the step that Resume itself makes, leaving the pace of the 61 frames.
      actor->steps = 0;
      RunFrames(61);
      return std::pair(waited, actor->steps);
    };
    const auto alone = run(false);
    EXPECT_GE(alone.first, 45);
    EXPECT_GE(alone.second, 50);
    EXPECT_EQ(run(true), alone);
  }
}

}  // namespace
}  // namespace engine
