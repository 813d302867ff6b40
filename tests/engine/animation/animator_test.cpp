/*
 * Tests the animator through small graphs written as YAML. The fixture writes one clip file and
 * one graph, then spawns an object with an animator, a witness and an arm to be moved. Tests drive
 * the animator by parameters or by `Play`, let frames pass, and compare the arm's pose, the
 * current state and the witness's text. That text keeps the order of events, so one comparison
 * also shows what was called twice or not at all. The last tests use content of their own.
 */
#include "engine/animation/animator.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/content.h"
#include "engine/core/reflection/describe.h"
#include "engine/core/time.h"
#include "engine/ui/graphics/image.h"
#include "support/engine_test.h"

namespace engine {

/// Writes down what an animator tells it.
class AnimationWitness : public AnimatorBehaviour {
 public:
  void Note(std::string text) { heard += text + " "; }
  // Destroys the object at once, while the animator is still calling its events.
  void Vanish() { DestroyNow(object()); }

  std::string heard;

 private:
  ENGINE_TYPE(AnimationWitness, AnimatorBehaviour);
  void OnStateEnter(const AnimatorStateInfo& info) override { Note("+" + info.name); }
  void OnStateExit(const AnimatorStateInfo& info) override { Note("-" + info.name); }
};

ENGINE_DESCRIBE(AnimationWitness) {
  ACTION(Note);
  ACTION(Vanish);
}

namespace {

class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The wave's events stand with the later one first, so the expected "start end" also shows
    // that they are called by time and not by place in the file.
    WriteContent("animations/test.yaml", R"(
assets:
  wave:
    tracks:
      - {at: Arm, set: position, keys: {0: [0, 0, 0], 1: [10, 0, 0]}, ease: Linear}
      - {at: Arm, set: rotation, keys: {0: 0, 1: [0, 360, 0]}, ease: Linear}
      - {at: Arm, set: VirtualCamera.fieldOfView, keys: {0: 20, 1: 40}, ease: Linear}
      - {at: Arm/Lamp, set: active, keys: {0: true, 0.75: false}}
    events:
      - {time: 1, call: AnimationWitness.Note, with: end}
      - {time: 0, call: AnimationWitness.Note, with: start}
  beat: {loop: true, length: 0.5, events: [{time: 0.25, call: AnimationWitness.Note, with: beat}]}
  vanish: {events: [{time: 0.1, call: AnimationWitness.Vanish}, {time: 0.1, call: AnimationWitness.Note, with: late}]}
)");
    WriteContent("animators/test.yaml", R"(
parameters: {Go: Trigger, Arena: Int, Beating: Bool, Pace: Float}
fade: 0.2
states:
  Rest: {}
  Wave: {clip: test/wave, next: Rest}
  Paced: {clip: test/wave, speedParameter: Pace}
  Beat: test/beat
  Vanish: test/vanish
transitions:
  - {to: Wave, when: [Go, Arena == 2], fade: 0}
  - {to: Beat, when: [Beating]}
  - {from: Beat, to: Rest, when: [not Beating], after: 2}
)");
    // The witness is bound to Wave, so entering Rest leaves no trace in its text. The arm rests at
    // y = 5 while the wave keys y = 0, which makes the way back visible.
    const Ref<SceneObject> root = Spawn(R"(
components: [{Animator: test}, {AnimationWitness: {state: Wave}}]
children:
  - {name: Arm, position: [0, 5, 0], components: [VirtualCamera], children: [{name: Lamp}]}
)");
    animator = root->Get<Animator>();
    witness = root->Get<AnimationWitness>();
    arm = root->FindChild("Arm");
  }

  Ref<Animator> animator;
  Ref<AnimationWitness> witness;
  Ref<SceneObject> arm;
};

TEST_F(AnimatorTest, AClipKeysPosesFieldsAndActivationThenGivesThemBack) {
  animator->Play("Wave");
  // Thirty frames are half a second, hence half of each linear track: 5 of 10 units, 180 of 360
  // degrees, 30 between 20 and 40.
  RunFrames(30);
  EXPECT_NEAR(arm->LocalPosition().x, 5.f, 0.01f);
  EXPECT_NEAR(arm->LocalEuler().y, 180.f, 0.5f) << "a keyed full turn is not cut short";
  EXPECT_NEAR(arm->Get<VirtualCamera>()->fieldOfView, 30.f, 0.1f);
  EXPECT_TRUE(arm->Child(0)->IsActive());
  // Frame 50 is at about 0.83 s, past the key at 0.75 that turns the lamp off.
  RunFrames(20);
  EXPECT_FALSE(arm->Child(0)->IsActive());

  // Frame 67 is about 7 frames after the clip's end, in a fade of 0.2 s or 12 frames, so y is on
  // its way from 0 back to 5.
  RunFrames(17);
  EXPECT_EQ(animator->CurrentState().name, "Rest");
  EXPECT_GT(arm->LocalPosition().y, 1.f) << "half way through the fade";
  EXPECT_LT(arm->LocalPosition().y, 4.f);
  RunFrames(20);
  EXPECT_EQ(arm->LocalPosition(), Vec3(0, 5, 0));
  EXPECT_TRUE(arm->Child(0)->IsActive());
  EXPECT_EQ(witness->heard, "+Wave start end -Wave ");

  arm->SetLocalPosition(kOne);
  RunFrames();
  EXPECT_EQ(arm->LocalPosition(), kOne) << "what no clip keys is free again";
}

