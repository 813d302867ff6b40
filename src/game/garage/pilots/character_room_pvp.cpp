/*
 * Runs the room where pilots are filmed: CharacterInfo renders one pilot into a texture with a
 * camera that follows the head, and CharacterRoomPVP spawns the pilots, seats each in a view and
 * notes which player belongs to which view. Match events fill that record, and ViewOf answers from
 * it. Each build event's parameters are also stored, because the end-of-match preview replays them
 * before it switches to the room's own camera and puts up the showpiece.
 */
#include "game/garage/pilots/character_room_pvp.h"

#include "engine/camera/camera_director.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/texture/render_texture.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/garage/pilots/character_so.h"
#include "game/garage/pilots/character_system.h"
#include "game/home/mode_variable.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/progression/identity/player_info.h"

namespace qz {

ENGINE_DESCRIBE(CharacterInfo) {
  FIELD(m_SmoothTimeCamera);
  REQUIRED(m_RenderCamera);
}
// The code below tests the optional fields for null or empty before use. m_PlayerSpawnPoint and
// m_CharacterManagerSO are read directly in places, hence REQUIRED.
ENGINE_DESCRIBE(CharacterRoomPVP) {
  FIELD(m_IsFTUE);
  REQUIRED(m_PlayerSpawnPoint);
  FIELD(m_PointEndCameraSingle);
  FIELD(m_VirtualCamera);
  REQUIRED(m_PlayerCharacterInfo);
  FIELD(m_OpponentCharacterInfos);
  FIELD(m_PlayerInfoVariable);
  FIELD(m_OpponentInfoVariable);
  REQUIRED(m_CharacterManagerSO);
  FIELD(m_TimeWaitCharacter);
  FIELD(m_FinalViewShowpiece);
  FIELD(m_DisplayRobot);
}

// Starts at the largest size, so there is a texture to render into even if FitTexture is never
// called.
void CharacterInfo::OnCreate() {
  m_RenderTexture = RenderTexture::Create(kLargestSide, kLargestSide);
  m_RenderCamera->target = m_RenderTexture;
}

// Makes the texture a square as wide as the longer shown side, rounded up. For 180.4 by 120 pixels
// the side is 181, provided kLargestSide allows it; 10 by 8 is raised to 16. The old texture is
// destroyed when the size changes, so callers must fetch RenderTexture() again afterwards.
void CharacterInfo::FitTexture(Vec2 shownPixels) {
  const float longest = std::max(shownPixels.x, shownPixels.y);
  // Zero or negative sizes leave the texture alone. Written as a negation, the test also catches a
  // NaN.
  if (!(longest > 0.f)) return;
  const int side = Clamp(CeilToInt(longest), 16, kLargestSide);
  // The texture is square, so comparing the width is enough, and repeated calls at one size cost
  // nothing.
  if (m_RenderTexture && m_RenderTexture->width() == side) return;
  if (m_RenderTexture) DestroyAsset(m_RenderTexture);
  m_RenderTexture = RenderTexture::Create(side, side);
  m_RenderCamera->target = m_RenderTexture;
}

void CharacterInfo::OnDestroy() {
  // The camera lets go of the texture before it is destroyed. The test allows for a camera that is
  // already gone.
  if (m_RenderCamera) m_RenderCamera->target = nullptr;
  if (m_RenderTexture) DestroyAsset(m_RenderTexture);
}

// Seats a pilot in this view and starts the camera following; until then both frame methods return
// at once.
void CharacterInfo::SetCharacterSystem(Ref<CharacterSystem> characterSystem, Ref<CharacterSO> characterSO) {
  m_CharacterSystem = std::move(characterSystem);
  m_CharacterSO = std::move(characterSO);
  m_IsCameraFollowingHead = true;
}

void CharacterInfo::OnFrame() {
  if (!m_IsCameraFollowingHead || !m_CharacterSystem) return;
  const Ref<SceneObject> camera = m_RenderCamera->object();
  const Ref<SceneObject> point = m_CharacterSystem->IsPlayer() ? m_CharacterSystem->PlayerHeadPointCamera()
                                                               : m_CharacterSystem->OpponentHeadPointCamera();
  // Each frame the camera goes the frame's share of the smoothing time towards the head point, all the way once the
  // frame is as long. Written out rather than as a tween made anew every frame, which cost as much as the pilot.
  const double seconds = Time::Delta(), smoothing = std::max(0.f, m_SmoothTimeCamera);
  // The small tolerance counts a frame just short of the smoothing time as arrived. It also covers
  // a smoothing time of zero, so the division below never has a zero divisor.
  const bool arrives = seconds + 1e-5 >= smoothing;
  // A frame of 0.02 s with a smoothing time of 0.1 s gives 0.2, a fifth of the distance that
  // remains. The share stays between 0 and 1, which the unclamped interpolations rely on.
  const float share = arrives ? 1.f : static_cast<float>(seconds / smoothing);
  // Facing the head, in the late frame, sets the whole turn; the turn towards the head point is for a pilot with none.
  const Ref<SceneObject> own = m_CharacterSystem->PlayerHeadPointCamera();
  if (own && !m_CharacterSystem->HeadCharacter()) {
    camera->SetRotation(SlerpUnclamped(camera->Rotation(), FromEuler(own->Euler()), share));
  }
  if (point) {
    const Vec3 goal = point->Position();
    // On arrival the goal is set directly, which avoids the rounding of an interpolation.
    camera->SetPosition(share == 1.f ? goal : LerpUnclamped(camera->Position(), goal, share));
  }
}

// Facing the head comes after the frame's turn towards the player's head point, or a rival's camera, which stands at
// the other side of the face, would look past it.
void CharacterInfo::OnLateFrame() {
  if (!m_IsCameraFollowingHead || !m_CharacterSystem) return;
  // Turning is left to this late step, so the camera aims from the position that OnFrame has
  // already given it.
  if (const Ref<SceneObject> head = m_CharacterSystem->HeadCharacter())
    m_RenderCamera->object()->LookAt(head->Position());
}

void CharacterRoomPVP::OnCreate() {
  OnStartCameraFinalMatch.Add(this, &CharacterRoomPVP::OnStartPreviewEndRound);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchStarted, this, &CharacterRoomPVP::OnMatchStarted);
  GameEventHandler::AddActionEvent(CharacterRoomEvent::OnStartMatch, this, &CharacterRoomPVP::OnStartCamera);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                   &CharacterRoomPVP::OnFinalRoundCompleted);
  GameEventHandler::AddActionEvent(CharacterRoomEvent::OnBuildRobotCharacterSinglePVP, this,
                                   &CharacterRoomPVP::OnBuildRobotCharacterSinglePVP);
  GameEventHandler::AddActionEvent(CharacterRoomEvent::OnBuildRobotCharacterBossPVP, this,
                                   &CharacterRoomPVP::OnBuildRobotCharacterBossPVP);
  GameEventHandler::AddActionEvent(CharacterRoomEvent::OnBuildRobotCharacterBattlePVP, this,
                                   &CharacterRoomPVP::OnBuildRobotCharacterBattlePVP);
}

