/*
 * Keeps a part's chosen skin as a guid in the preference store and looks it up in the part's list
 * on each read, so no copy of the choice is held in the module. Setting a skin on a chassis sets
 * it on the attached wheels too.
 */
#include "game/items/skins/skin_modules.h"

#include "engine/storage/preferences.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/skins/skin_so.h"

namespace qz {

namespace {

constexpr std::string_view kUnlockAllKey = "UNLOCK_ALL_SKIN";

}  // namespace

ENGINE_DESCRIBE(AbstractSkinItemModule) {}

ENGINE_DESCRIBE(SkinItemModule) {
  REQUIRED(m_Skins);
  SHORT_FORM(m_Skins);
}

Ref<SkinSO> SkinItemModule::currentSkin() const {
  // A guid that matches no listed skin falls back to the first one. The list must not be empty,
  // since at(0) throws then.
  const auto stored = std::ranges::find(m_Skins, Preferences::GetString(saveKey()), &SkinSO::guid);
  return stored != m_Skins.end() ? *stored : defaultSkin();
}

void SkinItemModule::SetCurrentSkin(Ref<SkinSO> skin) {
  // Must be read before the store is written, or it would already be the new skin and the event
  // would not be raised.
  const Ref<SkinSO> before = currentSkin();
  if (const auto listed = std::ranges::find(m_Skins, skin); listed != m_Skins.end())
    DressWheels(listed - m_Skins.begin());
  Preferences::SetString(saveKey(), skin->guid());
  if (skin != before) onSkinChanged.Raise(this);
}

void SkinItemModule::DressWheels(size_t skinIndex) const {
  const auto chassis = itemSO().As<QZChassisSO>();
  if (!chassis) return;
  for (const Ref<QZPartSO>& wheel : chassis->attachedWheels) {
    const auto module = wheel->GetModule<SkinItemModule>();
    // Index 2 on the chassis gives each wheel its own third skin; a wheel with only two skins
    // keeps what it wears.
    if (module && skinIndex < module->m_Skins.size()) module->SetCurrentSkin(module->m_Skins[skinIndex]);
  }
}

ENGINE_DESCRIBE(ManualSkinItemModule) {
  FIELD(m_CurrentSkin);
  FIELD_AS(currentSkinIndex, "m_CurrentSkinIndex");
}

ENGINE_DESCRIBE(SkinUnlockableItemModule) {}

bool SkinUnlockableItemModule::IsUnlockAll() { return Preferences::GetInt(kUnlockAllKey) == 1; }

void SkinUnlockableItemModule::SetIsUnlockAll(bool unlocked) { Preferences::SetInt(kUnlockAllKey, unlocked); }

}  // namespace qz
