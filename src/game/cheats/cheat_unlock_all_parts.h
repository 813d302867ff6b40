#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
}

namespace qz {

class ItemManagerSO;

/// The cheat panel's button that owns every part of the listed families at once, requirements or not. Its start also
/// tells start-up, in developer mode, that the configuration is ready.
class CheatUnlockAllParts : public Component {
 public:
  void UnlockAll();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  ENGINE_TYPE(CheatUnlockAllParts, Component);

  Ref<engine::Button> unlockAllButton;
  std::vector<Ref<ItemManagerSO>> partManagerSOs;
};

}  // namespace qz
