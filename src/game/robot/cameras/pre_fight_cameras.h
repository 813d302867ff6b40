#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class VirtualCamera;
}

namespace qz {

/// Switches the waiting camera off when the countdown to the fight sounds.
class CameraWaitPvp : public Component {
 private:
  ENGINE_TYPE(CameraWaitPvp, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void OnCountToFight();

  Ref<VirtualCamera> waitVCam;
};

/// Switches the ready camera off a little after the view turns to the fight.
class ReadySetFightVCamController : public Component {
 public:
  Ref<VirtualCamera> ReadyVCam() const { return readyVCam; }

 private:
  ENGINE_TYPE(ReadySetFightVCamController, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void OnSwitchToFight();

  Ref<VirtualCamera> readyVCam;
  float delay = 0.f;  ///< Seconds.
};

}  // namespace qz
