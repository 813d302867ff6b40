#pragma once

#include <string>
#include <vector>

#include "game/foundation/prelude.h"

namespace qz {

class QZPartSO;

/// Listens to the game for one mission and reports amounts of progress or its completion; it knows nothing of the
/// mission. It listens only between `InitTracker` and `ClearTracker`.
class MissionProgressTracker : public Object {
 public:
  /// An amount to add, or for the streak tracker the streak itself.
  Event<float> onMissionProgressChanged;
  Event<> onMissionCompleted;

  virtual std::string condition1() const { return {}; }
  virtual std::string condition2() const { return {}; }
  virtual void InitTracker() = 0;
  /// Removes exactly what `InitTracker` added; harmless when nothing was.
  virtual void ClearTracker() = 0;
  /// The condition as the save file keeps it.
  virtual std::vector<std::string> Serialize() const { return {}; }

 protected:
  void NotifyMissionProgressChanged(float amount) {
    if (onMissionProgressChanged.HasListeners()) onMissionProgressChanged.Raise(amount);
  }
  void NotifyMissionCompleted() {
    if (onMissionCompleted.HasListeners()) onMissionCompleted.Raise();
  }

 private:
  ENGINE_TYPE(MissionProgressTracker, Object);
};

/// A tracker whose goal names a part.
class RequirePart_MissionProgressTracker : public MissionProgressTracker {
 public:
  Ref<QZPartSO> requiredPartSO() const { return _requiredPartSO; }
  std::string condition1() const override;
  std::vector<std::string> Serialize() const override;

 protected:
  RequirePart_MissionProgressTracker() = default;
  explicit RequirePart_MissionProgressTracker(Ref<QZPartSO> part) : _requiredPartSO(part) {}

  Ref<QZPartSO> _requiredPartSO;

 private:
  ENGINE_TYPE(RequirePart_MissionProgressTracker, MissionProgressTracker);
};

}  // namespace qz
