#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Material;
}

namespace qz {

/// What a stage hides while the fight runs, and whether the camera drops the sky for a plain colour meanwhile.
class StageTheme : public Component {
 public:
  void OnLevelStarted();
  void OnLevelEnded();

 private:
  ENGINE_TYPE(StageTheme, Component);
  void OnCreate() override;
  void OnDestroy() override;

  bool isDisabledSkyboxWhenGameStarted = false;
  bool isEnabledSkyboxWhenGameEnded = false;
  std::vector<Ref<SceneObject>> disabledObjectsIngame;  ///< Shown before and after the fight only.
};

/// Gives the scene this stage's sky, from a copy of the material so that the asset stays as it is.
class StageBasedSkyBoxModifier : public Component {
 private:
  ENGINE_TYPE(StageBasedSkyBoxModifier, Component);
  void OnStart() override;
  void OnDestroy() override;

  Ref<engine::Material> skyBoxMat;
  Ref<engine::Material> sky_;  ///< The copy that the scene shows; it goes with the stage.
};

/// Marks a stage built for the newer physics settings; it does nothing by itself.
class StagePhysics3 : public Component {
  ENGINE_TYPE(StagePhysics3, Component);
};

}  // namespace qz
