#pragma once

#include "engine/core/math/curve.h"
#include "game/foundation/prelude.h"
#include "game/foundation/variables/variable.h"
#include "game/framework/motion/vorovi.h"
#include "game/season/model/season_pass_so.h"

namespace engine {
class Image;
class Text;
class UiRect;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class PPrefDatetimeVariable;
class SeasonMissionUI;
class SeasonRewardUI;
class SeasonTabButton;
class TabSystem;

/// The top of the running season's screen: time left, tokens towards the next milestone with its number, the
/// number of rewards waiting and a hint to look at the track. Milestones unlock here as the shown tokens reach them.
class SeasonInSeasonHeaderUI : public Component {
 public:
  void Init();
  void UpdateView();
  void SwitchToDefaultTab();
  void UpdateTokenProgress(float amount, bool animate);
  void UpdateRewardTab();
  Ref<Image> TokenIcon() const { return tokenIcon; }
  void PulseTokenIcon();
  int currentMilestone() const { return currentMilestoneIndex; }

 protected:
  void OnDestroy() override;

 private:
  ENGINE_TYPE(SeasonInSeasonHeaderUI, Component);
  void OnTokenChanged(const ValueDataChanged<float>& change);
  void OnClaimedAnyMilestone(Ref<SeasonPassSO::Milestone> milestone);
  void OnSeasonTabButtonSetActive(Ref<SeasonTabButton> button);
  void LogReached(int position);
  Routine RunTokenProgress();

  Ref<Text> seasonCooldownTxt;
  Ref<SeasonPassSO> seasonPassSO;
  Ref<VORoviBase> milestoneAnim;
  Ref<Text> milestoneTxt;
  Ref<Image> tokenIcon;
  Ref<VORoviBase> tokenIconAnim;
  Ref<Text> tokenProgressTxt;
  Ref<Image> slider;
  Curve increaseTokenCurve = Curve::Linear();
  float increaseTokenDuration = 1.5f;
  Ref<Text> claimableMilestoneAmountTxt;
  Ref<SceneObject> claimableMilestoneAmountObj;
  Ref<CanvasGroupVisibility> checkYourProgressVisibility;
  Ref<SeasonTabButton> rewardTabButton;
  Ref<SceneObject> missionTabActiveGroup;
  Ref<SceneObject> rewardTabActiveGroup;
  Ref<TabSystem> tabSystem;
  Ref<PPrefDatetimeVariable> m_TimeCompleteAMilestone;

  int currentMilestoneIndex = 0;
  float currentToken = 0;
  RoutineHandle runTokenProgressAnimCoroutine;
  bool initialized_ = false;
};

/// The running season's screen: the header over the reward track and the missions, each under an inner tab.
class SeasonInSeasonUI : public Component {
 public:
  void InitOrRefresh();
  Ref<SeasonMissionUI> SeasonMissionUI() const { return seasonMissionUI; }
  Ref<SeasonRewardUI> RewardUI() const { return seasonRewardUI; }
  Ref<SeasonInSeasonHeaderUI> Header() const { return seasonInSeasonHeaderUI; }

 protected:
  void OnFrame() override;

 private:
  ENGINE_TYPE(SeasonInSeasonUI, Component);

  Ref<SeasonRewardUI> seasonRewardUI;
  Ref<qz::SeasonMissionUI> seasonMissionUI;
  Ref<SeasonInSeasonHeaderUI> seasonInSeasonHeaderUI;
  bool isInitialized = false;
};

/// Scales its object evenly, never below zero, however far the curve overshoots.
class VORoviClampVector3 : public VORovi<float> {
 protected:
  void SetAnimationCallBack() override;

 private:
  ENGINE_TYPE(VORoviClampVector3, VORovi<float>);
  Ref<SceneObject> go;
};

/// Tweens a rect's height, then tells whoever listens.
class VORoviHeight : public VORovi<float> {
 public:
  ActionList<> updateEvent;

 protected:
  void SetAnimationCallBack() override;

 private:
  ENGINE_TYPE(VORoviHeight, VORovi<float>);
  Ref<UiRect> rectTransform;
};

}  // namespace qz
