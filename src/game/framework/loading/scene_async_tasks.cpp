/*
 * Passes the engine operation's completion on to the handlers added to the task.
 */
#include "game/framework/loading/scene_async_tasks.h"

namespace qz {

OperationTask::OperationTask(std::shared_ptr<Operation> operation) : operation_(std::move(operation)) {
  if (operation_) operation_->onCompleted.Add(this, &OperationTask::OnOperationCompleted);
}

}  // namespace qz