// Keeps the result for OnStartPreviewEndRound, which picks the victory or defeat pose from it, so
// this event has to come first.
void CharacterRoomPVP::OnFinalRoundCompleted(const EventParams& parameters) {
  const std::shared_ptr<QZPvPMatch> match = QZPvPMatch::In(parameters);
  if (match) m_IsWinMatch = match->isVictory();
}

void CharacterRoomPVP::OnStart() {
  if (m_IsFTUE) InitCharacter();
}

Ref<CharacterSystem> CharacterRoomPVP::SpawnCharacter(const Ref<CharacterSO>& character,
                                                      const Ref<SceneObject>& holder) {
  if (!character || !holder) return nullptr;
  const Ref<SceneObject> model = character->GetModelTemplateAsSceneObject();
  // The template is checked before it is instantiated, so a model without a CharacterSystem leaves
  // no stray object in the scene.
  if (!model || !model->Get<CharacterSystem>()) return nullptr;
  const Ref<SceneObject> spawned = Instantiate(model, holder);
  spawned->SetLocalPosition(Vec3(0.f));
  return spawned->Get<CharacterSystem>();
}

void CharacterRoomPVP::Seat(const Ref<CharacterSystem>& pilot, const Ref<CharacterInfo>& view,
                            const Ref<CharacterSO>& character) {
  if (view) view->SetCharacterSystem(pilot, character);
}

