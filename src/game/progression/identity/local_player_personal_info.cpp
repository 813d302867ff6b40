/*
 * Answers for the local player by reading the stored variables and the item managers.
 * PlayerDatabaseSO makes the object once and shares it with its list of people and the player's
 * seat. The total of points is the one value that can be written through it.
 */
#include "game/progression/identity/local_player_personal_info.h"

#include "engine/render/texture/sprite.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/items/item_manager_so.h"
#include "game/progression/identity/country/national_flag_manager_so.h"

namespace qz {

// Nothing is described, since the references come in through the constructor.
ENGINE_DESCRIBE(LocalPlayerPersonalInfo) {}

LocalPlayerPersonalInfo::LocalPlayerPersonalInfo(Ref<PPrefStringVariable> playerNameVariable,
                                                 Ref<PPrefFloatVariable> playerNumOfPointsVariable,
                                                 Ref<ItemManagerSO> avatarManagerSO, Ref<ItemManagerSO> frameManagerSO,
                                                 Ref<NationalFlagManagerSO> nationalFlagManagerSO)
    : m_PlayerNameVariable(playerNameVariable),
      m_PlayerNumOfPointsVariable(playerNumOfPointsVariable),
      m_AvatarManagerSO(avatarManagerSO),
      m_FrameManagerSO(frameManagerSO),
      m_NationalFlagManagerSO(nationalFlagManagerSO) {}

std::string LocalPlayerPersonalInfo::name() const { return m_PlayerNameVariable->value(); }

Ref<Sprite> LocalPlayerPersonalInfo::avatar() const {
  // A missing manager and no item in use both give a null sprite.
  const Ref<ItemSO> inUse = m_AvatarManagerSO ? m_AvatarManagerSO->currentItemInUse() : nullptr;
  return inUse ? inUse->GetThumbnailImage() : nullptr;
}

Ref<Sprite> LocalPlayerPersonalInfo::avatarFrame() const {
  const Ref<ItemSO> inUse = m_FrameManagerSO ? m_FrameManagerSO->currentItemInUse() : nullptr;
  return inUse ? inUse->GetThumbnailImage() : nullptr;
}

std::string LocalPlayerPersonalInfo::countryCode() const {
  return m_NationalFlagManagerSO->playerCountryCode()->value();
}

Ref<Sprite> LocalPlayerPersonalInfo::nationalFlag() const {
  // A code the table lacks shows the fallback flag, while countryCode() still returns it
  // unchanged: a stored ZZ without an entry reads as ZZ but shows the flag of US.
  return m_NationalFlagManagerSO->GetNationalFlag(countryCode());
}

float LocalPlayerPersonalInfo::GetTotalNumOfPoints() const { return m_PlayerNumOfPointsVariable->value(); }

// Replaces the total and adds nothing: 30 written over 120 leaves 30.
void LocalPlayerPersonalInfo::SetTotalNumOfPoints(float amount) { m_PlayerNumOfPointsVariable->SetValue(amount); }

}  // namespace qz
