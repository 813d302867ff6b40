#pragma once

#include <memory>

#include "game/framework/loading/async_task.h"

namespace qz {

/// A task over work that the engine finishes in a later frame, such as the load or unload of a scene. Its handlers run
/// after those that were subscribed to the operation before the task was made.
class OperationTask : public IAsyncResultTask<std::shared_ptr<Operation>>, public Object {
 public:
  /// Without an operation the task is unusable and never completes.
  explicit OperationTask(std::shared_ptr<Operation> operation);

  const std::shared_ptr<Operation>& asyncOperation() const { return operation_; }
  std::shared_ptr<Operation> result() const override { return operation_; }
  bool isCompleted() const override { return operation_ && operation_->IsDone(); }
  float percentageComplete() const override { return operation_ ? operation_->Progress() : 0.f; }

 protected:
  Event<>& completedEvent() override { return onCompleted_; }

 private:
  void OnOperationCompleted() { onCompleted_.Raise(); }

  std::shared_ptr<Operation> operation_;
  Event<> onCompleted_;
};

class LoadSceneAsyncTask final : public OperationTask {
 public:
  using OperationTask::OperationTask;
};

class UnloadSceneAsyncTask final : public OperationTask {
 public:
  using OperationTask::OperationTask;
};

}  // namespace qz
