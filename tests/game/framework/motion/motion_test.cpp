/*
 * Runs coroutine helpers, tweens, tween sequences and the swinging reward pointer through
 * simulated time and checks the values they apply and when their callbacks come. Tweens report
 * each value through an event, and completion callbacks append marks to the shared trace, so the
 * order of the text shows the order of events. The sequence and arc fixtures build on the basic
 * one, each adding a spawned scene. RunSeconds advances 60 frames to the second, which is where
 * the frame counts in the checks come from.
 */
#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/foundation_test.h"
#include "game/framework/motion/common_coroutine.h"
#include "game/framework/motion/multiply_reward_arc.h"
#include "game/framework/motion/vorovi.h"
#include "game/framework/motion/vorovi_graphics.h"
#include "game/framework/motion/vorovi_sequence.h"

namespace qz {
namespace {

class MotionTest : public FoundationTest {
 protected:
  Ref<CoroutineRunner> Runner() { return Spawn("components: [CoroutineRunner]")->Get<CoroutineRunner>(); }
  /// Records each value a float tween applies.
  Ref<VORoviFloat> Tracked(std::string_view fields) {
    // Spawned inactive so that the handler is attached before activation; otherwise the value
    // applied on creation would be missed.
    const auto tween =
        Spawn(fmt::format("{{active: false, components: [{{VORoviFloat: {{{}}}}}]}}", fields))->Get<VORoviFloat>();
    tween->EventAnimationCallBack.Add(this, [this](float value) { values.push_back(value); });
    tween->object()->SetActive(true);
    return tween;
  }
  // The mark is captured by value, so the callback may run long after this call has returned.
  std::function<void()> Mark(std::string mark) {
    return [this, mark] { trace += mark; };
  }

  // Shared by every tween made with Tracked, in the order the values are applied.
  std::vector<float> values;
};

TEST_F(MotionTest, IntervalAsksItsStopConditionBeforeEachWait) {
  const auto runner = Runner();
  std::vector<std::pair<int, int>> calls;  // (count, frame)
  const auto record = [&](int count) { calls.emplace_back(count, Time::FrameCount()); };
  const int first = Time::FrameCount();
  // The first call comes inside Start with count 0. The next ones follow at 0.5 seconds, or 30
  // frames, each, and the condition ends the routine after count 2 and before a third wait.
  runner->Start(
      CommonCoroutine::Interval(0.5f, false, [&] { return !calls.empty() && calls.back().first == 2; }, record));
  RunSeconds(3.f);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0], std::pair(0, first));
  EXPECT_EQ(calls[1], std::pair(1, first + 30));
  EXPECT_EQ(calls[2], std::pair(2, first + 60));

