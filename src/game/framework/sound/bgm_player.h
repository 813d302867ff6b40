#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Puts on the music of each scene that finishes loading, as a looping sound of its own object: the main theme in
/// "MainScene", the battle theme in "PvP" and "FTUE_Brindlecove". Other scenes keep what plays.
class BGMPlayer : public Component {
 private:
  ENGINE_TYPE(BGMPlayer, Component);
  void OnCreate() override;
  void OnLoadSceneCompleted(const EventParams& params);
};

}  // namespace qz
