#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Text;
}

namespace qz {

class QZRobot;

/// One line of the kill feed: the killer's and the victim's names, each in its side's colour.
class KillFeedEntry : public Component {
 public:
  void SetData(const Ref<QZRobot>& killer, const Ref<QZRobot>& victim);
  /// The local player's own colour, the ally colour for team 1, else the opponent colour.
  Color GetColor(const Ref<QZRobot>& robot) const;

 private:
  ENGINE_TYPE(KillFeedEntry, Component);

  Color localPlayerColor = kWhite;
  Color allyColor = kWhite;
  Color opponentColor = kWhite;
  Ref<Text> killerNameText;
  Ref<Text> victimNameText;
};

}  // namespace qz