  calls.clear();
  // A condition that is true from the start still allows one call, since it is asked only after
  // the action.
  runner->Start(CommonCoroutine::Interval(0.5f, false, [] { return true; }, record));
  RunSeconds(1.f);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(MotionTest, LerpFactorPassesOneOnItsLastFrameThenEndsOnOne) {
  const auto runner = Runner();
  std::vector<float> factors;
  runner->Start(CommonCoroutine::LerpFactor(0.25f, [&](float factor) { factors.push_back(factor); }));
  // Steps of 0.1 over 0.25 seconds give 0, 0.4, 0.8 and 1.2, then the closing 1. Receivers must
  // cope with a factor above 1 just before the end.
  for (int frame = 0; frame < 4; ++frame) app().Frame(0.1f);
  ASSERT_EQ(factors.size(), 5u);
  EXPECT_EQ(factors[0], 0.f);
  EXPECT_NEAR(factors[2], 0.8f, 1e-5f);
  EXPECT_NEAR(factors[3], 1.2f, 1e-5f);
  EXPECT_EQ(factors[4], 1.f);

  factors.clear();
  runner->Start(CommonCoroutine::LerpFactor(0.f, [&](float factor) { factors.push_back(factor); }));
  EXPECT_EQ(factors, std::vector<float>({1.f, 1.f}));  // Over no time, not 0 / 0.
}

// The trace is held by reference and must outlive the routine, while the mark is a copy kept in
// the coroutine's frame. The engine's wait is named with its namespace because this function has
// the same name.
Routine Seconds(float seconds, std::string& trace, std::string mark) {
  co_await engine::Seconds(seconds);
  trace += mark;
}

TEST_F(MotionTest, ARunnerIgnoresOrReplacesARunningRoutine) {
  const auto runner = Runner();
  runner->StartManagedCoroutine(Seconds(0.5f, trace, "a"), CoroutineRunner::InteruptBehaviour::Replace);
  // Dropped, because the first routine is still running; b would otherwise show up after 0.1
  // seconds.
  runner->StartManagedCoroutine(Seconds(0.1f, trace, "b"), CoroutineRunner::InteruptBehaviour::Ignore);
  EXPECT_TRUE(runner->IsRunning());
  RunSeconds(0.6f);
  EXPECT_EQ(TakeTrace(), "a");
  EXPECT_FALSE(runner->IsRunning());

  // Ignore only refuses while something runs. The runner is idle here, so c starts, and is then
  // cancelled by d before its mark.
  runner->StartManagedCoroutine(Seconds(0.5f, trace, "c"), CoroutineRunner::InteruptBehaviour::Ignore);
  runner->StartManagedCoroutine(Seconds(0.1f, trace, "d"), CoroutineRunner::InteruptBehaviour::Replace);
  RunSeconds(1.f);
  EXPECT_EQ(TakeTrace(), "d");
}

TEST_F(MotionTest, WaitsAreSharedByLength) {
  // Compares addresses: equal lengths must give the same cached object, not just an equal one.
  EXPECT_EQ(&CommonCoroutine::GetWaitForSeconds(0.5f), &CommonCoroutine::GetWaitForSeconds(0.5f));
  EXPECT_NE(&CommonCoroutine::GetWaitForSeconds(0.5f), &CommonCoroutine::GetWaitForSeconds(0.25f));
  EXPECT_EQ(CommonCoroutine::GetWaitForSeconds(0.25f).seconds, 0.25f);
}

TEST_F(MotionTest, AValueTweenAppliesItsStartAtOnceAndCompletesOnce) {
  const auto tween = Tracked("duration: 0.5, from: 10, to: 20");
  EXPECT_EQ(values, std::vector<float>{10.f});  // Created at its start.
  tween->Play(Mark("first "));
  // Restarts from 10 and takes over the completion callback, so "first " is never heard.
  tween->Play(Mark("second "));
  EXPECT_EQ(values.back(), 10.f);
  RunSeconds(0.25f);
  EXPECT_NEAR(values.back(), 15.f, 0.01f);
  // Together 0.55 seconds, just past the duration, so the last value is exactly the end.
  RunSeconds(0.3f);
  EXPECT_EQ(TakeTrace(), "second ");
  EXPECT_EQ(values.back(), 20.f);

  // Runs the same range from 20 back to 10 and has its own callback.
  tween->InversePlay(Mark("back"));
  RunSeconds(0.6f);
  EXPECT_EQ(values.back(), 10.f);
  EXPECT_EQ(TakeTrace(), "back");
}

TEST_F(MotionTest, AValueTweenOverNoTimeEndsInsideTheCall) {
  const auto tween = Tracked("from: 1, to: 2, defaultIsStart: false, animationCurve: [[0, 0.5], [1, 0.5]]");
  EXPECT_EQ(values, std::vector<float>{2.f});  // The raw end, not the curve's value.
  // Playing does go through the curve, which is flat at 0.5: 1 + 0.5 * (2 - 1) = 1.5. With no
  // duration, the value and the callback both come before Play returns.
  tween->Play(Mark("done"));
  EXPECT_EQ(values.back(), 1.5f);
  EXPECT_EQ(TakeTrace(), "done");
  // Like the value on creation, this sets the raw start and skips the curve.
  tween->SetToStart();
  EXPECT_EQ(values.back(), 1.f);
}

TEST_F(MotionTest, AValueTweenEndsSilentlyWithItsObjectsActivity) {
  const auto tween = Tracked("duration: 0.5, to: 1");
  tween->object()->SetActive(false);
  // Playing on an inactive object does nothing, and activating it later neither starts the tween
  // nor runs the callback.
  tween->Play(Mark("inactive "));
  tween->object()->SetActive(true);
  RunSeconds(1.f);
  EXPECT_EQ(values, std::vector<float>{0.f});

  tween->Play(Mark("deactivated "));
  RunSeconds(0.2f);
  // Deactivation ends the tween where it stands; it does not resume, so the value never reaches 1.
  tween->object()->SetActive(false);
  tween->object()->SetActive(true);
  RunSeconds(1.f);
  EXPECT_LT(values.back(), 1.f);

  tween->Play(Mark("disabled"));
  // Disabling the component alone does not stop a running tween. Its mark is the only one in the
  // trace, which also proves that the two before it stayed silent.
  tween->SetEnabled(false);
  RunSeconds(1.f);
  EXPECT_EQ(TakeTrace(), "disabled");
}

TEST_F(MotionTest, AnUnscaledTweenPlaysWhileTheGameIsPaused) {
  const auto scaled = Tracked("duration: 0.5, to: 1");
  const auto unscaled = Tracked("duration: 0.5, to: 1, isIgnoreTimeScale: true");
  // At scale 0 the scaled tween makes no progress but is not cancelled: it finishes once the scale
  // is 1 again.
  Time::SetScale(0.f);
  scaled->Play(Mark("scaled "));
  unscaled->Play(Mark("unscaled "));
  RunSeconds(1.f);
  EXPECT_EQ(TakeTrace(), "unscaled ");
  Time::SetScale(1.f);
  RunSeconds(1.f);
  EXPECT_EQ(TakeTrace(), "scaled ");
}

TEST_F(MotionTest, APairOfNumbersFollowsItsCurvePastItsEnds) {
  const auto tween = Spawn(
                         "components: [{VORoviVector2: {duration: 1, from: [0, 10], to: [100, 20], "
                         "animationCurve: [[0, 0], [0.5, 1.5], [1, 1]]}}]")
                         ->Get<VORoviVector2>();
  std::vector<Vec2> seen;
  tween->EventAnimationCallBack.Add(this, [&](Vec2 value) { seen.push_back(value); });
  tween->Play();
  RunSeconds(0.5f);
  ASSERT_FALSE(seen.empty());
  // Halfway the curve stands at 1.5, so x is 0 + 1.5 * 100 = 150 and y is 10 + 1.5 * 10 = 25, both
  // beyond their end values.
  EXPECT_NEAR(seen.back().x, 150.f, 10.f);
  EXPECT_NEAR(seen.back().y, 25.f, 1.f);
  RunSeconds(0.6f);
  EXPECT_EQ(seen.back(), Vec2(100, 20));
}

// The medals a loss takes count up from "0" to "-8", never through "-0".
TEST_F(MotionTest, ALossCountsFromZeroWithoutAMinus) {
  const auto canvas = Spawn("canvas: 0");
  const auto count = Spawn(R"(
    text: none
    components: [{VORoviTextCount: {text: ., format: "-{value}", zero: "0", duration: 0.5, to: 8}}])",
                           canvas);
  const auto text = count->Get<Text>();
  count->Get<VORoviTextCount>()->Play();
  std::vector<std::string> shown;
  // 40 frames cover the 30 of the tween, so the last texts show its final value.
  for (int frame = 0; frame < 40; ++frame) {
    RunFrames();
    shown.push_back(text->text());
  }
  EXPECT_EQ(shown.front(), "0");
  EXPECT_EQ(std::ranges::count(shown, "-0"), 0);
  EXPECT_EQ(shown.back(), "-8");
}