// Spawns and seats the pilots for the current mode, taking Normal when no mode is set. The views
// are switched on first, and the pilots are put into Control only after all of them are seated.
void CharacterRoomPVP::InitCharacter() {
  const Mode mode = m_CharacterManagerSO->CurrentMode() ? m_CharacterManagerSO->CurrentMode()->value() : Mode::Normal;
  m_CharacterOpponents.clear();
  const auto playerVar = m_CharacterManagerSO->PlayerCharacterSO();
  const Ref<CharacterSO> player = playerVar ? playerVar->value().As<CharacterSO>() : nullptr;
  // Empty seats stay in the list as null, so that an index means the same seat here and in
  // m_OpponentCharacterInfos.
  std::vector<Ref<CharacterSO>> opponents;
  for (const auto& seat : m_CharacterManagerSO->OpponentCharacterSOs())
    opponents.push_back(seat ? seat->value().As<CharacterSO>() : nullptr);
  OnEnableInfoFollowingMode(m_IsFTUE ? -1 : static_cast<int>(mode));

  if (player) {
    m_CharacterPlayer = SpawnCharacter(player, m_PlayerSpawnPoint);
    if (m_CharacterPlayer) {
      m_CharacterPlayer->EnableController();
      // CharacterInfo::OnFrame chooses its camera point by this flag, so it is set before the
      // pilot is seated in the view.
      m_CharacterPlayer->SetIsPlayer(true);
      m_CharacterPlayer->SetActivePVP(true);
      Seat(m_CharacterPlayer, m_PlayerCharacterInfo, player);
      m_CharacterPlayer->object()->SetLayerWithChildren(m_PlayerSpawnPoint->layer());
      if (const auto controller = m_CharacterPlayer->Controller()) controller->SetLayer(0);
    }
  }
  // The tutorial has no opponents: it notes the player's view, sets the pose and stops here.
  if (m_IsFTUE) {
    if (m_PlayerInfoVariable && m_PlayerInfoVariable->value())
      SpawnRobotCharacter(m_PlayerInfoVariable->value(), m_PlayerCharacterInfo);
    if (m_CharacterPlayer) m_CharacterPlayer->SetCurrentState(CharacterState::Control);
    return;
  }
  // A seat without a pilot, or a pilot without a view, is passed over.
  const size_t seats = mode == Mode::Battle ? opponents.size() : std::min<size_t>(opponents.size(), 1);
  for (size_t i = 0; i < seats; ++i) {
    // With five opponents and three views, seating ends at index 3.
    if (i >= m_OpponentCharacterInfos.size()) break;
    const Ref<CharacterInfo> view = m_OpponentCharacterInfos[i];
    if (!opponents[i] || !view) continue;
    const Ref<CharacterSystem> pilot = SpawnCharacter(opponents[i], view->object());
    if (!pilot) continue;
    pilot->SetIsPlayer(false);
    pilot->object()->SetLayerWithChildren(view->object()->layer());
    if (const auto controller = pilot->Controller()) controller->SetLayer(0);
    pilot->EnableController();
    pilot->SetActivePVP(true);
    Seat(pilot, view, opponents[i]);
    m_CharacterOpponents.push_back(pilot);
  }
  if (m_CharacterPlayer) m_CharacterPlayer->SetCurrentState(CharacterState::Control);
  for (const auto& pilot : m_CharacterOpponents) pilot->SetCurrentState(CharacterState::Control);
}

