#pragma once

#include "game/foundation/variables/ppref_variables.h"

namespace qz {

/// A tutorial step's saved flag: a step without a flag in the content counts as not done.
inline bool IsStepDone(const Ref<PPrefBoolVariable>& flag) { return flag && flag->value(); }

/// Steps are set once and never back; a missing flag records nothing.
inline void MarkStepDone(const Ref<PPrefBoolVariable>& flag) {
  if (flag && !flag->value()) flag->SetValue(true);
}

}  // namespace qz
