#pragma once

#include "game/items/modules/unlockable_item_module.h"

namespace qz {

class SkinSO;

/// The skin that a part wears.
class AbstractSkinItemModule : public ItemModule {
 public:
  virtual Ref<SkinSO> currentSkin() const = 0;
  virtual void SetCurrentSkin(Ref<SkinSO> skin) = 0;

 private:
  ENGINE_TYPE(AbstractSkinItemModule, ItemModule);
};

/// A part's skins, the first being its default, and the player's saved choice.
class SkinItemModule : public AbstractSkinItemModule {
 public:
  const std::vector<Ref<SkinSO>>& skins() const { return m_Skins; }
  Ref<SkinSO> defaultSkin() const { return m_Skins.at(0); }
  Ref<SkinSO> currentSkin() const override;
  /// A chassis passes the choice on to its wheels, by place in the list.
  void SetCurrentSkin(Ref<SkinSO> skin) override;

  Event<Ref<SkinItemModule>> onSkinChanged;

 private:
  ENGINE_TYPE(SkinItemModule, AbstractSkinItemModule);
  std::string saveKey() const { return KeyFor("CurrentSkin_"); }
  void DressWheels(size_t skinIndex) const;

  std::vector<Ref<SkinSO>> m_Skins;
};

/// A skin that is simply given and never stored: for the parts of computer opponents.
class ManualSkinItemModule : public AbstractSkinItemModule {
 public:
  explicit ManualSkinItemModule(Ref<SkinSO> skin = nullptr, int skinIndex = 0)
      : currentSkinIndex(skinIndex), m_CurrentSkin(skin) {}

  Ref<SkinSO> currentSkin() const override { return m_CurrentSkin; }
  void SetCurrentSkin(Ref<SkinSO> skin) override { m_CurrentSkin = skin; }

  int currentSkinIndex;

 private:
  ENGINE_TYPE(ManualSkinItemModule, AbstractSkinItemModule);

  Ref<SkinSO> m_CurrentSkin;
};

/// A skin's lock, which the offer of all skins overrides.
class SkinUnlockableItemModule : public UnlockableItemModule {
 public:
  static bool IsUnlockAll();
  static void SetIsUnlockAll(bool unlocked);

  bool isUnlocked() const override { return IsUnlockAll() || Base::isUnlocked(); }

 private:
  ENGINE_TYPE(SkinUnlockableItemModule, UnlockableItemModule);
};

}  // namespace qz
