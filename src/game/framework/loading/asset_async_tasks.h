#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/framework/loading/async_task.h"

namespace qz {

/// How a load by address went.
ENGINE_ENUM(AssetLoadStatus, None, Succeeded, Failed);

/// One load by address. Every request for the same asset shares it while the asset manager keeps it.
using AssetLoadHandle = std::shared_ptr<AssetRequest>;

AssetLoadStatus StatusOf(const AssetLoadHandle& handle);

/// A task over loads by address.
template <class R>
class IAssetAsyncTask : public IAsyncResultTask<R> {
 public:
  virtual AssetLoadStatus status() const = 0;
};

/// What the tasks over load handles share: they complete once every handle has finished, failed or not.
class AssetHandlesTask : public Object, public std::enable_shared_from_this<AssetHandlesTask> {
 public:
  using OnFailed = std::function<void(const AssetLoadHandle&)>;

  AssetLoadStatus status() const { return status_; }
  bool isCompleted() const { return completed_ >= handles_.size(); }
  /// The mean over the handles; a released one counts 0.
  float percentageComplete() const;
  const std::vector<AssetLoadHandle>& handles() const { return handles_; }

 protected:
  AssetHandlesTask(std::vector<AssetLoadHandle> handles, OnFailed onFailed)
      : handles_(std::move(handles)), onFailed_(std::move(onFailed)) {}

  /// Completes at once for what has already loaded, and waits for the rest. Call it once the task is shared.
  void Begin();
  /// Runs first among the completion handlers.
  virtual void OnCompleted() = 0;

  Event<> onCompleted_;

 private:
  void OnHandleDone(size_t index);

  std::vector<AssetLoadHandle> handles_;
  OnFailed onFailed_;
  AssetLoadStatus status_ = AssetLoadStatus::None;
  size_t completed_ = 0;
};

/// The asset as a `T`, or empty when the load failed or gave something else.
Ref<Object> ResultOf(const AssetLoadHandle& handle);

/// One asset.
template <class T>
class LoadAssetAsyncTask final : public IAssetAsyncTask<Ref<T>>, public AssetHandlesTask {
 public:
  using Callback = std::function<void(LoadAssetAsyncTask&)>;

  static std::shared_ptr<LoadAssetAsyncTask> Make(AssetLoadHandle handle, OnFailed onFailed, Callback onCompleted) {
    std::shared_ptr<LoadAssetAsyncTask> task(
        new LoadAssetAsyncTask(std::move(handle), std::move(onFailed), std::move(onCompleted)));
    task->Begin();
    return task;
  }

  AssetLoadStatus status() const override { return AssetHandlesTask::status(); }
  Ref<T> result() const override { return Cast<T>(ResultOf(handles().front()).get()); }
  bool isCompleted() const override { return AssetHandlesTask::isCompleted(); }
  float percentageComplete() const override { return AssetHandlesTask::percentageComplete(); }

 protected:
  Event<>& completedEvent() override { return onCompleted_; }

 private:
  LoadAssetAsyncTask(AssetLoadHandle handle, OnFailed onFailed, Callback onCompleted)
      : AssetHandlesTask({std::move(handle)}, std::move(onFailed)), callback_(std::move(onCompleted)) {}
  void OnCompleted() override {
    if (callback_) callback_(*this);
  }

  Callback callback_;
};

/// Several assets as one task. One failure makes it fail, and it still completes once every load has finished.
template <class T>
class LoadMultiAssetAsyncTask final : public IAssetAsyncTask<std::vector<Ref<T>>>, public AssetHandlesTask {
 public:
  using Callback = std::function<void(LoadMultiAssetAsyncTask&)>;

  static std::shared_ptr<LoadMultiAssetAsyncTask> Make(std::vector<AssetLoadHandle> handles, OnFailed onFailed,
                                                       Callback onCompleted) {
    std::shared_ptr<LoadMultiAssetAsyncTask> task(
        new LoadMultiAssetAsyncTask(std::move(handles), std::move(onFailed), std::move(onCompleted)));
    task->Begin();
    return task;
  }

