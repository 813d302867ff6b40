#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Text;
}

namespace qz {

class QZRobot;

/// The team score during the fight: kills of the player's team against kills of the other side.
class TeamKillStatsDisplayUI : public Component {
 public:
  void UpdateView();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(TeamKillStatsDisplayUI, Component);
  void HandleModelSpawned(const EventParams& parameters);
  void HandleLevelStart();
  void HandleAnyPlayerDied() {}

  Ref<Text> m_BlueKillTexts;
  Ref<Text> m_RedKillTexts;
  std::vector<Ref<QZRobot>> m_AllRobots;
};

}  // namespace qz
