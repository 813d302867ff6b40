/*
 * Hands out a fixed list of packs in order, with the position kept in Preferences rather than in
 * the object.
 */
#include "game/packs/model/qz_scripted_gacha_packs.h"

#include "engine/storage/preferences.h"
#include "game/packs/dock/pack_dock_manager.h"

namespace qz {

ENGINE_DESCRIBE(QZScriptedGachaPacks) {
  REQUIRED(m_Key);
  FIELD(m_Packs);
}

int QZScriptedGachaPacks::index() const { return Preferences::GetInt(m_Key, 0); }

Ref<QZManualGachaPack> QZScriptedGachaPacks::currentManualGachaPack() const {
  return isRemainPack() ? m_Packs[index()] : nullptr;
}

void QZScriptedGachaPacks::Next() {
  if (isRemainPack()) Preferences::SetInt(m_Key, index() + 1);
}

bool QZScriptedGachaPacks::GrantReward() {
  const auto pack = currentManualGachaPack();
  const auto dock = PackDockManager::Instance();
  if (!pack || !dock) return false;
  // Set before the pack goes to the dock, so that it arrives there with its source.
  pack->SetResourceLocationProvider(resourceLocationProvider);
  // A refused pack leaves the position alone, so the next call offers the same one.
  if (!dock->TryToAddPack(pack)) return false;
  Next();
  return true;
}

}  // namespace qz
