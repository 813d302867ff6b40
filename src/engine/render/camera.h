#pragma once

#include "engine/core/objects/event.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace engine {

class Environment;
class RenderTexture;

/// What a camera draws first. `Depth` keeps the picture of the cameras before it.
ENGINE_ENUM(CameraClear, Sky, Color, Depth);

/// Draws the world as seen along its object's +Z, onto the screen or into a texture. It has the fields of `Lens`.
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left; their z is the distance
/// in front of the camera, negative behind it.
class Camera : public Component, public Lens {
 public:
  /// The first running camera whose object is tagged "MainCamera".
  static Ref<Camera> Main();

  /// Of its target, or else of the screen.
  Vec2 PixelSize() const;
  float Aspect() const;
  View CurrentView() const;

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  /// Rays start on the near plane.
  Ray ViewportRay(Vec2 point) const;
  Ray ScreenRay(Vec2 point) const { return ViewportRay(point / PixelSize()); }

  CameraClear clear = CameraClear::Sky;
  Color background = kClear;  ///< For `CameraClear::Color`.
  LayerMask layers = LayerMask::All();
  int order = 0;  ///< Lower draws first.
  bool shadows = true;
  Ref<RenderTexture> target;     ///< Once that is destroyed the camera draws nothing, until this is set again.
  Ref<Environment> environment;  ///< A light of its own, in place of the scene's. The component may be disabled.
  Event<> onBeforeDraw;          ///< Only with GL: the moment for a depth pre-pass.

 private:
  ENGINE_TYPE(Camera, Component);
  /// What the conversions between the world and the viewport take from the pose, the lens and the pixels, worked out
  /// again only once one of them has changed: a frame's bars, words and arrows ask many times of one camera.
  struct Glass {
    uint32_t poseVersion = 0;
    Lens lens;
    Vec2 pixels{0.f};
    bool made = false;
    Vec3 position{0.f};
    Quat rotation{1.f, 0.f, 0.f, 0.f};
    Quat toLocal{1.f, 0.f, 0.f, 0.f};
    Vec2 scale{1.f};  ///< The projection's own scale across and up; the half size seen at a distance divides it.
    Vec2 shift{0.f};  ///< The lens shift, within its limits, in viewport units.
  };
  const Glass& Kept() const;
  /// Half the width and height of what the camera sees at this distance.
  Vec2 HalfSizeAt(const Glass& glass, float distance) const;
  mutable Glass glass_;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
