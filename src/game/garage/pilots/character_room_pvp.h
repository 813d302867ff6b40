#pragma once

#include <memory>

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace qz {

class CharacterManagerSO;
class CharacterSO;
class CharacterSystem;
class PlayerInfo;
class PlayerInfoVariable;

/// A camera that films one pilot's head into a small picture for the match screens.
class CharacterInfo : public Component {
 public:
  void SetCharacterSystem(Ref<CharacterSystem> characterSystem, Ref<CharacterSO> characterSO);
  Ref<Camera> RenderCamera() const { return m_RenderCamera; }
  Ref<CharacterSystem> GetCharacterSystem() const { return m_CharacterSystem; }
  Ref<RenderTexture> RenderTexture() const { return m_RenderTexture; }
  Ref<CharacterSO> GetCharacterSO() const { return m_CharacterSO; }
  /// Films at the pixels that the picture is shown at, `kLargestSide` at most: the software driver's cost follows
  /// them, and a larger picture shrunk on screen looks no finer.
  void FitTexture(Vec2 shownPixels);

  static constexpr int kLargestSide = 256;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  ENGINE_TYPE(CharacterInfo, Component);

  float m_SmoothTimeCamera = 0.1f;  ///< Seconds.
  Ref<Camera> m_RenderCamera;
  Ref<CharacterSystem> m_CharacterSystem;
  Ref<engine::RenderTexture> m_RenderTexture;
  Ref<CharacterSO> m_CharacterSO;
  bool m_IsCameraFollowingHead = false;
};

/// The pilots of a match: the player's and the opponents', each seated before a camera of its own. They take the
/// controls when the match starts, and the player's pilot cheers or slumps at the end.
class CharacterRoomPVP : public Component {
 public:
  void InitCharacter();
  /// None when the pilot has no model, or its model no pilot component.
  Ref<CharacterSystem> SpawnCharacter(const Ref<CharacterSO>& character, const Ref<SceneObject>& holder);
  void SpawnRobotCharacter(const std::shared_ptr<PlayerInfo>& info, const Ref<CharacterInfo>& characterInfo);
  /// The view recorded for a contestant by the build codes; none for one not seated.
  Ref<CharacterInfo> ViewOf(const std::shared_ptr<PlayerInfo>& info) const;
  void OnEnableInfoFollowingMode(int mode);
  void OnStartCamera();
  void OnMatchStarted() { InitCharacter(); }
  /// A final round whose parameter is no match leaves the result as it was.
  void OnFinalRoundCompleted(const EventParams& parameters);
  bool IsWinMatch() const { return m_IsWinMatch; }
  void OnBuildRobotCharacterSinglePVP(const EventParams& parameters);
  void OnBuildRobotCharacterBossPVP(const EventParams& parameters);
  void OnBuildRobotCharacterBattlePVP(const EventParams& parameters);
  /// The end of a duel or a boss fight: the room camera cuts to the player's pilot, which cheers or slumps; `action`
  /// runs a moment later.
  void OnStartPreviewEndRound(std::function<void()> action);

  /// Fired when the final view starts; the end screens show their banner with it.
  Event<> OnFinalMatchViewCharacter;
  /// The way into the final view: the end screens fire it with what is to follow the view.
  Event<std::function<void()>> OnStartCameraFinalMatch;

  Ref<CharacterInfo> PlayerCharacterInfo() const { return m_PlayerCharacterInfo; }
  const std::vector<Ref<CharacterInfo>>& OpponentCharacterInfos() const { return m_OpponentCharacterInfos; }
  Ref<CharacterSystem> CharacterPlayer() const { return m_CharacterPlayer; }
  /// The room's own view of the player's pilot at the end.
  Ref<SceneObject> FinalCamera() const { return m_VirtualCamera; }
  const std::vector<Ref<CharacterSystem>>& CharacterOpponents() const { return m_CharacterOpponents; }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  ENGINE_TYPE(CharacterRoomPVP, Component);
  Routine CompleteCamRotation();
  void PutUpShowpiece();
  Routine FinishPreview(std::function<void()> action);
  void Seat(const Ref<CharacterSystem>& pilot, const Ref<CharacterInfo>& view, const Ref<CharacterSO>& character);

  bool m_IsFTUE = false;
  Ref<SceneObject> m_PlayerSpawnPoint;
  Ref<SceneObject> m_PointEndCameraSingle;
  Ref<SceneObject> m_VirtualCamera;
  Ref<CharacterInfo> m_PlayerCharacterInfo;
  std::vector<Ref<CharacterInfo>> m_OpponentCharacterInfos;
  Ref<PlayerInfoVariable> m_PlayerInfoVariable;
  Ref<PlayerInfoVariable> m_OpponentInfoVariable;
  Ref<CharacterManagerSO> m_CharacterManagerSO;
  float m_TimeWaitCharacter = 1.5f;  ///< Seconds between the final view and the game-over screen.
  /// What stands beside the player's pilot in the final view, made from this template then, in the place of the
  /// room's small robot: a robot built only to be seen once the fight is over.
  Ref<SceneObject> m_FinalViewShowpiece;
  Ref<SceneObject> m_DisplayRobot;  ///< The room's small robot, which the showpiece stands in for.

  Ref<CharacterSystem> m_CharacterPlayer;
  std::vector<Ref<CharacterSystem>> m_CharacterOpponents;
  std::vector<std::pair<std::shared_ptr<PlayerInfo>, Ref<CharacterInfo>>> m_OpponentCharacterInfoDictionary;
  bool m_IsWinMatch = false;
  EventParams m_BuildRobotSingelePVPParameters;
  EventParams m_BuildRobotBossPVPParameters;
  EventParams m_BuildRobotBattlePVPParameters;
  Ref<SceneObject> m_Showpiece;
};

}  // namespace qz
