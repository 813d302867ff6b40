#pragma once

#include "game/foundation/prelude.h"
#include "game/foundation/variables/variable.h"
#include "game/match/mode.h"

namespace engine {
class RenderTexture;
}

namespace qz {

class PlayerInfoVariable;
class QZModelRenderer;

/// Makes the live previews of the pre-match screens: one rig for each contestant, drawing its robot into a picture
/// of its own. Opponent rigs stand in a row, 10 units apart.
class QZModelRendererSpawner : public Component {
 public:
  static constexpr int kBattleTextureSide = 256;
  static constexpr int kTextureSide = 1024;

  Ref<engine::RenderTexture> SpawnPlayerModelRenderer();
  Ref<engine::RenderTexture> SpawnOpponentModelRenderer(Ref<PlayerInfoVariable> opponent);
  /// Brings every rig's camera to the close battle shot.
  void SetCameraRobotPreview();
  /// The cameras stop drawing at once; the rigs go after `delay` seconds.
  void DestroyAllInstances(float delay);
  Ref<engine::RenderTexture> GetTextureFollowingPlayMode() const;
  Ref<QZModelRenderer> SpawnModelRenderer(Ref<QZModelRenderer> prefab);

  const std::vector<Ref<QZModelRenderer>>& ModelRenderers() const { return m_QZModelRenderers; }

 private:
  ENGINE_TYPE(QZModelRendererSpawner, Component);
  void OnCreate() override;
  void OnDestroy() override;
  bool IsBattle() const { return m_PlayMode && m_PlayMode->value() == Mode::Battle; }
  void MoveCameraToBattleShot(QZModelRenderer& rig) const;

  Ref<QZModelRenderer> opponentModelPrefab;
  Ref<QZModelRenderer> playerModelPrefab;
  Ref<Variable<Mode>> m_PlayMode;
  std::vector<Ref<SceneObject>> modelInstances;
  std::vector<Ref<QZModelRenderer>> m_QZModelRenderers;
  int spawnIndex = 0;
};

}  // namespace qz
