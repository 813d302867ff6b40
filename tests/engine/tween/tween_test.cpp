/*
 * Checks that tweens move values to their exact ends and call their listeners in the right order.
 * The fixture has one target object and an owner for callbacks, which append to a shared string of
 * notes; comparing that string checks both the order and the number of calls. Time advances only
 * through the run helpers, so positions can be worked out from the seconds passed. Later tests
 * combine tweens into sequences and cover rotations, paths, shakes and colours.
 */
#include "engine/tween/tween.h"

#include "engine/core/time.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

class Tweens : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    object = SceneObject::Create("Target");
  }

  float X() const { return object->LocalPosition().x; }
  Tween Slide(float end, float duration) const { return tween::MoveLocalX(object, end, duration).Ease(Ease::Linear); }
  auto Note(const char* what) {
    return [this, what] { notes += what; };
  }
  // Leaves an opening bracket at the start and a closing one at completion. Tests add further
  // completion listeners to the result, which join these and do not replace them.
  Tween Noted(Tween tween) { return tween.OnStart(&owner, Note("(")).OnComplete(&owner, Note(")")); }
  /// The lowest and highest local position until the tween ends.
  Bounds Sweep(const Tween& tween) {
    Bounds swept{object->LocalPosition()};
    // The comma takes in the position before it asks whether the tween has ended, so the final
    // position is part of the bounds too.
    EXPECT_TRUE(RunUntil([&] { return swept.Encapsulate(object->LocalPosition()), !tween.IsActive(); }));
    return swept;
  }
  Routine AwaitSlide() {
    co_await Slide(1.f, 0.5f);
    notes += "after";
  }

  Ref<SceneObject> object;
  Object owner;
  std::string notes;
};

TEST_F(Tweens, ReadTheStartAfterTheDelayAndEndExactly) {
  const Tween tween = Noted(tween::MoveLocalX(object, 0.3f, 1.f).Delay(0.5f));
  RunSeconds(0.25f);
  // Moved during the delay: the tween must set out from 100.3, not from the 0 it had when created.
  object->SetLocalPosition({100.3f, 0, 0});
  EXPECT_EQ(notes, "");
  RunSeconds(0.75f);
  // Half of the time is gone and the default ease has covered three quarters of the way: 100.3 -
  // 75 = 25.3.
  EXPECT_NEAR(X(), 25.3f, 1e-3f);  // The default ease.
  // A tween of X must leave a change of Y alone.
  object->Move(kUp);
  RunSeconds(0.5f);
  EXPECT_EQ(object->LocalPosition(), Vec3(0.3f, 1, 0));
  EXPECT_EQ(notes, "()");
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweens, OfNoLengthFireAtTheNextStepEvenWhenTimeStands) {
  Time::SetScale(0.f);
  // The slide begun on completion waits for the next frame and does not run within the same step.
  Noted(Slide(1.f, 0.f)).OnComplete(&owner, [&] { Slide(2.f, 0.f); });
  EXPECT_EQ(X(), 0.f);
  RunFrames();
  EXPECT_EQ(X(), 1.f);
  EXPECT_EQ(notes, "()");
  RunFrames();
  EXPECT_EQ(X(), 2.f);
}

TEST_F(Tweens, Loop) {
  // From 1, a relative 4 ends at 5, and 1.25 seconds is a quarter into the second loop. Restart is
  // at 1 + 1 = 2, Yoyo on its way back at 5 - 1 = 4, and Incremental goes on from 5 to 6.
  const std::tuple<LoopType, float, float> cases[] = {
      {LoopType::Restart, 2.f, 5.f}, {LoopType::Yoyo, 4.f, 1.f}, {LoopType::Incremental, 6.f, 9.f}};
  for (const auto& [type, inSecondLoop, atEnd] : cases) {
    object->SetLocalPosition(kRight);
    Slide(4.f, 1.f).Relative().Loops(2, type);
    RunSeconds(1.25f);
    EXPECT_NEAR(X(), inSecondLoop, 1e-3f) << EnumName(type);
    RunSeconds(1.f);
    EXPECT_EQ(X(), atEnd) << EnumName(type);
  }
}

