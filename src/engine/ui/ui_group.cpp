/*
 * Answers what the groups on and above an object make of it: whether its controls may be used and
 * how opaque it is drawn. Both walks go upward, skip groups that are not enabled, and end at one
 * that ignores its parents, whose own setting still counts. Running groups that ignore their
 * parents are kept in a per-run list, and a per-run counter rises with each enable and disable.
 */
#include "engine/ui/ui_group.h"

#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

struct IndependentGroups {
  std::vector<Ref<UiGroup>> list;
};

struct RunningGroups {
  uint32_t changes = 0;
};

}  // namespace

ENGINE_DESCRIBE(UiGroup) {
  NODE_KEY("group");
  SHORT_FORM(alpha);
  FIELD_AS(alpha_, "alpha");
  FIELD_AS(interactable_, "interactable");
  FIELD_AS(blocks_, "blocks");
  FIELD_AS(ignoresParents_, "ignoresParents");
  ACTION(SetAlpha);
  ACTION(SetInteractable);
  ACTION(SetBlocks);
}

bool UiGroup::AllowsInteraction(const SceneObject& object) {
  for (const Ref<UiGroup>& group : object.GetAllInParents<UiGroup>()) {
    if (!group->IsEnabled()) continue;
    if (!group->interactable_) return false;
    if (group->ignoresParents_) break;
  }
  return true;
}

float UiGroup::ShownAlpha(const SceneObject& object) {
  float alpha = 1.f;
  for (const SceneObject* each = &object; each; each = each->Parent().get()) {
    const Ref<UiGroup> group = each->Get<UiGroup>();
    if (!group || !group->IsEnabled()) continue;
    // A group of 0.5 within one of 0.5 leaves 0.25.
    alpha *= group->alpha_;
    if (group->ignoresParents_) break;
  }
  return alpha;
}

bool UiGroup::AnyIndependentUnder(Ref<SceneObject> object) {
  return std::ranges::any_of(PerRun<IndependentGroups>().list,
                             [&](const Ref<UiGroup>& group) { return group->object()->IsUnder(object); });
}

void UiGroup::SetIgnoresParents(bool ignores) {
  ignoresParents_ = ignores;
  ListIfIndependent(IsRunning());
}

uint32_t UiGroup::RunningChanges() { return PerRun<RunningGroups>().changes; }

void UiGroup::OnEnable() {
  Base::OnEnable();
  ListIfIndependent(true);
  ++PerRun<RunningGroups>().changes;
}

void UiGroup::OnDisable() {
  ListIfIndependent(false);
  ++PerRun<RunningGroups>().changes;
}

void UiGroup::ListIfIndependent(bool running) {
  auto& list = PerRun<IndependentGroups>().list;
  // Erased first, so that a repeated call leaves one entry, and a group that no longer qualifies
  // drops out.
  std::erase(list, this);
  if (running && ignoresParents_) list.push_back(this);
}

}  // namespace engine
