#pragma once

#include <memory>
#include <vector>

#include "game/framework/loading/async_task.h"

namespace qz {

/// Several tasks seen as one, for a loading screen: complete when all are, its progress their mean.
///
/// It does not watch its tasks, so a handler added before they all complete never runs: wait for it by polling
/// `isCompleted`, as the loading screen does.
class CompositeAsyncTask : public IAsyncTask, public Object {
 public:
  explicit CompositeAsyncTask(std::vector<std::shared_ptr<IAsyncTask>> tasks) : asyncTasks_(std::move(tasks)) {}

  const std::vector<std::shared_ptr<IAsyncTask>>& asyncTasks() const { return asyncTasks_; }
  void SetAsyncTasks(std::vector<std::shared_ptr<IAsyncTask>> tasks) { asyncTasks_ = std::move(tasks); }

  /// True for no tasks.
  bool isCompleted() const override;
  /// 1 for no tasks, as there is nothing left to do.
  float percentageComplete() const override;

 protected:
  Event<>& completedEvent() override { return onCompleted_; }

 private:
  std::vector<std::shared_ptr<IAsyncTask>> asyncTasks_;
  Event<> onCompleted_;
};

}  // namespace qz
