/*
 * Keeps the run's enabled environments in the order they were enabled and works out the lighting
 * that holds now. `Current` starts from the last one, or from the defaults, and then lays the sky
 * material's colours over it. Disabling the last hands the light back to the one enabled before
 * it.
 */
#include "engine/render/environment.h"

#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/render/materials/material.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct Environments {
  std::vector<Ref<Environment>> running;
  Ref<Material> sky;
  Ref<Scene> skyScene;
};

}  // namespace

ENGINE_DESCRIBE(Environment) {
  FIELD(sunAngle);
  FIELD(sunColor);
  FIELD(sunStrength);
  FIELD(skyLight);
  FIELD(groundLight);
  FIELD(rimLight);
  FIELD(skyTop);
  FIELD(skyHorizon);
  FIELD(skyBottom);
  FIELD(fog);
  FIELD(shadowStrength);
  FIELD(shadowDistance);
}

// An angle of (90, 0) gives +X and (0, 90) straight up. The height is negated because a positive
// turn about X tips forward downwards.
Vec3 Lighting::ToSun() const { return FromEuler(-sunAngle.y, sunAngle.x, 0.f) * kForward; }

void Environment::OnEnable() { PerRun<Environments>().running.push_back(this); }
void Environment::OnDisable() { std::erase(PerRun<Environments>().running, Ref<Environment>(this)); }

Lighting Environment::Current() {
  const auto& [running, sky, skyScene] = PerRun<Environments>();
  // A copy, so the sky colours set below leave the component as it is.
  Lighting lighting = running.empty() ? Lighting() : Lighting(*running.back());
  if (sky && skyScene) {
    if (sky->Has("_SkyTop")) lighting.skyTop = sky->GetColor("_SkyTop");
    if (sky->Has("_SkyHorizon")) lighting.skyHorizon = sky->GetColor("_SkyHorizon");
    if (sky->Has("_SkyBottom")) lighting.skyBottom = sky->GetColor("_SkyBottom");
  }
  return lighting;
}

void Environment::SetSkyMaterial(Ref<Material> material, Ref<Scene> scene) {
  PerRun<Environments>().sky = material;
  PerRun<Environments>().skyScene = scene;
}

}  // namespace engine
