#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace qz {

/// A crowd whose members, while they are in view, turn to face the camera.
class CrowdLookAtController : public Component {
 public:
  const std::vector<Ref<Renderer>>& Crowds() const { return m_Crowds; }

 private:
  ENGINE_TYPE(CrowdLookAtController, Component);
  void OnCreate() override;
  void OnFrame() override;

  std::vector<Ref<Renderer>> m_Crowds;  ///< Every renderer below it, but not on its own object.
  Ref<Camera> m_Camera;
  StepPace pace_;  ///< Turning need not outpace the physics that moves what the camera follows.
};

}  // namespace qz