  AssetLoadStatus status() const override { return AssetHandlesTask::status(); }
  /// One entry for each handle, in order.
  std::vector<Ref<T>> result() const override {
    std::vector<Ref<T>> assets;
    for (const AssetLoadHandle& handle : handles()) assets.push_back(Cast<T>(ResultOf(handle).get()));
    return assets;
  }
  bool isCompleted() const override { return AssetHandlesTask::isCompleted(); }
  float percentageComplete() const override { return AssetHandlesTask::percentageComplete(); }

 protected:
  Event<>& completedEvent() override { return onCompleted_; }

 private:
  LoadMultiAssetAsyncTask(std::vector<AssetLoadHandle> handles, OnFailed onFailed, Callback onCompleted)
      : AssetHandlesTask(std::move(handles), std::move(onFailed)), callback_(std::move(onCompleted)) {}
  void OnCompleted() override {
    if (callback_) callback_(*this);
  }

  Callback callback_;
};

/// What `CompositeAssetAsyncTask` does, whatever its members hold.
class AssetTasksComposite : public Object, public std::enable_shared_from_this<AssetTasksComposite> {
 public:
  AssetLoadStatus status() const { return status_; }
  bool isCompleted() const { return completed_ >= count_; }

 protected:
  explicit AssetTasksComposite(size_t count) : count_(count) {}
  /// Counts each member as it completes; one that has already completed counts at once.
  template <class Member>
  void Begin(const std::vector<std::shared_ptr<Member>>& members) {
    for (const auto& member : members) {
      member->AddCompleted(this, [self = shared_from_this(), member = std::weak_ptr<Member>(member)] {
        if (const auto alive = member.lock()) self->OnMemberDone(alive->status());
      });
    }
    if (members.empty()) Finish();
  }
  /// Lets go of the members' events, which hold this task while it waits.
  virtual void Unsubscribe() = 0;
  virtual void OnCompleted() = 0;

  Event<> onCompleted_;

 private:
  void OnMemberDone(AssetLoadStatus memberStatus);
  void Finish();

  size_t count_;
  AssetLoadStatus status_ = AssetLoadStatus::None;
  size_t completed_ = 0;
};

/// Several resources' loads as one task; its progress is their mean.
template <class T>
class CompositeAssetAsyncTask final
    : public IAssetAsyncTask<std::vector<std::shared_ptr<IAssetAsyncTask<std::vector<Ref<T>>>>>>,
      public AssetTasksComposite {
 public:
  using Member = IAssetAsyncTask<std::vector<Ref<T>>>;
  using Callback = std::function<void(CompositeAssetAsyncTask&)>;

  static std::shared_ptr<CompositeAssetAsyncTask> Make(std::vector<std::shared_ptr<Member>> members,
                                                       Callback onCompleted) {
    std::erase(members, nullptr);
    std::shared_ptr<CompositeAssetAsyncTask> task(new CompositeAssetAsyncTask(members, std::move(onCompleted)));
    task->Begin(task->members_);
    return task;
  }

  AssetLoadStatus status() const override { return AssetTasksComposite::status(); }
  std::vector<std::shared_ptr<Member>> result() const override { return members_; }
  bool isCompleted() const override { return AssetTasksComposite::isCompleted(); }
  /// 1 when there are no members.
  float percentageComplete() const override {
    if (members_.empty()) return 1.f;
    float sum = 0.f;
    for (const auto& member : members_) sum += member->percentageComplete();
    return sum / static_cast<float>(members_.size());
  }

 protected:
  Event<>& completedEvent() override { return onCompleted_; }

 private:
  CompositeAssetAsyncTask(std::vector<std::shared_ptr<Member>> members, Callback onCompleted)
      : AssetTasksComposite(members.size()), members_(std::move(members)), callback_(std::move(onCompleted)) {}
  void OnCompleted() override {
    if (callback_) callback_(*this);
  }
  void Unsubscribe() override {
    for (const auto& member : members_) member->RemoveCompleted(this);
  }

  std::vector<std::shared_ptr<Member>> members_;
  Callback callback_;
};

}  // namespace qz
