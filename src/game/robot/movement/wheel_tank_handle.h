#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace qz {

class AIBotController;

/// One track of a tank: a renderer and which of its materials is the belt.
struct TankMaterialWheel {
  ENGINE_RECORD(TankMaterialWheel);

  Ref<Mesh> Renderer;
  int Index = 0;
};

/// Scrolls the belts of a tank body: with the stick's turn, or steadily while it brakes or reverses.
class WheelTankHandle : public Component {
 public:
  /// A small turn scrolls faster than a full one; none lets the belts glide to rest.
  void RunWheelJoyStick(float offset);
  /// Ignored while a steady scroll runs.
  void RunWheel(bool isForward, float multiplier);
  void RunWheelBack(float multiplier) { RunWheel(false, multiplier); }
  /// The belts stay where they are.
  void StopWheel();
  static float InverseProximityToZero(float value) { return value == 0.f ? 0.f : 0.1f / std::abs(value); }

  /// The belts being scrolled; none in the first seconds.
  const std::optional<std::vector<Ref<Material>>>& Materials() const { return _wheelTankMaterials; }

 private:
  ENGINE_TYPE(WheelTankHandle, Component);
  void OnStart() override;
  void OnDestroy() override;

  Routine StartUp();
  Routine BotScroll();
  Routine Steady(bool isForward, float multiplier);
  Routine SlowDown();
  void Write(float y);
  void OnFinalRoundCompleted();

  int dirWheelTank = -1;
  int wheelsSubMeshIndex = 0;
  std::vector<TankMaterialWheel> wheelsRenderers;
  RoutineHandle _wheelTankCR;
  RoutineHandle _aiWheelTankCR;
  Ref<AIBotController> _aiBotController;
  bool _isRun = false;
  float _offsetTilling = 0.f;
  std::optional<std::vector<Ref<Material>>> _wheelTankMaterials;
  RoutineHandle slowdownRoutine;
  float currentVelocity = 0.f;
};

}  // namespace qz
