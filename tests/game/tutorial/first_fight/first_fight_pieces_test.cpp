/*
 * Spawns small scenes from YAML around three tutorial components and changes what each one
 * watches: the knob's position, a saved flag or a game event. Frames are run after a change
 * wherever the component needs them to react, and the scene is then checked for what was hidden,
 * blocked or removed.
 */
#include "game/tutorial/first_fight/first_fight_pieces.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/home/home_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

/// The stick's knob and the hand that teaches it.
class FirstMoveHand : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = Spawn(R"(
      canvas: 0
      rect: fill
      children:
        - {name: Knob, rect: {size: 100}}
        - {name: Hand, rect: {size: 100}}
        - name: Lesson
          components: [{FTUEPlayerFirstMove: {cursor: ../Knob:UiRect, handFTUE: ../Hand}}]
    )");
    // Lets the lesson start before a test moves the knob.
    RunFrames();
  }
  Ref<SceneObject> root;
};

TEST_F(FirstMoveHand, OnlyASidewaysMoveOfTheKnobTakesTheHandAway) {
  const auto knob = UiRect::Of(root->FindChild("Knob"));
  knob->SetAnchoredPosition({0.f, 40.f});
  RunFrames(2);
  EXPECT_TRUE(root->FindChild("Hand")->IsActiveSelf()) << "straight up leaves it";
  // Three units to the left are enough, at the same height as before.
  knob->SetAnchoredPosition({-3.f, 40.f});
  RunFrames();
  EXPECT_FALSE(root->FindChild("Hand")->IsActiveSelf());
  // The way back from -3 to 0 is itself a sideways move, yet the hand that the test has shown
  // again stays.
  knob->SetAnchoredPosition({0.f, 0.f});
  root->FindChild("Hand")->SetActive(true);
  RunFrames();
  EXPECT_TRUE(root->FindChild("Hand")->IsActiveSelf()) << "it hides the hand once";
}

/// The main screen's background of the first equip, under a director whose first-equip step is not done.
class EquipBackground : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Both files are written before the spawn, because the scene refers to them by name. The flag
    // is given no value, which stands for a first equip not yet done.
    WriteContent("templates/test/blocker.yaml", "{name: Blocker, canvas: 0, rect: fill, image: {color: 141B34C0}}");
    WriteContent("data/test/equip.yaml", "{is: PPrefBoolVariable, m_Key: test_equip}");
    root = Spawn(R"(
      canvas: 0
      rect: fill
      children:
        - {name: Lessons, components: [{FTUEMainScene: {_darkenBackgroundPrefab: test/blocker, FTUE_Equip: test/equip}}]}
        - name: Background
          rect: fill
          image: {color: 00000080, blocks: false}
          components: [{FTUEBackground: {bg: .:Image}}]
    )");
    background = root->FindChild("Background");
    // Starts disabled, and not blocking in the YAML above, so the component itself must turn on
    // both.
    background->Get<Image>()->SetEnabled(false);
    RunFrames();
  }
  Ref<SceneObject> root, background;
};

TEST_F(EquipBackground, StopsTouchesUntilTheFirstEquipThenGoesAtTheNextBuildPress) {
  ASSERT_TRUE(background);
  EXPECT_TRUE(background->Get<Image>()->IsEnabled());
  // The same press is sent twice. Before the flag is set it leaves the background blocking, and
  // afterwards it removes it.
  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonCharacter);
  EXPECT_TRUE(background->Get<Image>()->blocks());
  Content::Load<PPrefBoolVariable>("test/equip")->SetValue(true);
  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonCharacter);
  RunFrames();
  EXPECT_FALSE(root->FindChild("Background"));
}

// The active-skill lesson's marker carries nothing and does nothing: a fight's object holding it runs unchanged.
TEST_F(FirstMoveHand, TheActiveSkillMarkerChangesNothing) {
  // The child is there to show that the marker leaves the tree below it alone.
  const Ref<SceneObject> marked = Spawn("{name: Marked, children: [{name: Child}], components: [FTUEActiveSkill]}");
  RunFrames(3);
  ASSERT_TRUE(marked->Get<FTUEActiveSkill>());
  EXPECT_TRUE(marked->IsActive());
  EXPECT_EQ(marked->ChildCount(), 1);
}

}  // namespace
}  // namespace qz