TEST_F(MotionTest, CountsAndTintsFollowTheirCurves) {
  const auto canvas = Spawn("canvas: 0");
  const auto count = Spawn(R"(
    text: none
    components: [{VORoviTextCount: {text: ., duration: 1, to: 12500, animationCurve: [[0, 0], [0.5, 1.5], [1, 1]]}}])",
                           canvas);
  const auto text = count->Get<Text>();
  count->Get<VORoviTextCount>()->Play();
  std::vector<std::string> shown;
  for (int frame = 0; frame < 66; ++frame) {
    RunFrames();
    shown.push_back(text->text());
  }
  // Frame 10 is 1/6 of a second in, where the curve is at 0.5: half of 12,500. At frame 20 it
  // reaches 1, and from there the count may not rise above its end.
  EXPECT_EQ(shown[9], "6,250");
  // Held at the end while the curve overshoots it.
  EXPECT_EQ(std::count(shown.begin() + 19, shown.end(), "12.5K"), 66 - 19);

  const auto tint = Spawn(R"(
    image: {}
    components: [{VORoviColor: {graphic: ., duration: 1, from: "#000000", to: "#FFFFFF", animationCurve: [[0, 0], [0.5, -1], [1, 1]]}}])",
                          canvas);
  tint->Get<VORoviColor>()->Play();
  // The curve is at -1 here, and 0 - 1 * (1 - 0) = -1: unlike the count, the colour is not held
  // within its range.
  RunSeconds(0.5f);
  EXPECT_LT(tint->Get<Image>()->color().r, -0.9f);
}

