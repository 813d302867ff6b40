#pragma once

#include <memory>

#include "engine/content/on_demand.h"
#include "game/framework/loading/async_task.h"

namespace qz {

class QZFightingStage;

/// A task that is over before anyone asks: a handler added to it runs at once.
class CompletedStageTask final : public IAsyncTask {
 public:
  bool isCompleted() const override { return true; }
  float percentageComplete() const override { return 1.f; }

 private:
  Event<>& completedEvent() override { return onCompleted_; }
  Event<> onCompleted_;
};

/// One stage template of an arena, and the instance made of it. The template is loaded when a match first needs it.
struct QZPvPStage {
  OnDemand<SceneObject> m_StagePrefab;
  Ref<SceneObject> m_StageInstance;  ///< None before `SpawnStage`.

  Ref<SceneObject> GetStagePrefab() const { return m_StagePrefab.Get(); }
  /// The template's stage component; none when the template has none.
  Ref<QZFightingStage> GetFightingStage() const;
  /// Makes the instance under `stageAnchor`.
  std::shared_ptr<IAsyncTask> SpawnStage(Ref<SceneObject> stageAnchor);
  std::shared_ptr<IAsyncTask> DestroyStage();

  ENGINE_RECORD(QZPvPStage);
};

}  // namespace qz
