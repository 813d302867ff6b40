#pragma once

#include <memory>
#include <vector>

#include "game/framework/loading/async_task.h"

namespace qz {

/// A task over copies that the engine makes in a later frame.
template <class T>
class InstantiateAsyncTask final : public IAsyncResultTask<std::vector<Ref<T>>>, public Object {
 public:
  /// Without an instantiation the task is unusable and never completes.
  explicit InstantiateAsyncTask(std::shared_ptr<InstantiateOperation> instantiation)
      : instantiation_(std::move(instantiation)) {
    if (instantiation_) instantiation_->onCompleted.Add(this, [this] { onCompleted_.Raise(); });
  }

  const std::shared_ptr<InstantiateOperation>& instantiation() const { return instantiation_; }
  /// The copies as `T`, once done.
  std::vector<Ref<T>> result() const override {
    std::vector<Ref<T>> made;
    if (instantiation_) {
      for (const Ref<Object>& each : instantiation_->results()) made.push_back(Cast<T>(each.get()));
    }
    return made;
  }
  bool isCompleted() const override { return instantiation_ && instantiation_->IsDone(); }
  float percentageComplete() const override { return instantiation_ ? instantiation_->Progress() : 0.f; }

 protected:
  Event<>& completedEvent() override { return onCompleted_; }

 private:
  std::shared_ptr<InstantiateOperation> instantiation_;
  Event<> onCompleted_;
};

}  // namespace qz
