/*
 * Counts finished loads until a whole task is done, for tasks over load handles and for tasks over
 * other tasks. A failure marks the task at once, but completion waits for the last part; then the
 * task lets go of its sources, runs its own callback and raises its event.
 */
#include "game/framework/loading/asset_async_tasks.h"

namespace qz {

AssetLoadStatus StatusOf(const AssetLoadHandle& handle) {
  if (!handle->IsDone()) return handle->IsReleased() ? AssetLoadStatus::Failed : AssetLoadStatus::None;
  // A load that finished without an error but gave no object counts as failed.
  return handle->error().empty() && handle->result() ? AssetLoadStatus::Succeeded : AssetLoadStatus::Failed;
}

Ref<Object> ResultOf(const AssetLoadHandle& handle) { return handle->IsReleased() ? nullptr : handle->result(); }

float AssetHandlesTask::percentageComplete() const {
  float sum = 0.f;
  for (const AssetLoadHandle& handle : handles_) sum += handle->IsReleased() ? 0.f : handle->Progress();
  return handles_.empty() ? 1.f : sum / static_cast<float>(handles_.size());
}

void AssetHandlesTask::Begin() {
  // Each waiting handle holds the task, so that it completes and calls back even when nobody keeps it.
  for (size_t i = 0; i < handles_.size(); ++i) {
    // A released handle never completes.
    if (handles_[i]->IsDone() || handles_[i]->IsReleased()) {
      OnHandleDone(i);
    } else {
      handles_[i]->onCompleted.Add(this, [self = shared_from_this(), i] { self->OnHandleDone(i); });
    }
  }
}

void AssetHandlesTask::OnHandleDone(size_t index) {
  const AssetLoadHandle handle = handles_[index];
  if (StatusOf(handle) == AssetLoadStatus::Failed) {
    status_ = AssetLoadStatus::Failed;
    if (onFailed_) onFailed_(handle);
  }
  // With three handles of which the second fails, the status is Failed from then on, yet the
  // callback runs only after the third.
  if (++completed_ < handles_.size()) return;
  if (status_ == AssetLoadStatus::None) status_ = AssetLoadStatus::Succeeded;
  // The subscriptions own the task and the task owns the handles; removing them breaks that
  // circle.
  for (const AssetLoadHandle& each : handles_) each->onCompleted.RemoveAll(this);
  OnCompleted();
  onCompleted_.Raise();
}

void AssetTasksComposite::OnMemberDone(AssetLoadStatus memberStatus) {
  if (memberStatus == AssetLoadStatus::Failed) status_ = AssetLoadStatus::Failed;
  if (++completed_ < count_) return;
  Finish();
}

void AssetTasksComposite::Finish() {
  if (status_ == AssetLoadStatus::None) status_ = AssetLoadStatus::Succeeded;
  Unsubscribe();
  OnCompleted();
  onCompleted_.Raise();
}

}  // namespace qz
