#include "engine/content/asset.h"
#include "engine/core/reflection/describe.h"
#include "engine/physics/collision/pose.h"
#include "engine/physics/physics.h"

namespace engine {

/// No layer of the one set meets any of the other.
struct LayersApart {
  LayerMask these, those;

  ENGINE_RECORD(LayersApart);
};

ENGINE_DESCRIBE(LayersApart) {
  FIELD(these);
  FIELD(those);
}

/// The world's starting settings, in force from when the asset is loaded: keep one under content/data.
class PhysicsSettings : public Asset {
 private:
  ENGINE_TYPE(PhysicsSettings, Asset);

  void OnEnable() override {
    Physics::SetGravity(gravity);
    for (const auto& [these, those] : apart) {
      for (int a = 0; a < kLayerCount; ++a) {
        for (int b = 0; b < kLayerCount; ++b) {
          if (these.Contains(a) && those.Contains(b)) Physics::SetLayersCollide(a, b, false);
        }
      }
    }
  }

  Vec3 gravity = physics::kEarthGravity;
  std::vector<LayersApart> apart;
};

ENGINE_DESCRIBE(PhysicsSettings) {
  FIELD(gravity);
  FIELD(apart);
}

}  // namespace engine
