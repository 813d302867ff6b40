/*
 * Answers whether an item is unlocked and carries out the attempt to unlock it. TryUnlock tests
 * the requirements, then leaves the rest to TryUnlockIgnoreRequirement, which saves the flag and
 * may raise the event. Requirements are held as a tree but tested as the list of leaves drawn from
 * it.
 */
#pragma once

#include "game/items/item_module.h"
#include "game/items/requirement.h"

namespace qz {

/// Whether the player owns the item, and what it takes.
class UnlockableItemModule : public ItemModule {
 public:
  virtual bool isUnlocked() const;
  /// Raises nothing.
  void SetIsUnlocked(bool unlocked);
  bool defaultIsUnlocked() const { return m_DefaultIsUnlocked; }
  bool isAbleToUnlock() const { return IsMeetRequirements() && !isUnlocked(); }
  std::string unlockSaveKey() const { return KeyFor("UnlockableItemModule_"); }

  void ResetUnlockToDefault();
  /// Tests the requirements; paying them is the caller's business.
  bool TryUnlock(bool isNotify) { return IsMeetRequirements() && TryUnlockIgnoreRequirement(isNotify); }
  bool TryUnlockIgnoreRequirement(bool isNotify);
  bool IsMeetRequirements() const { return AreAllMet(GetUnlockRequirements()); }
  const std::shared_ptr<Requirement>& GetUnlockRequirementTree() const { return m_UnlockRequirementTree; }
  Requirements GetUnlockRequirements() const {
    return Requirement::GetAvailableLeafRequirements(m_UnlockRequirementTree);
  }

  void BindTo(Ref<ItemSO> item) override;

  // Within this class, raised only by TryUnlockIgnoreRequirement when isNotify is set, after the
  // flag has been saved.
  Event<Ref<UnlockableItemModule>> onItemUnlocked;

 private:
  ENGINE_TYPE(UnlockableItemModule, ItemModule);

  bool m_DefaultIsUnlocked = false;
  std::shared_ptr<Requirement> m_UnlockRequirementTree;
};

}  // namespace qz
