#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class ShopProductSO;

/// Tells which first weapons the player starts with, from what the first-time pack holds: the test is on when the pack
/// gives no front weapon. Missions and the first character screen read it.
class InitialWeaponsABTest : public Component {
 public:
  /// As the last one created found it; false before any.
  static bool isActive() { return PerRun<State>().active; }

 private:
  ENGINE_TYPE(InitialWeaponsABTest, Component);
  struct State {
    bool active = false;
  };
  void OnCreate() override;

  Ref<ShopProductSO> pack_FTUE;
};

}  // namespace qz
