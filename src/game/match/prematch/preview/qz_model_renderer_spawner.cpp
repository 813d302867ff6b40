/*
 * Builds the rigs that show robots before a match, each with a camera drawing into a texture that
 * the spawn methods return. Both spawn methods create a rig, frame it for the play mode and try to
 * place a pilot in it. The rigs are remembered, so that `SetCameraRobotPreview` can reframe them
 * and `DestroyAllInstances` can remove them. The textures are not remembered: their holder gives
 * them up through `ReleasePicture`.
 */
#include "game/match/prematch/preview/qz_model_renderer_spawner.h"

#include "engine/render/camera.h"
#include "engine/render/texture/render_texture.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/texture_image.h"
#include "game/foundation/const.h"
#include "game/foundation/helpers/random_helper.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/garage/pilots/character_so.h"
#include "game/garage/pilots/character_system.h"
#include "game/items/modules/presentation_modules.h"
#include "game/match/prematch/preview/qz_model_renderer.h"
#include "game/progression/identity/player_info.h"
#include "game/robot/body/qz_chassis.h"

namespace qz {

ENGINE_DESCRIBE(QZModelRendererSpawner) {
  REQUIRED(opponentModelPrefab);
  REQUIRED(playerModelPrefab);
  FIELD(m_PlayMode);
  FIELD(m_CharacterManagerSO);
  FIELD(m_BossCharacter);
}

namespace {
const Vec3 kBattleCameraPosition{0.7f, 2.4f, 5.45f};
constexpr float kRigSpacing = 10.f;
// The pilot stands behind its robot, four times its size, so that a duel's picture shows both.
const Vec3 kPilotPosition{-1.6f, -6.f, -12.5f};
constexpr float kPilotScale = 4.f;
const Vec3 kBossPilotRotation{0.f, 55.f, 0.f};
const Vec3 kOpponentCarPosition{-1.f, -4.5f, -9.5f};
}  // namespace

void QZModelRendererSpawner::OnCreate() { ObjectFindCache<QZModelRendererSpawner>::Add(this); }

// Takes back the entry made in `OnCreate`, so that the cache does not hand out a destroyed
// spawner.
void QZModelRendererSpawner::OnDestroy() { ObjectFindCache<QZModelRendererSpawner>::Remove(this); }

Ref<engine::RenderTexture> QZModelRendererSpawner::GetTextureFollowingPlayMode() const {
  const int side = IsBattle() ? kBattleTextureSide : kTextureSide;
  return engine::RenderTexture::Create(side, side);
}

Ref<QZModelRenderer> QZModelRendererSpawner::SpawnModelRenderer(Ref<QZModelRenderer> prefab) {
  const auto rig = Instantiate(prefab, object());
  // Kept apart from the renderer list, as `DestroyAllInstances` destroys the scene objects through
  // this one.
  modelInstances.push_back(rig->object());
  return rig;
}

void QZModelRendererSpawner::MoveCameraToBattleShot(QZModelRenderer& rig) const {
  // A duration of 0 makes this a cut, not a glide.
  if (const auto camera = rig.RenderCamera()) tween::MoveLocal(camera->object(), kBattleCameraPosition, 0.f);
}

// Without a play mode variable the pilot keeps a scale of 1.
Vec3 QZModelRendererSpawner::GetCharacterSizeFollowingPlayMode() const {
  if (!m_PlayMode) return Vec3(1.f);
  switch (m_PlayMode->value()) {
    case Mode::Normal:
    case Mode::Battle:
    case Mode::Boss:
      return Vec3(kPilotScale);
  }
  return Vec3(1.f);
}

void QZModelRendererSpawner::ReleasePicture(const Ref<engine::TextureImage>& image) {
  if (!image || !image->texture()) return;
  // Held here because the image forgets its texture on the next line. The image lets go first, so
  // it never shows a destroyed texture.
  const Ref<Texture> texture = image->texture();
  image->SetTexture(nullptr);
  DestroyAsset(texture);
}

void QZModelRendererSpawner::SetLayerRecursively(Ref<SceneObject> object, int layer) {
  if (!object) return;
  object->SetLayer(layer);
  // A layer belongs to one object alone, so the whole tree below is walked.
  for (const auto& child : object->Children()) SetLayerRecursively(child, layer);
}

Ref<CharacterSystem> QZModelRendererSpawner::PlacePilot(Ref<ItemSO> pilot, QZModelRenderer& rig) {
  const auto module = pilot ? pilot->GetModule<ModelTemplateItemModule>() : nullptr;
  const auto model = module ? module->GetModelTemplateAsSceneObject() : nullptr;
  // No pilot, no model template or a model without a `CharacterSystem` leaves the rig without a
  // pilot; callers must expect null.
  if (!model || !model->Get<CharacterSystem>()) return nullptr;
  const auto character = Instantiate(model->Get<CharacterSystem>(), rig.object());
  const auto figure = character->object();
  figure->SetLocalPosition(kPilotPosition);
  figure->SetLocalScale(GetCharacterSizeFollowingPlayMode());
  // In a battle the pilot is still created, set up and returned, only not shown.
  if (IsBattle()) figure->SetActive(false);
  // Only the rigs' own cameras see the pilots, as they see the robots.
  SetLayerRecursively(figure, Const::EngineLayerMask::RenderTextureTarget());
  character->SetCurrentState(CharacterState::ReadyFight);
  return character;
}

// Unlike the opponent's, this rig gets neither `SetInfo` nor `BuildRobot` here.
Ref<engine::RenderTexture> QZModelRendererSpawner::SpawnPlayerModelRenderer() {
  const auto texture = GetTextureFollowingPlayMode();
  const auto rig = SpawnModelRenderer(playerModelPrefab);
  m_QZModelRenderers.push_back(rig);
  rig->RenderCamera()->target = texture;
  if (IsBattle()) MoveCameraToBattleShot(*rig);
  // The picture is returned even when no pilot can be placed.
  if (!m_CharacterManagerSO) return texture;
  const auto chosen = m_CharacterManagerSO->PlayerCharacterSO();
  if (const auto pilot = PlacePilot(chosen ? chosen->value() : nullptr, *rig)) m_PlayerCharacter = pilot;
  return texture;
}

Ref<engine::RenderTexture> QZModelRendererSpawner::SpawnOpponentModelRenderer(Ref<PlayerInfoVariable> opponent) {
  const auto texture = GetTextureFollowingPlayMode();
  const auto rig = SpawnModelRenderer(opponentModelPrefab);
  if (IsBattle()) MoveCameraToBattleShot(*rig);
  m_QZModelRenderers.push_back(rig);
  // Puts the rigs side by side: the first opponent moves by 0, the second by -10, the third by -20
  // along x.
  rig->object()->Move(Vec3(1.f, 0.f, 0.f) * (-kRigSpacing * static_cast<float>(spawnIndex)));
  ++spawnIndex;
  // The info goes in before the build, so that it is there when the robot is made.
  if (opponent) rig->SetInfo(opponent);
  rig->BuildRobot(false);
  rig->RenderCamera()->target = texture;
  // Must follow `BuildRobot`, which puts the chassis at its own place; this one is 1 lower.
  if (const auto chassis = rig->ChassisInstance()) chassis->object()->SetLocalPosition(kOpponentCarPosition);
  if (!m_CharacterManagerSO) {
    LogError("The previews have no pilots to seat beside the opponents");
    return texture;
  }

  Ref<ItemSO> pilot;
  const bool boss = m_PlayMode && m_PlayMode->value() == Mode::Boss;
  if (boss) {
    pilot = m_CharacterManagerSO->BossCharacterSO();
  } else {
    std::vector<Ref<ItemSO>> open;
    for (const auto& item : m_CharacterManagerSO->value()) {
      // Leaves out items that are not characters and those marked `IsFakeLock`.
      const auto character = item.As<CharacterSO>();
      if (character && !character->IsFakeLock) open.push_back(item);
    }
    // Counts on the upper bound being left out: three open pilots must give 0, 1 or 2. With none
    // open, `pilot` stays null.
    if (!open.empty()) pilot = open[RandomHelper::RandomRange(0, static_cast<int>(open.size()))];
  }
  const auto& seats = m_CharacterManagerSO->OpponentCharacterSOs();
  // An opponent beyond the listed seats still gets a pilot in its rig; only the shared variable is
  // skipped.
  if (m_SpawnOpponentIndex < static_cast<int>(seats.size()) && seats[m_SpawnOpponentIndex]) {
    seats[m_SpawnOpponentIndex]->SetValue(pilot);
  }
  // Advances even when the seat was skipped, so the next opponent takes the next seat.
  ++m_SpawnOpponentIndex;
  if (const auto character = PlacePilot(pilot, *rig)) {
    if (boss) character->object()->SetEuler(kBossPilotRotation);
    m_OpponentsCharacter.push_back(character);
  }
  return texture;
}

// Gives rigs that already exist the battle's framing, whatever the mode: the camera moves to the
// battle shot and the pilots are hidden.
void QZModelRendererSpawner::SetCameraRobotPreview() {
  for (const auto& rig : m_QZModelRenderers) {
    if (rig) MoveCameraToBattleShot(*rig);
  }
  if (m_PlayerCharacter) m_PlayerCharacter->object()->SetActive(false);
  for (const auto& pilot : m_OpponentsCharacter) {
    if (pilot) pilot->object()->SetActive(false);
  }
}

void QZModelRendererSpawner::DestroyAllInstances(float delay) {
  // A camera without a target would draw over the screen: it stops drawing instead.
  for (const auto& rig : m_QZModelRenderers) {
    if (!rig || !rig->RenderCamera()) continue;
    // Done before the rigs are destroyed, since with a delay they live on for a while and their
    // pictures may be released in the meantime.
    rig->RenderCamera()->SetEnabled(false);
    rig->RenderCamera()->target = nullptr;
  }
  for (const auto& instance : modelInstances) {
    if (instance) Destroy(instance, delay);
  }
  // Emptied at once, even with a delay, so a second call does not destroy the same rigs again.
  modelInstances.clear();
  m_QZModelRenderers.clear();
}

}  // namespace qz
