/*
 * Derives completion and progress from the held tasks on every call, counting a null task as
 * finished.
 */
#include "game/framework/loading/composite_async_task.h"

namespace qz {

bool CompositeAsyncTask::isCompleted() const {
  return std::ranges::all_of(asyncTasks_, [](const auto& task) { return !task || task->isCompleted(); });
}

float CompositeAsyncTask::percentageComplete() const {
  if (asyncTasks_.empty()) return 1.f;
  float sum = 0.f;
  // A null, a task at 0.5 and one at 0 give a mean of 0.5.
  for (const auto& task : asyncTasks_) sum += task ? task->percentageComplete() : 1.f;
  return sum / static_cast<float>(asyncTasks_.size());
}

}  // namespace qz
