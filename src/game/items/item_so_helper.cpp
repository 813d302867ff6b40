/*
 * Turns questions and commands about an item into calls on its modules, so that features need only
 * the item. Queries go through Ask, which takes a fallback, and commands through Tell, which
 * yields false or nothing when the module is absent. Prices and video counts are not asked of a
 * module directly: they are looked up by class among the unlock requirements, each time anew. The
 * helper holds no state of its own; item() leads back to the ItemSO it is part of.
 */
#include "game/items/item_so_helper.h"

#include "game/items/item_so.h"
#include "game/items/modules/card_item_module.h"
#include "game/items/modules/image_item_module.h"
#include "game/items/modules/new_item_module.h"
#include "game/items/modules/presentation_modules.h"
#include "game/items/modules/reward_modules.h"
#include "game/items/modules/unlockable_item_module.h"
#include "game/items/modules/upgradable_item_module.h"
#include "game/items/requirements.h"

namespace qz {

namespace {

/// The module's answer, or `fallback` when the item has no such module.
template <class Module, class Answer, class... Parameters, class... Args>
std::decay_t<Answer> Ask(const ItemSO& item, Answer (Module::*query)(Parameters...) const,
                         std::decay_t<Answer> fallback, Args... arguments) {
  const Ref<Module> module = item.GetModule<Module>();
  // The answer is returned by value even where the query returns a reference, so it does not
  // depend on the module's lifetime.
  return module ? (*module.*query)(arguments...) : fallback;
}

/// Has the module do something, if the item has it.
template <class Module, class Result, class... Args>
Result Tell(const ItemSO& item, Result (Module::*command)(Args...), Args... arguments) {
  const Ref<Module> module = item.GetModule<Module>();
  // Result() is false for a bool command and a plain void expression for a void one, so one
  // template serves both.
  return module ? (*module.*command)(arguments...) : Result();
}

Requirements WhereMetIs(Requirements requirements, bool met) {
  // Works on its own copy of the list and drops each entry whose answer differs from `met`; the
  // caller's list is not changed.
  std::erase_if(requirements, [&](const auto& each) { return each->IsMeetRequirement() != met; });
  return requirements;
}

using Unlockable = UnlockableItemModule;
using Upgradable = UpgradableItemModule;

}  // namespace

// The cast holds because only ItemSO can construct this base; a second derived class would break
// it.
const ItemSO& ItemSOHelper::item() const { return static_cast<const ItemSO&>(*this); }

const std::string& ItemSOHelper::GetItemID() const { return item().guid(); }
std::string ItemSOHelper::GetDisplayName() const { return Ask(item(), &NameItemModule::displayName, item().name()); }
std::string ItemSOHelper::GetInternalName() const { return Ask(item(), &NameItemModule::internalName, item().name()); }
std::string ItemSOHelper::GetAnalyticsName() const {
  return Ask(item(), &NameItemModule::analyticsName, item().name());
}
Ref<Sprite> ItemSOHelper::GetThumbnailImage() const { return Ask(item(), &ImageItemModule::thumbnailImage, {}); }
RarityType ItemSOHelper::GetRarityType() const {
  return Ask(item(), &RarityItemModule::rarityType, RarityType::Common);
}

Ref<Image> ItemSOHelper::CreateIconImage(Ref<Image> iconImage) const {
  // The image is passed twice, as the fallback and as the argument: without an image module the
  // caller gets its own image back.
  return Ask(item(), &ImageItemModule::CreateThumbnailImage, iconImage, iconImage);
}

Ref<SceneObject> ItemSOHelper::GetModelTemplateAsSceneObject() const {
  return Ask(item(), &ModelTemplateItemModule::GetModelTemplateAsSceneObject, {});
}

bool ItemSOHelper::IsUnlocked() const { return Ask(item(), &Unlockable::isUnlocked, true); }
// An item without an unlock module is unlocked, yet does not meet its requirements: IsUnlocked is
// true, this is false, and TryUnlockItem also returns false.
bool ItemSOHelper::IsMeetUnlockRequirements() const { return Ask(item(), &Unlockable::IsMeetRequirements, false); }
void ItemSOHelper::ResetUnlockToDefault() { Tell(item(), &Unlockable::ResetUnlockToDefault); }
Requirements ItemSOHelper::GetUnlockRequirements() const { return Ask(item(), &Unlockable::GetUnlockRequirements, {}); }

bool ItemSOHelper::FlagIfUnlocked(bool unlocked, bool isSetNew) {
  // A failed attempt leaves the new flag alone, so an item that was new stays new.
  if (unlocked && isSetNew) SetNewItem(true);
  return unlocked;
}

bool ItemSOHelper::TryUnlockItem(bool isNotify, bool isSetNew) {
  return FlagIfUnlocked(Tell(item(), &Unlockable::TryUnlock, isNotify), isSetNew);
}

bool ItemSOHelper::TryUnlockIgnoreRequirement(bool isNotify, bool isSetNew) {
  return FlagIfUnlocked(Tell(item(), &Unlockable::TryUnlockIgnoreRequirement, isNotify), isSetNew);
}

bool ItemSOHelper::IsPricedItem() const { return GetUnlockRequirement<Requirement_Currency>() != nullptr; }

float ItemSOHelper::GetPrice() const {
  const auto price = GetUnlockRequirement<Requirement_Currency>();
  return price ? price->requiredAmountOfCurrency : -1.f;
}

CurrencyType ItemSOHelper::GetCurrencyType() const {
  const auto price = GetUnlockRequirement<Requirement_Currency>();
  // Standard is also the answer without a price, so it does not show that the item has one;
  // IsPricedItem does.
  return price ? price->currencyType : CurrencyType::Standard;
}

bool ItemSOHelper::IsRVItem() const { return GetUnlockRequirement<Requirement_RewardedAd>() != nullptr; }

int ItemSOHelper::GetRequiredRVCount() const {
  const auto videos = GetUnlockRequirement<Requirement_RewardedAd>();
  return videos ? videos->requiredRewardedAd : -1;
}

int ItemSOHelper::GetRVWatchedCount() const {
  const auto videos = GetUnlockRequirement<Requirement_RewardedAd>();
  return videos ? videos->progressRewardedAd() : -1;
}

void ItemSOHelper::UpdateRVWatched(int rvWatched) {
  const auto videos = GetUnlockRequirement<Requirement_RewardedAd>();
  // The argument is added, not stored: with 2 videos watched, UpdateRVWatched(1) sets 3.
  if (videos) videos->SetProgressRewardedAd(videos->progressRewardedAd() + rvWatched);
}

bool ItemSOHelper::IsUpgradable() const { return Ask(item(), &Upgradable::isAbleToUpgrade, false); }
// Without levels both this and IsUpgradable are false, so false here does not mean that a level is
// left.
bool ItemSOHelper::IsMaxUpgradeLevel() const { return Ask(item(), &Upgradable::isMaxUpgradeLevel, false); }
int ItemSOHelper::GetDefaultUpgradeLevel() const { return Ask(item(), &Upgradable::defaultUpgradeLevel, 1); }
int ItemSOHelper::GetCurrentUpgradeLevel() const { return Ask(item(), &Upgradable::upgradeLevel, 1); }
// An item without levels reads as level 1 of 1, and its next level is 1 as well.
int ItemSOHelper::GetNextUpgradeLevel() const { return Ask(item(), &Upgradable::nextUpgradeLevel, 1); }
int ItemSOHelper::GetMaxUpgradeLevel() const { return Ask(item(), &Upgradable::maxUpgradeLevel, 1); }
bool ItemSOHelper::TryUpgrade(bool isNotify) { return Tell(item(), &Upgradable::TryUpgrade, isNotify); }
void ItemSOHelper::ExecuteCurrentUpgradeRequirements() { Tell(item(), &Upgradable::ExecuteCurrentUpgradeRequirements); }
void ItemSOHelper::ResetUpgradeLevelToDefault() { Tell(item(), &Upgradable::ResetUpgradeLevelToDefault); }

bool ItemSOHelper::TryUpgradeIgnoreRequirement(bool isNotify) {
  return Tell(item(), &Upgradable::TryUpgradeIgnoreRequirement, isNotify);
}

bool ItemSOHelper::IsEnoughCardToUpgrade() const {
  // At the top there is no next level to collect cards for, so the answer is no before any
  // requirement is read.
  if (IsMaxUpgradeLevel()) return false;
  const auto cards = TryGetCurrentUpgradeRequirement<Requirement_GachaCard>();
  // A next level that asks for no cards gives false too, not true.
  return cards && cards->IsMeetRequirement();
}

Requirements ItemSOHelper::GetUpgradeRequirementsOfLevel(int upgradeLevel) const {
  return Ask(item(), &Upgradable::GetUpgradeRequirementsOfLevel, {}, upgradeLevel);
}

Requirements ItemSOHelper::GetCurrentUpgradeRequirements() const {
  return Ask(item(), &Upgradable::GetCurrentUpgradeRequirements, {});
}

Requirements ItemSOHelper::GetCurrentSatisfiedUpgradeRequirements() const {
  return WhereMetIs(GetCurrentUpgradeRequirements(), true);
}

Requirements ItemSOHelper::GetCurrentUnsatisfiedUpgradeRequirements() const {
  return WhereMetIs(GetCurrentUpgradeRequirements(), false);
}

int ItemSOHelper::GetNumOfCards() const { return Ask(item(), &CardItemModule::numOfCards, 0); }

void ItemSOHelper::UpdateNumOfCards(int numOfCards, bool isNotify) {
  Tell(item(), &CardItemModule::UpdateNumOfCards, numOfCards, isNotify);
}

bool ItemSOHelper::IsNew() const { return Ask(item(), &NewItemModule::isNew, false); }
void ItemSOHelper::SetNewItem(bool isNew) { Tell(item(), &NewItemModule::SetIsNew, isNew); }
void ItemSOHelper::GrantReward() { Tell(item(), &RewardModule::GrantReward); }

bool ItemSOHelper::HasNextForm() const { return Ask(item(), &FormItemModule::hasNextForm, false); }
int ItemSOHelper::GetFormCount() const { return Ask(item(), &FormItemModule::formCount, 0); }
// Without forms the index is 0 although the count is 0, so index 0 need not name a form;
// GetCurrentForm then ends in null through FormAt's fallback.
int ItemSOHelper::GetCurrentFormIndex() const { return Ask(item(), &FormItemModule::currentFormIndex, 0); }

std::shared_ptr<BaseForm> ItemSOHelper::FormAt(int formIndex) const {
  return Ask(item(), &FormItemModule::GetForm, {}, formIndex);
}

}  // namespace qz
