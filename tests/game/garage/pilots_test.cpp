/*
 * Follows pilots from the match room to their states, moods, faces and cameras. The fixture writes
 * a small roster and a plain pilot template, and a room spawned on them seats its pilots when the
 * match start event is raised. Other tests spawn a single pilot, set its state or emotion and let
 * time run before they look at the panel, the blend weights or the view. Several checks depend on
 * how much time has passed since the last change, so the lengths of the runs belong to what is
 * tested.
 */
#include "engine/animation/animator.h"
#include "engine/render/mesh.h"
#include "engine/tween/playback.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/garage/pilots/character_room_pvp.h"
#include "game/garage/pilots/character_so.h"
#include "game/garage/pilots/character_system.h"
#include "game/home/mode_variable.h"
#include "game/match/match_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// Of the opponent seats, seat1 has no initial pilot, seat2 starts with bo and seat3 with ada. Both
// pilots are built from the same template, so what sets the seats apart is whether they are filled
// and have a view.
constexpr std::string_view kRoster = R"(
assets:
  mode: {is: ModeVariable, m_Key: Mode}
  keys:
    is: CharacterAnimationKeySO
    m_CharacterAnimationKey: {Idle: idle, Control: control, Panic: panic, Excited: excited, Victory: victory, Defeat: defeat}
  ada: {is: CharacterSO, m_guid: ada, m_ItemModules: {SceneObjectModelTemplateItemModule: {m_ModelTemplate: pilot}}}
  bo: {is: CharacterSO, m_guid: bo, m_ItemModules: {SceneObjectModelTemplateItemModule: {m_ModelTemplate: pilot}}}
  chosen: {is: PPrefCharacterSOVariable, m_Key: Pilot, m_InitialValue: ./ada, m_ItemSOList: ./roster}
  seat1: {is: PPrefCharacterSOVariable, m_Key: Seat1, m_ItemSOList: ./roster}
  seat2: {is: PPrefCharacterSOVariable, m_Key: Seat2, m_InitialValue: ./bo, m_ItemSOList: ./roster}
  seat3: {is: PPrefCharacterSOVariable, m_Key: Seat3, m_InitialValue: ./ada, m_ItemSOList: ./roster}
  roster:
    is: CharacterManagerSO
    m_InitialValue: [./ada, ./bo]
    m_CurrentMode: ./mode
    m_PlayerCharacterSO: ./chosen
    m_OpponentCharacterSOs: [./seat1, ./seat2, ./seat3]
)";

constexpr std::string_view kPilot = R"(
name: Pilot
components:
  - Animator
  - CharacterSystem: {m_Animator: ., m_AnimationKeySO: roster/keys, m_Controller: ./Panel, m_ScaleController: 1}
children: [{name: Panel}]
)";

class Pilots : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteContent("data/roster.yaml", kRoster);
    WriteContent("templates/pilot.yaml", kPilot);
  }
  // Offers two opponent views to the roster's three seats. Seats and views are paired by position,
  // so the third seat has none.
  Ref<CharacterRoomPVP> SpawnRoom() {
    return Spawn(R"(
      components:
        - CharacterRoomPVP:
            m_PlayerSpawnPoint: ./Seat
            m_PlayerCharacterInfo: ./You:CharacterInfo
            m_OpponentCharacterInfos: [./Them1:CharacterInfo, ./Them2:CharacterInfo]
            m_CharacterManagerSO: roster/roster
      children:
        - {name: Seat}
        - {name: You, components: [Camera, {CharacterInfo: {m_RenderCamera: .}}]}
        - {name: Them1, components: [Camera, {CharacterInfo: {m_RenderCamera: .}}]}
        - {name: Them2, components: [Camera, {CharacterInfo: {m_RenderCamera: .}}]})")
        ->Get<CharacterRoomPVP>();
  }
};

