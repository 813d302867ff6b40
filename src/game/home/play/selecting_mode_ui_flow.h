#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class BattleBetUI;
class BossMapUI;
class PlayModeGroup;

/// Brings back, when the main scene returns from a match, the chooser or the battle-bet screen that was open when the
/// player left, unless boxes land in the box dock; then tells the offers that the return is over.
class SelectingModeUIFlow : public Component {
 public:
  struct Flags {
    bool HasExitedSceneWithPlayModeUIShowing = false;
    bool HasExitedSceneWithBossUIShowing = false;
    bool HasPlayAnimBoxSlot = false;
    bool HasExitedSceneWithBattleBetUIShowing = false;
  };
  /// Kept for the whole run, across scene loads.
  static Flags& RunFlags();
  /// Raised after each return check.
  static Event<Ref<SelectingModeUIFlow>>& OnCheckFlowCompleted();

  void OnCheckFillAnimCompleted(bool hasPlay);

  Ref<PlayModeGroup> PlayModeUI() const { return playModeUI; }
  Ref<BattleBetUI> BattleBetUIScreen() const { return battleBetUI; }
  Ref<BossMapUI> BossModeUI() const { return bossModeUI; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(SelectingModeUIFlow, Component);

  Ref<PlayModeGroup> playModeUI;
  Ref<BossMapUI> bossModeUI;
  Ref<BattleBetUI> battleBetUI;
};

}  // namespace qz
