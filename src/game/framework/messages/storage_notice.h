#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Tells the player, once a run, that progress cannot be saved for now (a full disk), outside a match. The game plays
/// on and saves again by itself once the disk lets it.
class StorageNotice : public Component {
 private:
  ENGINE_TYPE(StorageNotice, Component);
  void OnFrame() override;

  bool told = false;
};

}  // namespace qz
