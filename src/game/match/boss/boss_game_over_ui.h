#pragma once

#include <memory>

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Button;
class ParticleEffect;
}  // namespace engine

namespace qz {

class BossInfoRewardSlotUI;
class BossSO;
class CanvasGroupVisibility;
class PVPGameOverConfigSO;
class QZPvPMatch;
class VORoviSequence;

/// The end of a boss fight: the win or loss header over the pilots, the ladder moved on after a win, and the way
/// out: after a win to the claim of the boss's robot, after a defeat back to the boss map.
class BossGameOverUI : public Component {
 public:
  void OnContinueBtnClicked();
  /// A rematch of the same boss, for a video: the fight starts again from its scene. No button offers it yet.
  void Revenge();
  bool IsVictory() const { return m_IsVictory; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(BossGameOverUI, Component);
  void OnFinalRoundCompleted(const EventParams& parameters);
  void ShowHeader();
  void OnShowGameOver();
  Routine ShowAfterPilots();
  Routine HeaderSounds();
  Routine BodyAfterPilots();
  void ShowPrize(const Ref<BossSO>& beaten);
  Routine CountPiggyBank();

  Ref<Button> m_ContinueButton;  ///< After a win.
  Ref<Button> m_NextButton;      ///< After a defeat.
  bool m_IsVictory = false;
  Ref<CanvasGroupVisibility> m_UIVisibilityController;
  Ref<SceneObject> m_WinHeader;
  Ref<SceneObject> m_LoseHeader;
  Ref<VORoviSequence> m_HeaderVORoviSequence;
  Ref<VORoviSequence> m_BodyVORoviSequence;
  Ref<CanvasGroupVisibility> m_MainCanvasGroupVisibility;
  Ref<PVPGameOverConfigSO> m_PVPGameOverConfigSO;
  Ref<ParticleEffect> _winVFX;
  Ref<SceneObject> m_PrizeGroup;  ///< After a win: the boss's prize, to claim on the boss map.
  std::vector<Ref<BossInfoRewardSlotUI>> m_PrizeSlots;

  std::shared_ptr<QZPvPMatch> m_Match;
  bool m_Shown = false;
  bool m_Left = false;
};

}  // namespace qz
