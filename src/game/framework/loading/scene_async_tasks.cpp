#include "game/framework/loading/scene_async_tasks.h"

namespace qz {

SceneOperationTask::SceneOperationTask(std::shared_ptr<Operation> operation) : operation_(std::move(operation)) {
  if (operation_) operation_->onCompleted.Add(this, &SceneOperationTask::OnOperationCompleted);
}

}  // namespace qz
