#pragma once

#include "game/packs/cards/duplicate_gacha_cards_group.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace qz {

/// The view of one group of equal cards, in the opening or in a list of rewards.
class AbstractCardController : public Component {
 public:
  /// In a summary the view is smaller and tells only what and how many.
  virtual void Setup(const DuplicateGachaCardsGroup& cardInfo, bool isInSummary) = 0;

 private:
  ENGINE_TYPE(AbstractCardController, Component);
};

/// A card: its rarity's colour, the picture of what it grants, its name and count, a badge for a new part, and for a
/// part the bar of cards towards its next level.
class GachaCardUI : public AbstractCardController {
 public:
  void Setup(const DuplicateGachaCardsGroup& cardInfo, bool isInSummary) override;
  /// Counts the bar up from the cards owned before to those owned now.
  void UpdateView(float duration);
  const DuplicateGachaCardsGroup& group() const { return group_; }
  Color RarityColor(RarityType rarity) const;

 private:
  ENGINE_TYPE(GachaCardUI, AbstractCardController);
  /// Cards of the next level's price, or 0 when there is none.
  int RequiredCards() const;
  void ShowProgress(float cards);

  Ref<Image> face;
  Ref<Image> picture;
  Ref<Text> nameText;
  Ref<Text> countText;
  Ref<Text> rarityText;
  Ref<SceneObject> rarityBadge;
  Ref<SceneObject> newBadge;
  Ref<SceneObject> progress;
  Ref<Image> progressFill;
  Ref<Text> progressText;
  Ref<SceneObject> upgradeArrow;
  OrderedMap<RarityType, Color> rarityColors;
  Color currencyColor = Color::FromBytes(0x2E, 0x9B, 0xFF);
  Color upgradableColor = Color::FromBytes(0x4C, 0xD9, 0x64);
  Color progressColor = Color::FromBytes(0x2E, 0x9B, 0xFF);
  OrderedMap<CurrencyType, Ref<Sprite>> currencyIcons;

  DuplicateGachaCardsGroup group_;
};

}  // namespace qz