// Takes -1 for the tutorial or a Mode as a number. Only the tutorial switches views off. Boss
// leaves the opponents' views as they are, and Battle does the same with the player's.
void CharacterRoomPVP::OnEnableInfoFollowingMode(int mode) {
  const auto setView = [](const Ref<CharacterInfo>& view, bool on) {
    if (view) view->object()->SetActive(on);
  };
  if (mode < 0) {  // The tutorial's room.
    for (const auto& view : m_OpponentCharacterInfos) setView(view, false);
    setView(m_PlayerCharacterInfo, true);
  } else if (mode == static_cast<int>(Mode::Boss)) {
    setView(m_PlayerCharacterInfo, true);
  } else if (mode == static_cast<int>(Mode::Battle)) {
    for (const auto& view : m_OpponentCharacterInfos) setView(view, true);
  } else {
    setView(m_PlayerCharacterInfo, true);
    if (!m_OpponentCharacterInfos.empty()) setView(m_OpponentCharacterInfos.front(), true);
  }
}

// Creates no object: it records which view shows this player, for ViewOf to find. The first record
// for a player wins, so replaying a build event adds no duplicate.
void CharacterRoomPVP::SpawnRobotCharacter(const std::shared_ptr<PlayerInfo>& info,
                                           const Ref<CharacterInfo>& characterInfo) {
  if (!info) return;
  for (const auto& [known, view] : m_OpponentCharacterInfoDictionary)
    if (known == info) return;
  m_OpponentCharacterInfoDictionary.emplace_back(info, characterInfo);
}

// Compares pointers, not contents: the caller must pass the same PlayerInfo object that was
// recorded. Gives null for a player without a record.
Ref<CharacterInfo> CharacterRoomPVP::ViewOf(const std::shared_ptr<PlayerInfo>& info) const {
  if (!info) return nullptr;
  for (const auto& [known, view] : m_OpponentCharacterInfoDictionary) {
    if (known == info) return view;
  }
  return nullptr;
}

void CharacterRoomPVP::OnStartCamera() { Start(CompleteCamRotation()); }

// Moves no camera itself. It announces the end of the camera turn a tenth of a second later,
// counted in real time.
Routine CharacterRoomPVP::CompleteCamRotation() {
  co_await RealSeconds(0.1f);
  GameEventHandler::Invoke(QZPvPEventCode::OnCompleteCamRotation, EventParams());
}

void CharacterRoomPVP::OnBuildRobotCharacterSinglePVP(const EventParams& parameters) {
  const Ref<PlayerInfoVariable> opponent = parameters.Find<PlayerInfoVariable>(0);
  if (!opponent) return;
  // Stored only after the opponent is known to be there, so the replay at the end of the match has
  // usable parameters.
  m_BuildRobotSingelePVPParameters = parameters;
  if (m_PlayerInfoVariable) SpawnRobotCharacter(m_PlayerInfoVariable->value(), m_PlayerCharacterInfo);
  // m_OpponentInfoVariable only decides whether the opponent is recorded; the player info comes
  // from the event.
  if (m_OpponentInfoVariable && !m_OpponentCharacterInfos.empty())
    SpawnRobotCharacter(opponent->value(), m_OpponentCharacterInfos.front());
}

void CharacterRoomPVP::OnBuildRobotCharacterBossPVP(const EventParams& parameters) {
  // Here the event carries the player info itself, where the single match carries a variable that
  // holds it.
  const auto boss = parameters.TryGet<std::shared_ptr<PlayerInfo>>(0);
  if (!boss || !*boss) return;
  m_BuildRobotBossPVPParameters = parameters;
  if (m_PlayerInfoVariable) SpawnRobotCharacter(m_PlayerInfoVariable->value(), m_PlayerCharacterInfo);
  if (m_OpponentInfoVariable && !m_OpponentCharacterInfos.empty())
    SpawnRobotCharacter(*boss, m_OpponentCharacterInfos.front());
}

