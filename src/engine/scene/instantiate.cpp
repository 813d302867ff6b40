/*
 * Copies scene objects, either inside the call or from a per-run queue that is emptied in the
 * input phase. Both ways end in the same synchronous copy, which clones the whole source object,
 * renames it and hands it to the world. Queued requests report back through the shared operation.
 */
#include "engine/scene/instantiate.h"

#include <deque>

#include "engine/core/guard.h"
#include "engine/core/phases.h"
#include "engine/core/reflection/codec.h"
#include "engine/core/run_state.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct PendingCopy {
  std::shared_ptr<InstantiateOperation> operation;
  Ref<Object> original;
  int count;
  Ref<SceneObject> parent;
  // A destroyed parent tests false just like one never given. This tells the two apart, so a copy
  // whose parent has died fails instead of landing at the root.
  bool hasParent;
};

struct PendingCopies {
  std::deque<PendingCopy> copies;
};

}  // namespace

Object* detail::Instantiate(Object& original, Ref<SceneObject> parent, std::optional<Placement> placement) {
  const auto* component = Cast<Component>(&original);
  const Ref<SceneObject> source = component ? component->object() : Cast<SceneObject>(&original);
  CopyContext context;
  auto clone = World::Clone(*source, context);
  clone->SetName(source->name() + "(Clone)");
  // Maps the original, object or component, to its counterpart in the clone. Held as a reference
  // because adoption runs callbacks, and `get` then answers null if they destroyed it.
  const Ref<Object> copy = context.CopyOf(original.handle());
  World::Get().Adopt(std::move(clone), parent, placement);
  return copy.get();
}

std::shared_ptr<InstantiateOperation> InstantiateAsync(Ref<Object> original, int count, Ref<SceneObject> parent) {
  auto operation = std::make_shared<InstantiateOperation>();
  PerRun<PendingCopies>().copies.push_back({operation, original, count, parent, parent != nullptr});
  return operation;
}

void detail::RunInstantiations() {
  auto& pending = PerRun<PendingCopies>().copies;
  // The count is fixed up front, so requests queued by callbacks during this pass wait for the
  // next one.
  for (size_t waiting = pending.size(); waiting > 0; --waiting) {
    const PendingCopy copy = std::move(pending.front());
    pending.pop_front();
    std::string error;
    if (!copy.original || (copy.hasParent && !copy.parent)) {
      error = "What was to be copied, or where, is gone";
    } else {
      const bool done = Guard([&] {
        for (int i = 0; i < copy.count; ++i) {
          if (Object* made = Instantiate(*copy.original, copy.parent, std::nullopt)) {
            copy.operation->results_.push_back(made);
          }
        }
      });
      if (!done) error = "A copy failed";
    }
    // A failed operation reports no copies, even when some were made before the failure.
    if (!error.empty()) copy.operation->results_.clear();
    copy.operation->Complete(error);
  }
}

// After the scene loads of the frame, so that a copy can go into a scene that was just loaded.
ENGINE_PHASE_HOOK(Phase::Input, 1100, detail::RunInstantiations);

}  // namespace engine
