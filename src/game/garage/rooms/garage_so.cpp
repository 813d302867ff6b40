/*
 * Keeps a room's selection and video count in the preferences and tells which rooms the player's
 * medals reach. GarageSO handles one room's stored state, and GarageManagerSO holds the list and
 * the medal limits.
 */
#include "game/garage/rooms/garage_so.h"

#include <algorithm>

#include "engine/render/texture/sprite.h"
#include "engine/storage/preferences.h"
#include "game/garage/rooms/garage_model_handle.h"
#include "game/progression/trophy_road/arena_variables.h"

namespace qz {

ENGINE_DESCRIBE(GarageSO) {
  FIELD(m_Key);
  FIELD(m_BuyType);
  FIELD(m_Price);
  FIELD(m_TrophyRoadDisplayed);
  FIELD(m_NameGarage);
  FIELD(m_Avatar);
  FIELD(m_Room);
}

void GarageSO::Own() {
  TryUnlockIgnoreRequirement(true, false);
  // Raised after the unlock, so listeners see the state it leaves.
  OnOwn.Raise();
}

// The key's presence is what counts, not its value, so unselecting has to delete it.
bool GarageSO::IsSelected() const { return Preferences::HasKey(m_KeySelected()); }
void GarageSO::Select() { Preferences::SetInt(m_KeySelected(), 1); }
void GarageSO::UnSelect() { Preferences::DeleteKey(m_KeySelected()); }

// A negative stored count reads as 0, so adding 1 to a stored -2 gives 1.
int GarageSO::AdsWatchedCount() const { return std::max(0, Preferences::GetInt(m_AdsCount(), 0)); }
void GarageSO::WatchedAds(int count) { Preferences::SetInt(m_AdsCount(), AdsWatchedCount() + count); }

ENGINE_DESCRIBE(GarageManagerSO) {
  FIELD(m_Displayed);
  FIELD(m_GarageSOs);
  FIELD(m_HighestTrophyroad);
  FIELD(m_BannerSpecial);
}

// Without the variable the medals read as 0, which still reaches any limit of 0.
float GarageManagerSO::HighestMedals() const { return m_HighestTrophyroad ? m_HighestTrophyroad->value() : 0.f; }

bool GarageManagerSO::IsDisplayed() const { return HighestMedals() >= static_cast<float>(m_Displayed); }

bool GarageManagerSO::IsDisplayedGarage(const Ref<GarageSO>& garage) const {
  // The limit is inclusive: 200 medals reach a room set at 200. A room outside the list is never
  // displayed.
  return garage && IndexOf(garage) >= 0 && HighestMedals() >= static_cast<float>(garage->IsTrophyRoadDisplayed());
}

int GarageManagerSO::IndexOf(const Ref<GarageSO>& garage) const {
  const auto found = std::find(m_GarageSOs.begin(), m_GarageSOs.end(), garage);
  return found == m_GarageSOs.end() ? -1 : static_cast<int>(found - m_GarageSOs.begin());
}

}  // namespace qz
