#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// The in-match canvas. It takes no touches until the level starts, so nothing is pressed while the match loads, and
/// steps aside once the final round is over, for the end-of-match screens.
class PvpUICanvas : public Component {
 public:
  void OnShowGameOverUI() { object()->SetActive(false); }

 private:
  ENGINE_TYPE(PvpUICanvas, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnLevelStart();
  void SetInteractable(bool interactable);
};

}  // namespace qz