TEST_F(Pilots, AMatchSeatsEveryPilotThatHasASeatAndAViewAndPassesOverTheRest) {
  struct Case {
    Mode mode;
    size_t opponents;  // Seat 1 is empty; seat 3 has no view.
  };
  // In Battle, seat 1 drops out for want of a pilot and seat 3 for want of a view, which leaves
  // one opponent. In Normal no opponent is seated, though the roster is the same.
  for (const Case& each : {Case{Mode::Battle, 1}, Case{Mode::Normal, 0}}) {
    Content::Load<ModeVariable>("roster/mode")->SetGameMode(each.mode);
    const auto room = SpawnRoom();
    GameEventHandler::Invoke(QZPvPEventCode::OnMatchStarted, nullptr);
    ASSERT_TRUE(room->CharacterPlayer());
    EXPECT_TRUE(room->CharacterPlayer()->IsPlayer());
    EXPECT_EQ(room->CharacterPlayer()->CurrentState(), CharacterState::Control);
    ASSERT_EQ(room->CharacterOpponents().size(), each.opponents) << EnumName(each.mode);
    for (const auto& pilot : room->CharacterOpponents()) {
      EXPECT_FALSE(pilot->IsPlayer());
      EXPECT_EQ(pilot->CurrentState(), CharacterState::Control);
      // The pilot from seat 2 stands under the second view, index 1. Passing over the empty first
      // seat does not move the later pilots up.
      EXPECT_TRUE(pilot->object()->IsUnder(room->OpponentCharacterInfos()[1]->object()));
    }
    // The match start is a global event, so a room left standing would still be there to hear it
    // in the next round.
    DestroyNow(room->object());
    RunFrames(1);
  }
}

TEST_F(Pilots, AStateSetsItsTriggerOnceAndAFinalStateHidesThePanelAtOnce) {
  const auto pilot = Spawn("use: pilot")->Get<CharacterSystem>();
  int changes = 0;
  pilot->m_OnChangeState.Add(pilot.get(), [&changes](CharacterState) { ++changes; });
  pilot->SetCurrentState(CharacterState::Control);
  // Setting the state the pilot is already in is no change: the listener is not called a second
  // time.
  pilot->SetCurrentState(CharacterState::Control);
  EXPECT_EQ(changes, 1);

  // This switch decides where a reaction ends: with it on, Panic falls back to Control; with it
  // off, Excited falls back to Idle.
  pilot->SetActivePVP(true);
  pilot->SetCurrentState(CharacterState::Panic);
  pilot->EndStateAnimation({CharacterState::Panic});
  EXPECT_EQ(pilot->CurrentState(), CharacterState::Control);
  pilot->SetActivePVP(false);
  pilot->SetCurrentState(CharacterState::Excited);
  pilot->EndStateAnimation({CharacterState::Excited});
  EXPECT_EQ(pilot->CurrentState(), CharacterState::Idle);
  pilot->SetCurrentState(CharacterState::Defeat);
  // The end of a reaction counts only while the pilot is still in one of the states passed in.
  // Here Excited ends after Defeat has taken over, as a late animation callback would.
  pilot->EndStateAnimation({CharacterState::Excited});
  EXPECT_EQ(pilot->CurrentState(), CharacterState::Defeat) << "a reaction cut short leaves the new state be";

  pilot->SetCurrentState(CharacterState::Victory);
  EXPECT_EQ(pilot->CurrentEmotionState(), CharacterEmotions::Surprise);
  // A single frame passes before the exact comparison with zero, so a panel that shrank over many
  // frames would fail.
  RunFrames(1);
  EXPECT_EQ(pilot->Controller()->LocalScale(), Vec3(0.f));
}

// The shipped pilot: its end-of-match states carry their moods, and a behaviour without one tells of nothing.
TEST_F(Pilots, TheStatesOfAMatchsEndTellOfTheirMoodsAsTheyBegin) {
  const auto object = Spawn("use: pilots/pilot");
  const Ref<EmotionBehaviorBase> quiet = object->Add<EmotionBehaviorBase>();
  // Shares the Victory state with the shipped behaviour but is given no emotion, so it should
  // start without telling anyone.
  quiet->state = "Victory";
  std::vector<CharacterEmotions> told;
  // Listens to the quiet behaviour as well. If it did report, told would hold a second entry and
  // the comparison would fail.
  for (const Ref<EmotionBehaviorBase>& behaviour : object->GetAll<EmotionBehaviorBase>()) {
    behaviour->OnStartEmotions.Add(
        object.get(), [&told](const EmotionBehaviorInfo& info) { told.push_back(info.characterEmotions); });
  }
  object->Get<CharacterSystem>()->SetCurrentState(CharacterState::Victory);
  // Gives the animator time to pass into the Victory state.
  RunSeconds(0.5f);
  EXPECT_EQ(told, std::vector{CharacterEmotions::Surprise});
}

