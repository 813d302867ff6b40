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

/// The offer to remove ads, asked just before an interstitial, once in each of its periods. It waits until no
/// main-screen lesson lifts anything and no loading screen is up. "No thanks" lets the ad come; buying removes ads,
/// and with them this ad.
class NoAdsOffersPopup : public Singleton<NoAdsOffersPopup> {
 public:
  /// Runs `then` once the player has declined the offer, or at once when the offer is not due now. Nothing runs
  /// once ads are removed.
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
  void OnRemoveAdsChanged(const ValueDataChanged<bool>& change);
  void Close();

  Ref<SceneObject> m_RootCanvas;
  Ref<CanvasGroupVisibility> visibility;
  Ref<engine::Button> noThanksButton;
  Ref<PPrefBoolVariable> removeAds;
  Ref<TimeBasedRewardSO> m_ShowTimer;  ///< Its period: the offer comes once in it.
  Ref<BoolVariable> m_IsFTUEFocus;     ///< A main-screen lesson lifts something.
  std::function<void()> pending_;
  bool showing_ = false;
};

}  // namespace qz