TEST_F(Tweens, FollowTheirClockAndMoment) {
  Time::SetScale(0.5f);
  Slide(1.f, 1.f);
  // The curve spans 8 units of time but is stretched over the tween's length, so halfway through
  // it gives 0.5. At half speed the scaled slide has only reached 0.25.
  tween::MoveLocalY(object, 1.f, 1.f).Ease(Curve::Linear(0, 0, 8, 1)).Unscaled();
  RunSeconds(0.5f);
  EXPECT_TRUE(Near(object->LocalPosition(), {0.25f, 0.5f, 0}));

  // Created in another order than they must run in, so the notes show the moments within a frame
  // and not the order of creation.
  tween::DelayedCall(&owner, 0.f, Note("late ")).Update(TweenUpdate::Late);
  tween::DelayedCall(&owner, 0.f, Note("frame "));
  tween::DelayedCall(&owner, 0.f, Note("physics ")).Update(TweenUpdate::Physics);
  app().Frame(0.05f);
  EXPECT_EQ(notes, "physics frame late ");
}

TEST_F(Tweens, OutliveDeactivationAndEndSilentlyWithTargetOrListener) {
  auto listener = std::make_unique<Object>();
  Slide(1.f, 0.1f).OnComplete(listener.get(), Note("dangling"));
  // The tween goes on without its listener; only the call is dropped.
  listener.reset();
  object->SetActive(false);
  RunSeconds(0.2f);
  EXPECT_EQ(X(), 1.f);

  const Tween doomed = Slide(2.f, 0.1f).OnComplete(&owner, Note("completed"));
  // Losing the target ends the tween without completing it, so no note is left.
  DestroyNow(object);
  RunSeconds(0.2f);
  EXPECT_FALSE(doomed.IsActive());
  // A tween made for a destroyed target is over from the start.
  EXPECT_FALSE(Slide(1.f, 1.f).IsActive());
  EXPECT_EQ(notes, "");
}

TEST_F(Tweens, AreKilledAndCompletedByTarget) {
  const Tween other = tween::Scale(SceneObject::Create("Other"), 2.f, 1.f);
  Noted(Slide(1.f, 1.f));
  RunSeconds(0.5f);
  // Killing without completing leaves the object where it is, at half way, and gives no closing
  // bracket.
  tween::Kill(object);
  RunSeconds(0.25f);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
  EXPECT_EQ(notes, "(");

  // Completing from within a completion must not complete the same tween again. Still in its
  // delay, this tween reports its start first, so the notes gain exactly one pair of brackets.
  Noted(Slide(3.f, 1.f).Delay(1.f)).OnComplete(&owner, [&] { tween::Kill(object, true); });
  // A tween that loops forever has no last loop to reach, yet completing must still get rid of it.
  tween::ScaleY(object, 2.f, 1.f).Loops(kForever);
  EXPECT_TRUE(tween::IsTweening(object));
  tween::Kill(object, true);
  EXPECT_EQ(X(), 3.f);
  EXPECT_EQ(notes, "(()");
  EXPECT_FALSE(tween::IsTweening(object));
  EXPECT_TRUE(other.IsActive());
}

TEST_F(Tweens, PauseRewindAndRestart) {
  // Keeping it after its end is what lets Restart work below, when the slide has already finished.
  const Tween tween = Slide(1.f, 1.f).KeepAfterEnd();
  RunSeconds(0.5f);
  tween.Pause();
  RunSeconds(1.f);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
  tween.Play();
  RunSeconds(1.f);
  tween.Restart();
  // Rewinding puts the start value back at once, before another frame runs.
  EXPECT_EQ(X(), 0.f);
  RunSeconds(0.25f);
  EXPECT_NEAR(X(), 0.25f, 1e-4f);
}

TEST_F(Tweens, AFailureEndsOneCallbackOrOneTween) {
  ExpectError("bad callback");
  ExpectError("bad setter");
  Slide(1.f, 0.1f).OnStart(&owner, [] { throw std::runtime_error("bad callback"); });
  // It would last 9 seconds, so being inactive after 0.2 shows that the error ended it. The slide
  // above, whose callback throws, still arrives.
  const Tween broken = tween::Value(&owner, 0.f, 1.f, 9.f, [](float) { throw std::runtime_error("bad setter"); });
  RunSeconds(0.2f);
  EXPECT_EQ(X(), 1.f);
  EXPECT_FALSE(broken.IsActive());
}