void CharacterRoomPVP::OnBuildRobotCharacterBattlePVP(const EventParams& parameters) {
  const auto entries = parameters.TryGet<std::vector<EventParams>>(0);
  if (!entries) return;
  m_BuildRobotBattlePVPParameters = parameters;
  if (m_PlayerInfoVariable) SpawnRobotCharacter(m_PlayerInfoVariable->value(), m_PlayerCharacterInfo);
  for (size_t i = 0; i < entries->size(); ++i) {
    const Ref<PlayerInfoVariable> contestant = (*entries)[i].Find<PlayerInfoVariable>(1);
    // The entry's index is also the view's index. The first incomplete entry, or the first without
    // a view, ends the loop, so later entries are not recorded.
    if (!(*entries)[i].Has(0) || !contestant || i >= m_OpponentCharacterInfos.size()) break;
    SpawnRobotCharacter(contestant->value(), m_OpponentCharacterInfos[i]);
  }
}

// Turns the room into the end-of-match scene: pose, camera cut, replay of the stored build event,
// opponents hidden, showpiece up. The caller's action runs after a wait.
void CharacterRoomPVP::OnStartPreviewEndRound(std::function<void()> action) {
  if (m_PlayerCharacterInfo) m_PlayerCharacterInfo->object()->SetActive(true);
  if (m_CharacterPlayer) {
    m_CharacterPlayer->SetCurrentState(m_IsWinMatch ? CharacterState::Victory : CharacterState::Defeat);
  }
  // The room is far below the stage: the view cuts to it rather than flying through the floor.
  if (const Ref<CameraDirector> director = FindInScenes<CameraDirector>())
    director->defaultBlend.style = BlendStyle::Cut;
  if (m_CharacterPlayer) m_CharacterPlayer->SetActivePVP(false);
  const Mode mode = m_CharacterManagerSO->CurrentMode() ? m_CharacterManagerSO->CurrentMode()->value() : Mode::Normal;
  // A reference to the member that the matching handler assigns to. The calls below pass a copy,
  // so the handler does not assign the member to itself.
  const EventParams& stored = mode == Mode::Boss     ? m_BuildRobotBossPVPParameters
                              : mode == Mode::Battle ? m_BuildRobotBattlePVPParameters
                                                     : m_BuildRobotSingelePVPParameters;
  if (!stored.empty()) {
    if (mode == Mode::Boss)
      OnBuildRobotCharacterBossPVP(EventParams(stored));
    else if (mode == Mode::Battle)
      OnBuildRobotCharacterBattlePVP(EventParams(stored));
    else
      OnBuildRobotCharacterSinglePVP(EventParams(stored));
  }
  // Comes after the replay and hides the opponents in every mode, leaving the player's pilot for
  // the final view.
  for (const auto& view : m_OpponentCharacterInfos)
    if (view) view->object()->SetActive(false);
  // Switched on only after the blend style is set to Cut above, so that the change to this camera
  // already uses it.
  if (m_VirtualCamera) m_VirtualCamera->SetActive(true);
  PutUpShowpiece();
  OnFinalMatchViewCharacter.Raise();
  if (m_VirtualCamera && m_PointEndCameraSingle) m_VirtualCamera->SetPosition(m_PointEndCameraSingle->Position());
  Start(FinishPreview(std::move(action)));
}

// Made only now, when no fight is left in the scene for it to touch; its template makes it a showpiece, which takes
// nothing from the source that decides play.
void CharacterRoomPVP::PutUpShowpiece() {
  // Runs its course once: a showpiece already standing is kept. Without a template the display
  // robot also stays, since nothing would take its place.
  if (!m_FinalViewShowpiece || m_Showpiece) return;
  if (m_DisplayRobot) m_DisplayRobot->SetActive(false);
  m_Showpiece = Instantiate(m_FinalViewShowpiece, object());
  m_Showpiece->SetName(m_FinalViewShowpiece->name());
}

// Takes the action by value, so the routine owns it during the wait and the caller's copy may be
// gone by then. An empty action is skipped.
Routine CharacterRoomPVP::FinishPreview(std::function<void()> action) {
  co_await Seconds(m_TimeWaitCharacter);
  if (action) action();
}

}  // namespace qz
