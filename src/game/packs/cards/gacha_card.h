#pragma once

#include <optional>

#include "game/economy/currency_type.h"
#include "game/economy/resource_location_provider.h"
#include "game/foundation/events/event_params.h"
#include "game/items/item_so.h"
#include "game/packs/packs_events.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace qz {

class ItemManagerSO;
class QZPartSO;
class QZPartManagerSO;
class SkinSO;

/// One card that a pack or a reward shows and grants. Cards made by the generator live until the opening that showed
/// them is over; authored ones (a random part of a rarity, say) stand in reward bundles.
class GachaCard : public ItemSO {
 public:
  /// Grants what the card stands for, once for each call.
  virtual void GrantReward() {}
  /// The card's face: what it grants, how rare, and how it is called.
  virtual RarityType Rarity() const { return GetRarityType(); }
  virtual std::string Title() const { return GetDisplayName(); }
  virtual Ref<Sprite> Picture() const { return GetThumbnailImage(); }
  /// The item whose cards this adds to, if any; cards of one item are grouped.
  virtual Ref<ItemSO> TargetItem() const { return nullptr; }
  /// Whether two cards show the same thing, so that they are shown as one with a count.
  virtual bool IsSameAs(const GachaCard& other) const;
  /// Reads what `GenerateRepeat` passes on; [0] is the card's subject.
  virtual void Setup(const EventParams& parameters) {}

  /// A card made at run time, which whoever shows it last destroys.
  template <class T>
  static Ref<T> Make() {
    Ref<T> card = CreateAsset<T>();
    card->m_Generated = true;
    return card;
  }
  bool IsGenerated() const { return m_Generated; }

 private:
  ENGINE_TYPE(GachaCard, ItemSO);

  bool m_Generated = false;
};

using GachaCardList = std::vector<Ref<GachaCard>>;

/// Destroys the cards of the list that were made at run time.
void ReleaseCards(const GachaCardList& cards);

/// An amount of a currency.
class GachaCard_Currency : public GachaCard {
 public:
  void GrantReward() override;
  std::string Title() const override;
  bool IsSameAs(const GachaCard& other) const override;
  void Setup(const EventParams& parameters) override;

  void SetResourceLocationProvider(std::optional<ResourceLocationProvider> provider) {
    resourceLocationProvider = std::move(provider);
  }

  CurrencyType currencyType = CurrencyType::Standard;
  float amount = 0;
  /// Without one, the grant raises no economy event.
  std::optional<ResourceLocationProvider> resourceLocationProvider;

 private:
  ENGINE_TYPE(GachaCard_Currency, GachaCard);
};

/// One card of a part; the first ones unlock it.
class GachaCard_Part : public GachaCard {
 public:
  void GrantReward() override;
  RarityType Rarity() const override;
  std::string Title() const override;
  Ref<Sprite> Picture() const override;
  Ref<ItemSO> TargetItem() const override;
  void Setup(const EventParams& parameters) override;

  Ref<QZPartSO> partSO;

 private:
  ENGINE_TYPE(GachaCard_Part, GachaCard);
};

/// Stands in a reward for cards of a random part of one rarity.
class GachaCard_RandomPart : public GachaCard {
 public:
  /// A random part of the rarity from the managers, found in `foundInArena` or before, unless that is negative; empty
  /// when none fits.
  Ref<QZPartSO> PartSO() const;
  RarityType Rarity() const override { return rarity; }

  RarityType rarity = RarityType::Common;
  std::vector<Ref<QZPartManagerSO>> partManagers;
  int foundInArena = -1;

 private:
  ENGINE_TYPE(GachaCard_RandomPart, GachaCard);
};

/// A skin, unlocked outright.
class GachaCard_Skin : public GachaCard {
 public:
  void GrantReward() override;
  RarityType Rarity() const override;
  std::string Title() const override;
  Ref<Sprite> Picture() const override;
  Ref<ItemSO> TargetItem() const override;
  void Setup(const EventParams& parameters) override;

  Ref<SkinSO> skinSO;

 private:
  ENGINE_TYPE(GachaCard_Skin, GachaCard);
};

/// Cards of an active skill; the first ones unlock it.
class GachaCard_ActiveSkill : public GachaCard {
 public:
  void GrantReward() override;
  RarityType Rarity() const override;
  std::string Title() const override;
  Ref<Sprite> Picture() const override;
  Ref<ItemSO> TargetItem() const override { return skillSO; }
  void Setup(const EventParams& parameters) override { skillSO = parameters.Find<ItemSO>(0); }

  Ref<ItemSO> skillSO;

 private:
  ENGINE_TYPE(GachaCard_ActiveSkill, GachaCard);
};

/// Stands in a reward for cards of one active skill drawn at random from the managers, all of the same skill.
class GachaCard_RandomActiveSkill : public GachaCard {
 public:
  /// Empty when the managers hold no skill.
  Ref<ItemSO> DrawSkill() const;

  std::vector<Ref<ItemManagerSO>> skillManagers;

 private:
  ENGINE_TYPE(GachaCard_RandomActiveSkill, GachaCard);
};

}  // namespace qz