TEST_F(Tweens, CanBeAwaited) {
  StartRoutine(owner, AwaitSlide());
  ASSERT_TRUE(RunUntil([&] { return notes == "after"; }));
  EXPECT_EQ(X(), 1.f);
}

TEST_F(Tweens, SequencesLayOutStepsAndCallbacks) {
  const auto make = [&] {
    // The slides take 0 to 1 and 1 to 2 seconds. The joined move starts with the second slide plus
    // its delay, from 1.25 to 2.25, and the interval puts "c" at 2.5. Insert places "b" at 0.5
    // without moving the rest.
    return Noted(tween::Sequence(&owner)
                     .AppendCallback(&owner, Note("a"))
                     .Append(Slide(1.f, 1.f))
                     .Append(Slide(3.f, 1.f))
                     .Join(tween::MoveLocalY(object, 4.f, 1.f).Ease(Ease::Linear).Delay(0.25f))
                     .AppendInterval(0.25f)
                     .AppendCallback(&owner, Note("c"))
                     .Insert(0.5f, tween::DelayedCall(&owner, 0.f, Note("b"))));
  };
  make();
  RunSeconds(1.5f);
  // X is halfway from 1 to 3, and Y a quarter of the way to 4.
  EXPECT_TRUE(Near(object->LocalPosition(), {2, 1, 0}));
  // The sequence lasts 2.5 seconds, and at 60 frames a second the last of them falls on the 60th
  // frame from here.
  RunFrames(59);
  EXPECT_EQ(notes, "(ab");
  RunFrames();
  EXPECT_EQ(notes, "(abc)");

  object->SetLocalPosition(kZero);
  // Completing at once still makes the calls in their order and leaves both axes at their ends.
  make().Complete();
  EXPECT_EQ(notes, "(abc)(abc)");
  EXPECT_EQ(object->LocalPosition(), Vec3(3, 4, 0));
  // A step without an end would leave no time at which the next could start.
  EXPECT_THROW(tween::Sequence(&owner).Append(Slide(1.f, 1.f).Loops(kForever)), std::invalid_argument);
}

TEST_F(Tweens, SequencesLoopFromTheirFirstValues) {
  // One loop lasts a second, so at 1.25 Restart is halfway through the first slide, at 0.5. Yoyo
  // runs backwards and stands at 0.75 of the loop, halfway between 1 and 3. Its backward loop
  // makes no calls, hence two pairs and not three.
  const std::tuple<LoopType, float, const char*> cases[] = {{LoopType::Restart, 0.5f, "<><><>"},
                                                            {LoopType::Yoyo, 2.f, "<><>"}};
  for (const auto& [type, inSecondLoop, calls] : cases) {
    object->SetLocalPosition(kZero);
    notes.clear();
    const tween::Sequence sequence(&owner);
    sequence.AppendCallback(&owner, Note("<")).Append(Slide(1.f, 0.5f)).Append(Slide(3.f, 0.5f));
    sequence.AppendCallback(&owner, Note(">")).Loops(3, type);
    RunSeconds(1.25f);
    EXPECT_NEAR(X(), inSecondLoop, 1e-3f) << EnumName(type);
    sequence.Complete();
    EXPECT_EQ(notes, calls);
    EXPECT_EQ(X(), 3.f);
  }
}

TEST_F(Tweens, ASequenceMayBeEndedByItsOwnStepAndSkipsDeadOnes) {
  for (const bool complete : {false, true}) {
    notes.clear();
    const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
    const tween::Sequence sequence(&owner);
    // The callback holds a copy of the handle and ends the sequence while it is being stepped.
    sequence.Append(tween::Scale(doomed, 2.f, 0.1f)).AppendCallback(&owner, [=] { sequence.Kill(complete); });
    Noted(sequence.AppendCallback(&owner, Note("a")).AppendInterval(5.f));
    // The first step loses its target before it runs, but the callback after it must still come.
    DestroyNow(doomed);
    RunSeconds(0.2f);
    // Completing runs the remaining "a" and the end; killing stops at once. The interval of 5
    // seconds rules out an end by itself.
    EXPECT_EQ(notes, complete ? "(a)" : "(");
  }
}

