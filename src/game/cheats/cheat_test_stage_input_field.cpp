/*
 * Links the stage name field of the cheat panel to one string kept for the run, outside the
 * component, so that the name outlives the field.
 */
#include "game/cheats/cheat_test_stage_input_field.h"

#include "engine/text/text_field.h"

namespace qz {

ENGINE_DESCRIBE(CheatTestStageInputField) {}

namespace {
struct TypedStage {
  std::string name;
};
}  // namespace

std::string& CheatTestStageInputField::stageName() { return PerRun<TypedStage>().name; }

void CheatTestStageInputField::OnStart() {
  const Ref<TextField> field = object()->Get<TextField>();
  if (!field) {
    LogError("{} has no text field to read a stage name from", object()->name());
    return;
  }
  // Restores the earlier name before listening, so that filling the field does not count as
  // typing.
  field->SetTextSilently(stageName());
  field->onChanged.Add(this, &CheatTestStageInputField::OnChanged);
}

}  // namespace qz
