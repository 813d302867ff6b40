/*
 * Creates preview rigs under its own object and gives each contestant's camera a fresh render
 * texture, which it returns to the caller. A contestant's rig is recorded twice, its object for
 * destruction and its renderer for camera work, and DestroyAllInstances needs both records to
 * clear up fully. The play mode sets the texture size and whether the camera moves close. The
 * component enters the find cache on creation, where the screens look it up.
 */
#include "game/match/prematch/qz_model_renderer_spawner.h"

#include "engine/render/camera.h"
#include "engine/render/texture/render_texture.h"
#include "engine/tween/tween.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/match/prematch/qz_model_renderer.h"
#include "game/progression/identity/player_info.h"

namespace qz {

ENGINE_DESCRIBE(QZModelRendererSpawner) {
  REQUIRED(opponentModelPrefab);
  REQUIRED(playerModelPrefab);
  FIELD(m_PlayMode);
}

namespace {
const Vec3 kBattleCameraPosition{0.7f, 2.4f, 5.45f};
constexpr float kRigSpacing = 10.f;
}  // namespace

void QZModelRendererSpawner::OnCreate() { ObjectFindCache<QZModelRendererSpawner>::Add(this); }

void QZModelRendererSpawner::OnDestroy() { ObjectFindCache<QZModelRendererSpawner>::Remove(this); }

Ref<engine::RenderTexture> QZModelRendererSpawner::GetTextureFollowingPlayMode() const {
  const int side = IsBattle() ? kBattleTextureSide : kTextureSide;
  return engine::RenderTexture::Create(side, side);
}

Ref<QZModelRenderer> QZModelRendererSpawner::SpawnModelRenderer(Ref<QZModelRenderer> prefab) {
  const auto rig = Instantiate(prefab, object());
  modelInstances.push_back(rig->object());
  return rig;
}

void QZModelRendererSpawner::MoveCameraToBattleShot(QZModelRenderer& rig) const {
  // The duration of 0 asks for a jump, not a glide.
  if (const auto camera = rig.RenderCamera()) tween::MoveLocal(camera->object(), kBattleCameraPosition, 0.f);
}

Ref<engine::RenderTexture> QZModelRendererSpawner::SpawnPlayerModelRenderer() {
  const auto texture = GetTextureFollowingPlayMode();
  const auto rig = SpawnModelRenderer(playerModelPrefab);
  m_QZModelRenderers.push_back(rig);
  rig->RenderCamera()->target = texture;
  if (IsBattle()) MoveCameraToBattleShot(*rig);
  return texture;
}

Ref<engine::RenderTexture> QZModelRendererSpawner::SpawnOpponentModelRenderer(Ref<PlayerInfoVariable> opponent) {
  const auto texture = GetTextureFollowingPlayMode();
  const auto rig = SpawnModelRenderer(opponentModelPrefab);
  if (IsBattle()) MoveCameraToBattleShot(*rig);
  m_QZModelRenderers.push_back(rig);
  // The first opponent stays at its spawn place; the third, with spawnIndex 2, shifts by -20 on X.
  rig->object()->Move(Vec3(1.f, 0.f, 0.f) * (-kRigSpacing * static_cast<float>(spawnIndex)));
  ++spawnIndex;
  if (opponent) rig->SetInfo(opponent);
  rig->BuildRobot(false);
  rig->RenderCamera()->target = texture;
  return texture;
}

void QZModelRendererSpawner::SetCameraRobotPreview() {
  for (const auto& rig : m_QZModelRenderers) {
    if (rig) MoveCameraToBattleShot(*rig);
  }
}

void QZModelRendererSpawner::DestroyAllInstances(float delay) {
  // A camera without a target would draw over the screen: it stops drawing instead.
  for (const auto& rig : m_QZModelRenderers) {
    if (!rig || !rig->RenderCamera()) continue;
    rig->RenderCamera()->SetEnabled(false);
    rig->RenderCamera()->target = nullptr;
  }
  for (const auto& instance : modelInstances) {
    if (instance) Destroy(instance, delay);
  }
  // The rigs outlive the lists by `delay`; spawnIndex isn't reset, so opponents spawned meanwhile
  // don't land on the old places.
  modelInstances.clear();
  m_QZModelRenderers.clear();
}

}  // namespace qz