TEST_F(Tweens, RotateInEveryMode) {
  const Quat start = FromEuler(0, 10, 0);
  // Halfway values from 10 degrees. The shortest way to 330 is 40 back, so half of it gives 350.
  // Beyond 360 the full 400 are turned, so half gives 210. The added turns of 400 are halfway at
  // 200, about the object's own axis or the world's.
  const std::tuple<RotateMode, Vec3, Quat> halfWay[] = {
      {RotateMode::Shortest, {0, 330, 0}, FromEuler(0, 350, 0)},
      {RotateMode::Beyond360, {0, 410, 0}, FromEuler(0, 210, 0)},
      {RotateMode::LocalAxisAdd, {400, 0, 0}, AngleAxis(200, start * kRight) * start},
      {RotateMode::WorldAxisAdd, {400, 0, 0}, AngleAxis(200, kRight) * start}};
  for (const auto& [mode, degrees, expected] : halfWay) {
    object->SetRotation(start);
    tween::Rotate(object, degrees, 1.f, mode).Ease(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_TRUE(Near(object->Rotation(), expected)) << EnumName(mode);
    tween::Kill(object);
  }
  tween::LookAt(object, {3, 4, 0}, 1.f).Complete();
  EXPECT_TRUE(Near(object->Forward(), {0.6f, 0.8f, 0}));
  tween::FaceTowards(object, {-3, 4, 0}, 1.f).Complete();
  // Facing ignores the height of the point, so only the turn to the left remains.
  EXPECT_TRUE(Near(object->Forward(), kLeft));
}

TEST_F(Tweens, JumpsAndPathsPassTheirPoints) {
  // The sweep is 4 long and 2 high, the full height of the jump.
  EXPECT_TRUE(Near(Sweep(tween::Jump(object, {4, 0, 0}, 2.f, 1, 1.f)).size, {4, 2, 0}));
  EXPECT_TRUE(Near(object->Position(), {4, 0, 0}));

  tween::Path(object, {{6, 0, 2}, {8, 0, 0}}, 1.f).Ease(Ease::Linear);
  RunSeconds(0.25f);
  // The straight line from (4, 0, 0) to (6, 0, 2) has z equal to x - 4.
  EXPECT_GT(object->Position().z, X() - 4.f + 0.1f) << "it bulges beyond the straight line";
  RunSeconds(0.25f);
  EXPECT_TRUE(Near(object->Position(), {6, 0, 2}));
  RunSeconds(0.5f);
  EXPECT_TRUE(Near(object->Position(), {8, 0, 0}));
}

TEST_F(Tweens, PunchesAndShakesSwingAndComeToRest) {
  const Vec3 rest(0.1f, 0.2f, 0.3f);
  object->SetLocalPosition(rest);
  const Bounds punch = Sweep(tween::PunchPosition(object, kRight, 2.f, 2, 0.5f));
  EXPECT_TRUE(Near(punch.Max(), rest + kRight, 0.01f));
  // The swing back reaches 0.375 of the punch.
  EXPECT_TRUE(Near(punch.Min(), rest + kLeft * 0.375f, 0.01f));

  const Bounds shake = Sweep(tween::ShakePosition(object, 2.f, {.strength = {10, 10, 0}}));
  EXPECT_GT(std::min(shake.size.x, shake.size.y), 5.f);
  // A strength of 10 to either side allows a spread of 20 at most. Z has no strength and must not
  // move at all.
  EXPECT_LE(std::max(shake.size.x, shake.size.y), 20.f);
  EXPECT_EQ(shake.size.z, 0.f);
  // Compared exactly: the shake must put the resting position back without rounding errors.
  EXPECT_EQ(object->LocalPosition(), rest);
}

TEST_F(Tweens, FadeLeavesTheRestOfTheColour) {
  struct Lamp : Object {
    Color color() const { return held; }
    void SetColor(Color color) { held = color; }
    Color held = kBlack;
  } lamp;
  tween::Tint(Ref(&lamp), kRed, 1.f).Ease(Ease::Linear);
  // Both tweens write the same colour while they run. If the fade wrote back the colour it started
  // with, the red would be lost.
  tween::Fade(Ref(&lamp), 0.f, 0.5f);
  RunSeconds(0.5f);
  EXPECT_NEAR(lamp.held.r, 0.5f, 1e-4f);
  EXPECT_EQ(lamp.held.a, 0.f);
}

}  // namespace
}  // namespace engine
