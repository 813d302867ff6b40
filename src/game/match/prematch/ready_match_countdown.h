#pragma once

#include <functional>

#include "engine/text/locale/localization.h"
#include "game/foundation/prelude.h"

namespace engine {
class Text;
}

namespace qz {

/// "Ready", "set", "fight" at the start of a level, two thirds of a second each; then the level starts.
class ReadyMatchCountdown : public Component {
 public:
  void StartCountdownLevel(bool isIgnoreTimeScale, bool raiseEventLevelStart, std::function<void()> callback = {});
  /// 3, 2 and 1 give the three words; 2 also tells the cameras to leave the ready shot.
  std::string GetString(int textIndex);

 private:
  ENGINE_TYPE(ReadyMatchCountdown, Component);
  void OnStart() override;
  Routine CR_CountdownLevel(bool isIgnoreTimeScale, bool raiseEventLevelStart, std::function<void()> callback);
  Routine CR_CountdownToFightSound(bool isIgnoreTimeScale);

  Ref<engine::Text> readyLabel;
  engine::Term readyString;
  engine::Term setString;
  engine::Term fightString;
  bool turnOffSFX = false;
  bool isFTUE = false;
};

}  // namespace qz
