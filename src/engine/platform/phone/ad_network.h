#pragma once

#include <functional>
#include <string>

namespace engine {

/// The publisher's advertising kit, as the game asks for it: placements by name, and a callback for each show that
/// comes exactly once, on the main thread. This base touches nothing outside the process: nothing is ever ready, and
/// a show ends at once without success.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void Initialize() {}
  virtual bool IsRewardedReady() const { return false; }
  /// `done` hears whether the video was watched to the end.
  virtual void ShowRewarded(const std::string& placement, std::function<void(bool)> done) { done(false); }
  virtual bool IsInterstitialReady() const { return false; }
  virtual void ShowInterstitial(const std::string& placement, std::function<void()> done) { done(); }
  virtual void ShowBanner() {}
  virtual void HideBanner() {}
};

}  // namespace engine