class SequenceTest : public MotionTest {
 protected:
  void SetUp() override {
    MotionTest::SetUp();
    // A starts first and B 0.2 seconds later. Each tween lasts 0.5 seconds, so they overlap.
    sequence = Spawn(R"(
      components: [{VORoviSequence: {animInfos: [{anims: [./A:VORoviFloat], waitForSeconds: 0.2}, {anims: [./B:VORoviFloat]}]}}]
      children: [{each: [A, B], name: $(it), components: [{VORoviFloat: {duration: 0.5, to: 1}}]}])")
                   ->Get<VORoviSequence>();
    for (const char* name : {"A", "B"}) {
      Tween(name)->EventAnimationCallBack.Add(this, [this, name](float value) {
        // Only the end values 0 and 1 are traced, which leaves out the many steps between them.
        if (value == 0.f || value == 1.f) trace += fmt::format("{}{} ", name, value);
      });
    }
    TakeTrace();
  }
  Ref<VORoviFloat> Tween(std::string_view name) { return sequence->object()->FindChild(name)->Get<VORoviFloat>(); }

  Ref<VORoviSequence> sequence;
};

TEST_F(SequenceTest, StepsStartInTurnAndTheEndComesAfterTheLastWait) {
  sequence->Play(Mark("done "));
  EXPECT_EQ(TakeTrace(), "A0 ");
  // B's step has no wait of its own, so the sequence is done as soon as B starts, while both
  // tweens are still moving.
  RunSeconds(0.2f);
  EXPECT_EQ(TakeTrace(), "B0 done ");
  RunSeconds(1.f);
  EXPECT_EQ(TakeTrace(), "A1 A1 B1 B1 ");  // The last frame's value, then the end.

  // Backwards, B starts first and A follows after the same 0.2 seconds, both from 1.
  sequence->InversePlay(Mark("back "));
  EXPECT_EQ(TakeTrace(), "B1 ");
  RunSeconds(0.2f);
  EXPECT_EQ(TakeTrace(), "A1 back ");
}

TEST_F(SequenceTest, ANewPlayReplacesTheRunningOne) {
  sequence->Play(Mark("first "));
  // A starts over, hence A0 twice, and the first callback is lost with the play it belonged to.
  sequence->Play(Mark("second "));
  RunSeconds(1.f);
  EXPECT_EQ(trace, "A0 A0 B0 second A1 A1 B1 B1 ");
}

TEST_F(SequenceTest, SettingTheEndsStopsEachTweenButNotTheSequence) {
  sequence->Play(Mark("done"));
  RunFrames(3);
  TakeTrace();
  // Both tweens jump to their end and stop, but the sequence is still waiting out its 0.2 seconds.
  // It then starts B from 0 as planned and reports its end.
  sequence->SetToEnd();
  EXPECT_FALSE(Tween("A")->IsPlaying());
  EXPECT_EQ(TakeTrace(), "A1 B1 ");
  RunSeconds(0.2f);
  EXPECT_EQ(TakeTrace(), "B0 done");
}

TEST_F(SequenceTest, WithoutWaitsItEndsInsideTheCall) {
  // One step with both tweens and no wait: they start together, and the callback comes before Play
  // returns.
  sequence->SetAnimInfos({{{Tween("A"), Tween("B")}, 0.f}});
  sequence->Play(Mark("done"));
  EXPECT_EQ(trace, "A0 B0 done");
}

