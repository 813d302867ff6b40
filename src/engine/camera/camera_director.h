#pragma once

#include <vector>

#include "engine/camera/camera_pose.h"
#include "engine/core/math/curve.h"
#include "engine/scene/component.h"

namespace engine {

class VirtualCamera;

ENGINE_ENUM(BlendStyle, Cut, EaseInOut, EaseIn, EaseOut, Linear, Curve);

/// How the view travels from one virtual camera to the next.
struct CameraBlend {
  ENGINE_RECORD(CameraBlend);

  /// How far the view has come, from 0 to 1.
  float Weight(float elapsed) const;
  bool IsOver(float elapsed) const { return style == BlendStyle::Cut || elapsed >= time; }

  BlendStyle style = BlendStyle::EaseInOut;
  float time = 1.f;  ///< Seconds of real time: slow motion and pauses do not hold a blend up.
  Curve curve;       ///< For `BlendStyle::Curve`.
};

/// Sits beside the `Camera` and gives it the view of the foremost virtual camera. It does so before the game's
/// `OnLateFrame`, where scripts may read the result or override it for that frame. Disabled, it leaves the camera be.
class CameraDirector : public Component {
 public:
  /// The one shown or being blended to, as of the last frame.
  Ref<VirtualCamera> ActiveCamera() const;
  bool IsBlending() const { return shots_.size() > 1; }

  CameraBlend defaultBlend;  ///< Read when a blend begins: changing it leaves the running blend alone.

 private:
  ENGINE_TYPE(CameraDirector, Component);

  /// A camera that is fading in over the ones before it.
  struct Shot {
    Ref<VirtualCamera> camera;
    CameraBlend blend;
    CameraPose pose;  ///< The last it had, which stands in for a destroyed camera.
    float elapsed = 0.f;
  };

  void OnLateFrame() override;
  void OnDisable() override { shots_.clear(); }

  std::vector<Shot> shots_;
};

}  // namespace engine
