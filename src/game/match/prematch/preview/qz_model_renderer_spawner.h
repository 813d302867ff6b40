#pragma once

#include "game/foundation/prelude.h"
#include "game/foundation/variables/variable.h"
#include "game/match/mode.h"

namespace qz {
class ItemSO;
}

namespace engine {
class RenderTexture;
class TextureImage;
}  // namespace engine

namespace qz {

class CharacterManagerSO;
class CharacterSystem;
class PlayerInfoVariable;
class QZModelRenderer;

/// Makes the live previews of the pre-match screens: one rig for each contestant, drawing its robot, and behind it its
/// pilot, into a picture of its own. Opponent rigs stand in a row, 10 units apart. In a battle the cards are small, so
/// the pilots are made but hidden and the cameras come close to the robots.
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
  /// Four times life size beside a robot in every mode; life size without a mode.
  Vec3 GetCharacterSizeFollowingPlayMode() const;
  static void SetLayerRecursively(Ref<SceneObject> object, int layer);
  /// Takes a picture that a rig drew off its image and destroys it: each is made for one match's preview.
  static void ReleasePicture(const Ref<engine::TextureImage>& image);

  const std::vector<Ref<QZModelRenderer>>& ModelRenderers() const { return m_QZModelRenderers; }
  Ref<CharacterSystem> PlayerCharacter() const { return m_PlayerCharacter; }
  Ref<CharacterSystem> BossCharacter() const { return m_BossCharacter; }
  const std::vector<Ref<CharacterSystem>>& OpponentsCharacter() const { return m_OpponentsCharacter; }

 private:
  ENGINE_TYPE(QZModelRendererSpawner, Component);
  void OnCreate() override;
  void OnDestroy() override;
  bool IsBattle() const { return m_PlayMode && m_PlayMode->value() == Mode::Battle; }
  void MoveCameraToBattleShot(QZModelRenderer& rig) const;
  Ref<CharacterSystem> PlacePilot(Ref<ItemSO> pilot, QZModelRenderer& rig);

  Ref<QZModelRenderer> opponentModelPrefab;
  Ref<QZModelRenderer> playerModelPrefab;
  Ref<Variable<Mode>> m_PlayMode;
  Ref<CharacterManagerSO> m_CharacterManagerSO;
  Ref<CharacterSystem> m_BossCharacter;
  Ref<CharacterSystem> m_PlayerCharacter;
  std::vector<Ref<CharacterSystem>> m_OpponentsCharacter;
  int m_SpawnOpponentIndex = 0;
  std::vector<Ref<SceneObject>> modelInstances;
  std::vector<Ref<QZModelRenderer>> m_QZModelRenderers;
  int spawnIndex = 0;
};

}  // namespace qz
