#pragma once

#include "game/framework/loading/async_task.h"

namespace qz {

/// A task whose progress the test sets; it is complete at 1.
class ManualTask : public IAsyncTask, public Object {
 public:
  explicit ManualTask(float progress) : progress(progress) {}
  bool isCompleted() const override { return progress >= 1.f; }
  float percentageComplete() const override { return progress; }
  float progress;

 protected:
  Event<>& completedEvent() override { return onCompleted; }
  Event<> onCompleted;
};

}  // namespace qz
