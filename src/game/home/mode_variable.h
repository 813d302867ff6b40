#pragma once

#include "game/foundation/variables/ppref_variable.h"
#include "game/match/mode.h"

namespace qz {

/// The play mode the player picked, kept in the preference store.
class ModeVariable : public PPrefVariable<Variable<Mode>> {
 public:
  Mode value() const override;

 private:
  ENGINE_TYPE(ModeVariable, PPrefVariable<Variable<Mode>>);
  void Store(const Mode& mode) override;
};

}  // namespace qz
