#pragma once

#include <unordered_map>

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace qz {

class HealthBar;
class QZRobot;

/// Makes a bar for every robot whose model spawns, and gives a rebuilt robot its bar back.
class HealthBarSpawner : public Component {
 public:
  void RemoveHealthBar(const Ref<HealthBar>& bar);
  Ref<HealthBar> BarOf(const Ref<QZRobot>& robot) const;
  int Count() const { return static_cast<int>(healthBarBindData.size()); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLateFrame() override;

 private:
  ENGINE_TYPE(HealthBarSpawner, Component);
  void HandleRobotModelSpawned(const EventParams& parameters);
  /// Lifts each bar that would cover one of a robot nearer the camera to just above it, the player's bar first.
  void StackBars();

  bool isShowFlag = true;
  float stackingSpeed = 12.f;  ///< Share of the way to its new height a bar covers in a second.
  Ref<HealthBar> healthBarPrefab;
  std::unordered_map<Ref<QZRobot>, Ref<HealthBar>> healthBarBindData;  ///< Looked up only; its order means nothing.
};

}  // namespace qz
