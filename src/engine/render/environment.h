#pragma once

#include "engine/scene/component.h"

namespace engine {

class Material;
class Scene;

/// Sun, ambient light, sky and fog. The defaults are a clear afternoon.
struct Lighting {
  Vec2 sunAngle{-112.f, 48.f};  ///< Where the sun stands: degrees round from +Z towards +X, and up.
  Color sunColor{1.f, 0.95f, 0.84f};
  float sunStrength = 0.86f;
  Color skyLight{0.64f, 0.69f, 0.82f};     ///< Ambient light from above.
  Color groundLight{0.54f, 0.49f, 0.49f};  ///< And from below.
  Color rimLight{0.8f, 0.9f, 1.f};

  Color skyTop = Color::FromBytes(58, 140, 240);
  Color skyHorizon = Color::FromBytes(196, 228, 255);  ///< Also the fog's colour.
  Color skyBottom = Color::FromBytes(170, 200, 230);
  Vec2 fog{70.f, 320.f};  ///< The distances at which it starts and is complete.

  float shadowStrength = 1.f;
  float shadowDistance = 90.f;  ///< From the camera. Shorter is sharper.

  /// The unit vector towards the sun.
  Vec3 ToSun() const;
};

/// The light of a scene, with the fields of `Lighting`. The one enabled last holds.
class Environment : public Component, public Lighting {
 public:
  /// The defaults when none is running.
  static Lighting Current();
  /// While `scene` lasts, the sky takes the colours "_SkyTop", "_SkyHorizon" and "_SkyBottom" that this material has.
  /// An empty reference ends that.
  static void SetSkyMaterial(Ref<Material> material, Ref<Scene> scene);

 private:
  ENGINE_TYPE(Environment, Component);
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
