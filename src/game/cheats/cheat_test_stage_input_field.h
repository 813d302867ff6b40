#pragma once

#include <string>

#include "game/foundation/prelude.h"

namespace qz {

/// The cheat panel's field for a stage name: while it holds the name of a stage, a developer's matches are fought
/// there (the stage spawner reads it). What was typed lasts for the run.
class CheatTestStageInputField : public Component {
 public:
  static std::string& stageName();

 protected:
  void OnStart() override;

 private:
  ENGINE_TYPE(CheatTestStageInputField, Component);
  void OnChanged(const std::string& text) { stageName() = text; }
};

}  // namespace qz
