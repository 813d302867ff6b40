#pragma once

#include <functional>

#include "game/foundation/prelude.h"
#include "game/foundation/widgets/text/text_adapter.h"
#include "game/shop/ads/rv_button_behavior.h"

namespace engine {
class Button;
class Image;
class TermParameters;
class Text;
}  // namespace engine

namespace qz {

class BossMapSO;
class CanvasGroupVisibility;
class GrayscaleUI;
class ReviveDataSO;
class VORoviBase;

/// The offer of a revive after the player's robot is wrecked in a boss fight: a countdown, a price in gems, a video,
/// and a decline that comes up after a few seconds. Each opening takes one decision, which its callback hears: yes
/// after the gems are paid or the video has paid out, no on a decline, at the end of the countdown or when the video
/// fails.
class ReviveUI : public Component {
 public:
  void Show(std::function<void(bool)> callback);
  /// Ends the countdown and reports the end; the panel stays until `Close`.
  void Hide();
  /// Takes the panel off the screen, once the decision is acted on.
  void Close();
  /// 1 + the current boss's place in the first chapter, 0 when it is not there.
  int GetCurrentBossID() const;
  bool IsCountingDown() const { return m_StartCountdownCoroutine.IsRunning(); }
  bool IsWaitingForDecision() const { return static_cast<bool>(m_ReviveCallback); }

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(ReviveUI, Component);
  Routine StartCountdown(int countdownTime, float timeToShowNoThanksButton);
  Routine DeclineAfterFailedVideo();
  void Decide(bool isRevive);
  void OnNoThanksClicked();
  void OnReviveByGemClicked();
  void OnStartWatchAds();
  void OnFailedWatchAds();
  void OnRewardGranted(RewardGrantedEventData data);
  std::string CurrentBossChassisName() const;

  Ref<Image> m_CountdownProgressImage;
  Ref<Text> m_CountdownText;
  Ref<Button> m_NoThanksButton;
  TextAdapter m_GemToReviveText;  ///< "{value}" is the price.
  Ref<Button> m_ReviveByGemButton;
  Ref<RVButtonBehavior> m_ReviveByRVButton;
  Ref<TermParameters> m_RevivesLeftParams;
  Ref<CanvasGroupVisibility> m_UIVisibility;
  Ref<VORoviBase> m_ShowHidePanelAnim;
  Ref<ReviveDataSO> m_ReviveDataSO;
  Ref<BossMapSO> m_BossMapSO;  ///< The ladder whose current boss is fought.

  std::function<void(bool)> m_ReviveCallback;  ///< Of the opening; empty once it has decided.
  RoutineHandle m_StartCountdownCoroutine;
};

}  // namespace qz