// The shipped face: anger, sadness, happiness, surprise and blink are shapes 0 to 4; expressions take 0.25 s.
TEST_F(Pilots, ANewExpressionWaitsForTheLitOnesToGoOutQuicklyButCalmingDownTakesItsTime) {
  const Ref<Mesh> face = Spawn("use: pilots/ace")->FindChild("Figure")->Get<Mesh>();
  const Ref<CharacterSystem> pilot = face->object()->Parent()->Get<CharacterSystem>();
  // Lights the anger directly on the mesh, without SetEmotion, so the pilot has to find out from
  // the weights which shapes are lit.
  face->SetBlendWeight(0, 100.f);
  pilot->SetEmotion(CharacterEmotions::Surprise);
  RunSeconds(0.05f);
  // Going out for a new expression takes about 0.1 s, so after 0.05 s the weight is near 50. The
  // margin of 15 allows for whole frames.
  EXPECT_NEAR(face->BlendWeight(0), 50.f, 15.f);
  EXPECT_EQ(face->BlendWeight(3), 0.f) << "surprise waits for the anger to go";
  RunSeconds(0.1f);
  EXPECT_EQ(face->BlendWeight(0), 0.f);
  EXPECT_GT(face->BlendWeight(3), 0.f);
  // Now 0.4 s have passed since the call: about 0.1 s for the anger to go and 0.25 s for the
  // surprise to come, 0.35 s together.
  RunSeconds(0.25f);
  EXPECT_FLOAT_EQ(face->BlendWeight(3), 100.f);

  face->SetBlendWeight(1, 100.f);  // sadness too: two lit
  pilot->SetEmotion(CharacterEmotions::None);
  // With no new expression waiting, each shape takes the full 0.25 s, one after the other. At 0.3
  // s the sadness is out and the surprise has been fading for about 0.05 s.
  RunSeconds(0.3f);
  EXPECT_EQ(face->BlendWeight(1), 0.f) << "the first in the table's order goes out first";
  EXPECT_GT(face->BlendWeight(3), 0.f);
  // At 0.55 s both fades are over, as they need 2 x 0.25 = 0.5 s.
  RunSeconds(0.25f);
  EXPECT_EQ(face->BlendWeight(3), 0.f);
  for (int shape : {0, 2}) EXPECT_EQ(face->BlendWeight(shape), 0.f);
}

// The rival's camera stands on the other side of the face from the player's, whose turn it borrows; each must still
// end up facing the head it films.
TEST_F(Pilots, EachPilotViewEndsFacingTheHeadItFilms) {
  // Both views stand 1.4 in front of the head, turned 15 degrees to either side of straight back.
  // From x = -0.6 the head lies about 23 degrees off, so the rival's camera would miss it by some
  // 8 degrees if it just kept the rotation of its point.
  WriteContent("templates/faced_pilot.yaml", R"(
name: FacedPilot
components:
  - Animator
  - CharacterSystem: {m_Animator: ., m_AnimationKeySO: roster/keys, m_Controller: ./Panel, m_HeadCharacter: ./Head,
                      m_PlayerHeadPointCamera: ./PlayerView, m_OpponentHeadPointCamera: ./OpponentView}
children:
  - {name: Panel}
  - {name: Head, position: [0, 1.5, 0]}
  - {name: PlayerView, position: [0.35, 1.62, 1.4], rotation: [4, 195, 0]}
  - {name: OpponentView, position: [-0.6, 1.62, 1.4], rotation: [4, 165, 0]})");
  for (const bool isPlayer : {true, false}) {
    const Ref<SceneObject> view = Spawn("components: [Camera, {CharacterInfo: {m_RenderCamera: .}}]");
    const Ref<CharacterSystem> pilot = Spawn("use: faced_pilot")->Get<CharacterSystem>();
    // Has to come before the view is given the pilot, because it decides which of the two head
    // points the camera goes to.
    pilot->SetIsPlayer(isPlayer);
    view->Get<CharacterInfo>()->SetCharacterSystem(pilot, nullptr);
    RunSeconds(0.5f);
    const Vec3 toHead = Normalized(pilot->HeadCharacter()->Position() - view->Position());
    // A dot product of 0.999 allows about 2.6 degrees of error; the 8 degrees of the rival's own
    // point would give about 0.99 and fail.
    EXPECT_GT(Dot(view->Forward(), toHead), 0.999f) << (isPlayer ? "player" : "rival");
    const Ref<SceneObject> point = isPlayer ? pilot->PlayerHeadPointCamera() : pilot->OpponentHeadPointCamera();
    EXPECT_LT(Length(view->Position() - point->Position()), 0.01f);
    EXPECT_LE(engine::tween::Playback::OfTarget(view->handle()).size(), 1u) << "each follow replaces the last";
    DestroyNow(view);
    DestroyNow(pilot->object());
  }
}

}  // namespace
}  // namespace qz
