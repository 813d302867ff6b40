#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Text;
}

namespace qz {

/// A battle's count of robots still fighting and robots out. Outside battles it hides itself.
class QZPvPAliveDeadStateUI : public Component {
 public:
  void OnAnyPlayerDied();
  void UpdateView();
  int totalBots() const { return m_TotalBots; }
  int deadAmount() const { return m_DeadAmount; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(QZPvPAliveDeadStateUI, Component);

  Ref<Text> aliveTxt;
  Ref<Text> deadTxt;
  int m_TotalBots = 0;  ///< The contestants, the player among them.
  int m_DeadAmount = 0;
  bool listening = false;
};

}  // namespace qz
