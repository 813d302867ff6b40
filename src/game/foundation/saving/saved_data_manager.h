#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class SavedDataSOBase;

/// Loads the listed assets when it is created, and saves them when the game pauses or it is destroyed. One asset's
/// failure is logged and does not affect the others.
class SavedDataManager : public Component {
 public:
  void LoadAllData();
  void SaveAllData();

 private:
  ENGINE_TYPE(SavedDataManager, Component);
  void OnCreate() override { LoadAllData(); }
  void OnPause(bool paused) override;
  void OnDestroy() override { SaveAllData(); }

  std::vector<Ref<SavedDataSOBase>> m_SavedDataSOs;
};

}  // namespace qz
