#pragma once

#include "game/economy/resource_location_provider.h"
#include "game/foundation/prelude.h"
#include "game/progression/win_streak/win_streak_types.h"

namespace engine {
class Button;
class Image;
class Text;
class UiRect;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class RVButtonBehavior;
class WinStreakCellSO;
class WinStreakManagerSO;
class WinStreakPopupUI;
struct RewardGrantedEventData;

/// One milestone cell of the win streak: its reward, its state and its claim button, free in the normal row, for a
/// video in the premium row. A claim pays once for the period, whatever stops the game.
class WinStreakCellUI : public Component {
 public:
  /// Raised after any cell of the normal row is claimed.
  static Event<>& OnClaimNormalReward();
  /// The claim of a cell in the current period.
  static std::string ClaimKey(const WinStreakManagerSO& manager, const WinStreakCellSO& cell);

  void Load(Ref<WinStreakCellSO> cell, int streakIndex, bool reached);
  void PlayReachingFX();
  void OnClickButton();
  WinStreakState WinStreakCurrentState() const { return m_WinStreakCurrentState; }
  Ref<qz::WinStreakCellSO> WinStreakCellSO() const { return m_WinStreakCellSO; }

  Event<> OnClaim;
  Ref<WinStreakPopupUI> winStreakPopupUI;

 private:
  ENGINE_TYPE(WinStreakCellUI, Component);
  void OnCreate() override;
  void ClaimRV_OnRewardGranted(const RewardGrantedEventData& data);
  void OnPanelFollowingState(WinStreakState state);
  void HandleActiveObject();

  bool m_IsPremium = false;
  ResourceLocationProvider m_StandSourceResourceLocationProvider;
  ResourceLocationProvider m_PremiumSourceLocationProvider;
  Color m_ColorEnable{1, 1, 1, 1};
  Color m_ColorDisable{0.5f, 0.5f, 0.5f, 1};
  OrderedMap<WinStreakState, Ref<CanvasGroupVisibility>> m_StateObject;
  Ref<RVButtonBehavior> m_ClaimRV;
  OrderedMap<int, Ref<Image>> m_LevelStreak;
  Ref<Image> m_Avatar;
  Ref<SceneObject> m_BlockPanel;
  Ref<SceneObject> m_VTick;
  Ref<Text> m_StreakIndexText;
  Ref<Text> m_RewardText;
  Ref<SceneObject> m_ClaimableText;
  Ref<Button> m_ClaimButton;
  Ref<Button> m_ClaimRVButton;
  Ref<SceneObject> badgeTransform;
  WinStreakState m_WinStreakCurrentState = WinStreakState::Unclaimable;
  Ref<qz::WinStreakCellSO> m_WinStreakCellSO;
  int streakIndex_ = 0;
};

}  // namespace qz
