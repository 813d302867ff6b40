#pragma once

#include "game/foundation/singleton.h"
#include "game/foundation/variables/variable.h"

namespace engine {
class Button;
}  // namespace engine

namespace qz {

class BoolVariable;
class CanvasGroupVisibility;
class PPrefBoolVariable;
class TimeBasedRewardSO;

/// The offer to remove ads, asked just before an interstitial, once in each of its periods. It waits, and the ad with
/// it, until no main-screen lesson lifts anything or waits for its step and no loading screen is up. "No thanks" lets
/// the ad come; buying removes ads, and with them this ad.
class NoAdsOffersPopup : public Singleton<NoAdsOffersPopup> {
 public:
  /// Runs `then` once the player has declined the offer, or when the offer is not due, as soon as no lesson runs.
  /// Nothing runs once ads are removed.
  void AskBeforeAd(std::function<void()> then);
  void OnNoThanks();
  bool IsShowing() const { return showing_; }
  /// The lesson of the skills keeps the popup off screen while it runs.
  Ref<SceneObject> rootCanvas() const { return m_RootCanvas; }

 protected:
  void OnCreateInstance() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(NoAdsOffersPopup, Singleton<NoAdsOffersPopup>);
  Routine WaitAndShow();
  bool LessonsLeaveScreen() const;
  void OnRemoveAdsChanged(const ValueDataChanged<bool>& change);
  void Close();

  static constexpr float kLessonFreeSeconds = 0.6f;

  Ref<SceneObject> m_RootCanvas;
  Ref<CanvasGroupVisibility> visibility;
  Ref<engine::Button> noThanksButton;
  Ref<PPrefBoolVariable> removeAds;
  Ref<TimeBasedRewardSO> m_ShowTimer;   ///< Its period: the offer comes once in it.
  Ref<BoolVariable> m_IsFTUEFocus;      ///< A main-screen lesson lifts something.
  Ref<BoolVariable> m_IsLessonRunning;  ///< A main-screen lesson waits for its step between two lifts.
  std::function<void()> pending_;
  bool waiting_ = false;
  bool showing_ = false;
};

}  // namespace qz