class ArcTest : public MotionTest {
 protected:
  void SetUp() override {
    MotionTest::SetUp();
    // An arc 400 wide and 200 high, centred on the origin of a screen canvas.
    arc = Spawn(R"(
      canvas: 0
      children:
        - name: Arc
          rect: {size: [400, 200]}
          components:
            - MultiplyRewardArc:
                arcBound: .
                arrowImg: ./Arrow
                runSpeed: 0.5
                segments: [{weight: 1, multiplier: 2}, {weight: 2, multiplier: 3}, {weight: 1, multiplier: 2}]
          children: [{name: Arrow, image: {}}])")
              ->FindChild("Arc")
              ->Get<MultiplyRewardArc>();
    // Lets a frame pass so that the layout is in place before positions are read.
    RunFrames();
  }
  // Measured from the arc's own position, so the checks do not depend on where the canvas puts it.
  Vec3 Arrow() const { return arc->object()->FindChild("Arrow")->Position() - arc->object()->Position(); }

  Ref<MultiplyRewardArc> arc;
};

TEST_F(ArcTest, ThePointerSwingsAlongTheArcAndPicksTheZoneUnderIt) {
  // Each step moves the phase before it draws: one frame of travel is 1.7 pixels here.
  constexpr float kStep = 2.f;
  // Before the first run no zone is picked and the multiplier is a neutral 1.
  EXPECT_EQ(arc->MultiplierResult(), 1.f);
  arc->StartRun();
  // The first corner is where the swing starts; the far end mirrors it in x at the same height.
  const auto corners = arc->object()->Get<UiRect>()->WorldCorners();
  const Vec3 start = corners[0] - arc->object()->Position();
  EXPECT_NEAR(Arrow().x, start.x, kStep);
  EXPECT_EQ(arc->MultiplierResult(), 2.f);
  // At a speed of 0.5 a pass takes 2 seconds. Halfway along, the phase 0.5 lies in the middle
  // zone, which spans 0.25 to 0.75 of the total weight 4.
  RunSeconds(1.f);  // Half way along one pass: the top of the arc, half the rectangle's height up.
  EXPECT_NEAR(Arrow().x, 0.f, kStep);
  EXPECT_NEAR(Arrow().y, 0.f, kStep);
  EXPECT_EQ(arc->MultiplierResult(), 3.f);
  EXPECT_NEAR(arc->object()->FindChild("Arrow")->Up().y, 1.f, 1e-3f);
  RunSeconds(1.f);
  EXPECT_NEAR(Arrow().x, -start.x, kStep);
  EXPECT_NEAR(Arrow().y, start.y, kStep);
  EXPECT_EQ(arc->MultiplierResult(), 2.f);
  RunSeconds(1.f);  // On the way back.
  EXPECT_NEAR(Arrow().x, 0.f, kStep);
  // Stopping keeps both the pointer and the result where they are, so the reward can be read
  // afterwards.
  arc->StopRun();
  EXPECT_FALSE(arc->IsSwinging());
  const float result = arc->MultiplierResult();
  const Vec3 frozen = Arrow();
  RunSeconds(0.5f);
  EXPECT_EQ(arc->MultiplierResult(), result);
  EXPECT_EQ(Arrow(), frozen);
}

TEST_F(ArcTest, ZoneBoundariesBelongToTheLeftAndNoWeightPicksNothing) {
  // The weights 1, 2, 1 put the boundaries at 0.25 and 0.75. A boundary counts for the zone before
  // it: 0.25 still gives 2 and 0.26 gives 3. A value below 0 falls into the first zone.
  for (const auto& [a, multiplier] : std::vector<std::pair<float, float>>{
           {0.f, 2.f}, {0.25f, 2.f}, {0.26f, 3.f}, {0.75f, 3.f}, {0.76f, 2.f}, {1.f, 2.f}, {-0.5f, 2.f}}) {
    EXPECT_EQ(arc->ZoneAt(a), multiplier) << a;
  }
  // Past the last zone there is no result at all, unlike below the first.
  EXPECT_EQ(arc->ZoneAt(1.5f), std::nullopt);
  // Zones without any weight cover nothing, so even the middle picks none.
  arc->SetSegments({{0.f, 5.f}});
  EXPECT_EQ(arc->ZoneAt(0.5f), std::nullopt);
  // Beyond the ends of the curve the pointer stays at the nearest end.
  EXPECT_EQ(MultiplyRewardArc::GetBezierPos(kZero, kUp, kRight, 1.5f), kRight);
}

}  // namespace
}  // namespace qz
