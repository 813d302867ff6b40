#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Slider;
}

namespace qz {

class BCFTUESO;
struct ClickedEventData;

/// The splash: once the remote configuration is ready and the worn skins have loaded, it opens the main screen, or
/// the shooter tutorial's first fight for a player who has not fought it. Each wait ends once.
class SplashScene : public Component {
 public:
  void LoadMainScene();
  /// The main screen instead, for a build without the tutorial's scene.
  void LoadFightingScene();
  void LoadLootBoxScene();

 private:
  ENGINE_TYPE(SplashScene, Component);
  void OnStart() override;
  void OnRemoteConfigReady();
  void OnDefaultSkinsLoaded();
  /// The splash may itself have come through the scene service, as a restart does: the next scene waits for that
  /// load to be over, or the service would refuse it.
  Routine OpenNext();
  void OpenChosen();
  void ShowUnreadableProgress();
  void OnTryAgain(const ClickedEventData& clicked);

  float m_LoadingTime = 2.f;    ///< Not used by the start-up.
  Ref<Slider> m_LoadingSlider;  ///< Not driven by the start-up.
  Ref<BCFTUESO> m_BCFTUESO;
};

}  // namespace qz