TEST_F(AnimatorTest, ATriggerWaitsForItsOtherConditionsAndIsUsedUpOnce) {
  // The graph declares no such trigger; setting it must neither fail nor lead anywhere.
  animator->SetTrigger("Unheard");
  animator->SetTrigger("Go");
  RunFrames(5);
  EXPECT_EQ(animator->CurrentState().name, "Rest");
  animator->SetInt("Arena", 2);
  RunFrames(5);
  // Arena stays 2 over these frames, so a trigger that was not used up would enter Wave again and
  // lengthen the text.
  EXPECT_EQ(witness->heard, "+Wave start ");

  animator->SetTrigger("Go");
  // Takes the trigger back before a frame can see it. Only the next one counts, and it restarts
  // Wave from within, as that transition names no state to leave from.
  animator->ResetAllTriggers();
  RunFrames();
  animator->SetTrigger("Go");
  RunFrames(5);
  EXPECT_EQ(witness->heard, "+Wave start -Wave +Wave start ");
}

TEST_F(AnimatorTest, ALoopCallsItsEventsEachLapAndLeavesNoSoonerThanAllowed) {
  animator->SetBool("Beating", true);
  RunSeconds(0.4f);
  animator->SetBool("Beating", false);
  RunSeconds(0.5f);
  EXPECT_EQ(animator->CurrentState().name, "Beat");
  RunSeconds(1.f);
  EXPECT_EQ(animator->CurrentState().name, "Rest");
  EXPECT_EQ(witness->heard, "beat beat ");
}

TEST_F(AnimatorTest, AStateEnteredByHandLeavesByItsOwnWaysWithTheSameParameters) {
  RunFrames(5);  // In Rest, nothing leads anywhere.
  // Beating was never set, so the condition to leave holds from the start and only the two laps
  // keep the state.
  animator->Play("Beat");
  RunSeconds(1.f);
  EXPECT_EQ(animator->CurrentState().name, "Beat");
  RunSeconds(1.5f);
  EXPECT_EQ(animator->CurrentState().name, "Rest");
}

TEST_F(AnimatorTest, SpeedsMultiplyAndOnlyTheUnscaledClockRunsInAPause) {
  animator->speed = 0.5f;
  animator->SetFloat("Pace", 3.f);
  // The speeds give 0.5 * 3 = 1.5, so 20 frames, a third of a second, cover half of the one-second
  // clip.
  animator->Play("Paced");
  Time::SetScale(0.f);
  RunFrames(20);
  EXPECT_EQ(animator->CurrentState().progress, 0.f);
  animator->clock = AnimatorClock::Unscaled;
  RunFrames(20);
  EXPECT_NEAR(animator->CurrentState().progress, 0.5f, 0.001f);
}

TEST_F(AnimatorTest, DisablingHoldsTheStateAndDeactivatingForgetsIt) {
  animator->Play("Wave");
  RunFrames(6);
  animator->SetEnabled(false);
  RunFrames(30);
  animator->SetEnabled(true);
  RunFrames(6);
  // Six frames before the pause and six after make 0.2 s, so x is 2; the 30 disabled frames add
  // nothing.
  EXPECT_NEAR(arm->LocalPosition().x, 2.f, 0.01f);
  animator->object()->SetActive(false);
  animator->object()->SetActive(true);
  RunFrames();
  EXPECT_EQ(animator->CurrentState().name, "Rest");
}

TEST_F(AnimatorTest, MovesAndColoursTheInterface) {
  // This graph stands inside the component instead of in a file, and its tracks name no `at`, so
  // they act on the animator's own object.
  const Ref<Image> card = Spawn(R"(
canvas: 0
children:
  - image: {color: "#000000"}
    components:
      - Animator:
          graph:
            states:
              Slide:
                clip:
                  tracks:
                    - {set: position, keys: {0: 0, 0.2: [300, 0, 0]}}
                    - {set: Image.color, keys: {0: "#000000", 0.2: "#FF0000"}}
)")
                              ->GetInChildren<Image>();
  // Asks for the mesh while the card is still black, so the last check needs the keyed colour to
  // show in a mesh requested before.
  card->MeshAt(1.f);
  RunSeconds(0.3f);
  EXPECT_EQ(card->rect()->anchoredPosition(), Vec2(300, 0));
  EXPECT_EQ(card->MeshAt(1.f).quads()[0][0].color, kRed);
}

// Vanish and a Note share the time 0.1, so the animator has another event due when its object
// goes.
TEST_F(AnimatorTest, AnEventMayDestroyItsAnimator) {
  animator->Play("Vanish");
  RunSeconds(0.5f);
  EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, MistakesAreReportedWithTheirPlace) {
  // Each pair holds a faulty graph and a piece of the message it must cause.
  const std::pair<std::string, std::string> cases[] = {
      {"states: {Idle: {next: Idel}}", "did you mean 'Idle'"},
      {"{states: {A: {}}, transitions: [{to: A, when: [Nothing]}]}", "unknown parameter 'Nothing'"},
      {"{states: {A: {}}, transitions: [{to: A, when: [a >= 1]}]}", "expected 'Name'"},
      {"states: {A: {clip: {tracks: [{set: postion, keys: {0: 1}}]}}}", "did you mean 'position'"},
      {"states: {A: {clip: {tracks: [{set: VirtualCamera.follow, keys: {0: 1}}]}}}", "can be keyed"},
      {"states: {A: {clip: {tracks: [{set: scale, keys: {}}]}}}", "at least one key"},
      {"states: {A: {clip: {events: [{time: 0, call: Animator.Fly}]}}}", "no action 'Fly'"},
  };
  int number = 0;
  for (const auto& [text, complaint] : cases) {
    const std::string name = fmt::format("broken{}", ++number);
    WriteContent("animators/" + name + ".yaml", text);
    try {
      Content::Load<AnimatorGraph>(name);
      ADD_FAILURE() << "accepted " << text;
    } catch (const DataError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(complaint), std::string::npos) << message;
      EXPECT_NE(message.find(name + ".yaml:1"), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace engine
