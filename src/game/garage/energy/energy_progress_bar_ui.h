#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Image;
class ParticleEffect;
}  // namespace engine

namespace qz {

class QZChassisSO;

/// One cell of a boss robot's energy.
class NodeEnergy : public Component {
 public:
  void OnEnergy();
  void OffEnergy();
  void SetColor(Color color);
  /// The cell swells to 1.2 and settles back.
  void OnAnimation();

  Ref<SceneObject> cell;
  Ref<Image> cellImage;

 private:
  ENGINE_TYPE(NodeEnergy, Component);
};

/// A boss robot's energy as a row of cells, coloured by how much is left.
class EnergyProgressBarUI : public Component {
 public:
  const std::vector<Ref<NodeEnergy>>& NodeEnergies() const { return nodeEnergies; }
  /// Only a boss robot with an energy module has cells to light.
  void Setup(Ref<QZChassisSO> qzChassisSO, bool isCharging);
  void UpdateEnergy(int energyCount, bool isCharging);
  void ResetAllEnergy();
  void HandleColorEnergy(int energyCount, bool isCharging);
  void OnAnimationFullEnergy();

 private:
  ENGINE_TYPE(EnergyProgressBarUI, Component);

  Ref<ParticleEffect> electricEffect;
  std::vector<Ref<NodeEnergy>> nodeEnergies;
  Ref<SceneObject> energyDepletedIcon;
  Color lowBatteryColor{1.f, 0.28f, 0.34f, 1.f};
  Color mediumBatteryColor{1.f, 0.76f, 0.1f, 1.f};
  Color highBatteryColor{0.3f, 0.85f, 0.39f, 1.f};
  Color lowPowerNodeColor{0.08f, 0.1f, 0.2f, 1.f};
  Color HighPowerNodeColor{0.23f, 0.29f, 0.49f, 1.f};
};

}  // namespace qz
