/*
 * Loads or saves the assets in list order, with a Guard around each one rather than around the
 * loop.
 */
#include "game/foundation/saving/saved_data_manager.h"

#include "game/foundation/saving/saved_data_so.h"

namespace qz {

ENGINE_DESCRIBE(SavedDataManager) {
  FIELD(m_SavedDataSOs);
  SHORT_FORM(m_SavedDataSOs);
  ACTION(SaveAllData);
}

void SavedDataManager::LoadAllData() {
  for (const auto& asset : m_SavedDataSOs) Guard([&] { asset->Load(); });
}

void SavedDataManager::SaveAllData() {
  for (const auto& asset : m_SavedDataSOs) Guard([&] { asset->Save(); });
}

void SavedDataManager::OnPause(bool paused) {
  // Resuming neither loads nor saves.
  if (paused) SaveAllData();
}

}  // namespace qz
