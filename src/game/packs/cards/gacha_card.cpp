/*
 * Implements the kinds of card a pack can hold: what each grants, how its face looks and when two
 * count as equal. A card made at run time gets its subject through Setup, is shown by Title,
 * Rarity and Picture, is granted by GrantReward and goes at last through ReleaseCards. Part and
 * skill cards are paid in through a wallet transaction that also tries the unlock, while currency
 * goes to its manager and skins unlock directly. Random cards grant nothing themselves; they only
 * draw a subject for their caller.
 */
#include "game/packs/cards/gacha_card.h"
#include "engine/core/math/random.h"

#include "engine/core/format.h"
#include "game/economy/currency_manager.h"
#include "game/economy/wallet.h"
#include "game/items/item_manager_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/skins/skin_so.h"

namespace qz {

ENGINE_DESCRIBE(GachaCard) {}

// Null entries and authored assets are passed over. The list keeps its entries, so the generated
// ones must not be used through it afterwards.
void ReleaseCards(const GachaCardList& cards) {
  for (const auto& card : cards) {
    if (card && card->IsGenerated()) DestroyAsset(card);
  }
}

bool GachaCard::IsSameAs(const GachaCard& other) const {
  // The kind is compared first, so cards of different kinds never match even if they share an
  // item. A card without a target item equals only itself.
  if (&Type() != &other.Type()) return false;
  const Ref<ItemSO> mine = TargetItem();
  return mine ? mine == other.TargetItem() : this == &other;
}

ENGINE_DESCRIBE(GachaCard_Currency) {
  FIELD(currencyType);
  FIELD(amount);
}

void GachaCard_Currency::GrantReward() {
  const auto manager = CurrencyManager::Instance();
  if (!manager) return LogError("No currency manager to grant {} {}", amount, EnumName(currencyType));
  // The provider supplies the place and item id that the logged form of the grant needs.
  if (const auto& source = resourceLocationProvider) {
    manager->Acquire(currencyType, amount, source->GetLocation(), source->GetItemId());
  } else {
    manager->AcquireWithoutLogEvent(currencyType, amount);
  }
}

// Rounds before the cast, which alone would cut 12.6 to 12 instead of giving 13.
std::string GachaCard_Currency::Title() const { return fmt::format("{}", static_cast<int>(Round(amount))); }

// Currency has no target item, so the base comparison would never group two of these cards. Type
// and exact amount must both match: two cards of 50 join, 50 and 60 stay apart.
bool GachaCard_Currency::IsSameAs(const GachaCard& other) const {
  const auto* currency = dynamic_cast<const GachaCard_Currency*>(&other);
  return currency && currency->currencyType == currencyType && currency->amount == amount;
}

// A parameter that is missing leaves its field as it was.
void GachaCard_Currency::Setup(const EventParams& parameters) {
  if (const auto type = parameters.TryGet<CurrencyType>(0)) currencyType = *type;
  if (parameters.Has(1)) amount = parameters.GetNumber(1);
}

ENGINE_DESCRIBE(GachaCard_Part) { FIELD(partSO); }

void GachaCard_Part::GrantReward() {
  if (!partSO) return;
  Wallet::Transaction card(ResourceLocation::None, partSO->GetItemID());
  // The unlock is tried after the card is added, within the same transaction. The lambda holds its
  // own reference to the part and does not reach back through this card.
  card.AddCards(partSO, 1).Then([part = partSO] { part->TryUnlockItem(); }).Commit();
}

RarityType GachaCard_Part::Rarity() const { return partSO ? partSO->GetRarityType() : RarityType::Common; }
std::string GachaCard_Part::Title() const { return partSO ? partSO->GetDisplayName() : GetDisplayName(); }
Ref<Sprite> GachaCard_Part::Picture() const { return partSO ? partSO->GetThumbnailImage() : nullptr; }
Ref<ItemSO> GachaCard_Part::TargetItem() const { return partSO; }
void GachaCard_Part::Setup(const EventParams& parameters) { partSO = parameters.Find<QZPartSO>(0); }

ENGINE_DESCRIBE(GachaCard_RandomPart) {
  FIELD(rarity);
  FIELD(partManagers);
  FIELD(foundInArena);
}

// Draws anew on each call, so a caller that needs one part for several uses must keep the result.
Ref<QZPartSO> GachaCard_RandomPart::PartSO() const {
  std::vector<Ref<QZPartSO>> candidates;
  for (const auto& manager : partManagers) {
    if (!manager) continue;
    for (const auto& part : manager->FindPartsByRarity(rarity)) {
      if (part->isBossPart) continue;
      // With a limit of 2, a part found in arena 3 is left out and one from arena 2 stays.
      if (foundInArena >= 0 && part->foundInArena > foundInArena) continue;
      candidates.push_back(part);
    }
  }
  return candidates.empty() ? nullptr : Random().Pick(candidates);
}

ENGINE_DESCRIBE(GachaCard_Skin) { FIELD(skinSO); }

void GachaCard_Skin::GrantReward() {
  // A skin has no card count to raise, so no wallet transaction is made here.
  if (skinSO) skinSO->TryUnlockIgnoreRequirement(true, true);
}

RarityType GachaCard_Skin::Rarity() const { return skinSO ? skinSO->GetRarityType() : RarityType::Epic; }
std::string GachaCard_Skin::Title() const { return skinSO ? skinSO->GetDisplayName() : GetDisplayName(); }
Ref<Sprite> GachaCard_Skin::Picture() const { return skinSO ? skinSO->GetThumbnailImage() : nullptr; }
Ref<ItemSO> GachaCard_Skin::TargetItem() const { return skinSO; }
void GachaCard_Skin::Setup(const EventParams& parameters) { skinSO = parameters.Find<SkinSO>(0); }

}  // namespace qz

namespace qz {

ENGINE_DESCRIBE(GachaCard_ActiveSkill) { FIELD(skillSO); }

void GachaCard_ActiveSkill::GrantReward() {
  if (!skillSO) return;
  Wallet::Transaction card(ResourceLocation::None, skillSO->GetItemID());
  card.AddCards(skillSO, 1).Then([skill = skillSO] { skill->TryUnlockItem(); }).Commit();
}

RarityType GachaCard_ActiveSkill::Rarity() const { return skillSO ? skillSO->GetRarityType() : RarityType::Common; }
std::string GachaCard_ActiveSkill::Title() const { return skillSO ? skillSO->GetDisplayName() : GetDisplayName(); }
Ref<Sprite> GachaCard_ActiveSkill::Picture() const {
  return skillSO ? skillSO->GetThumbnailImage() : GetThumbnailImage();
}

ENGINE_DESCRIBE(GachaCard_RandomActiveSkill) { FIELD(skillManagers); }

// Pools the skills of all managers before drawing, so a manager with more skills weighs more, and
// a skill listed by two managers is in the pool twice.
Ref<ItemSO> GachaCard_RandomActiveSkill::DrawSkill() const {
  std::vector<Ref<ItemSO>> skills;
  for (const auto& manager : skillManagers) {
    if (!manager) continue;
    for (const auto& skill : manager->value()) {
      if (skill) skills.push_back(skill);
    }
  }
  if (skills.empty()) return nullptr;
  return skills[static_cast<size_t>(Random().Range(0, static_cast<int>(skills.size())))];
}

}  // namespace qz
