/*
 * Describes the fields of the shared card settings to the engine and picks a rarity frame from two
 * parallel sprite sets. The described fields hold sizes, positions, sprites, colours and tutorial
 * flags, which the cards read when they open, close and lock their buttons.
 */
#include "game/garage/cards/gear_button_config_so.h"

#include "engine/render/texture/sprite.h"
#include "engine/ui/graphics/ui_material.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_part_manager_so.h"

namespace qz {

ENGINE_DESCRIBE(GearButtonConfigSO) {
  FIELD(amimationDuration);
  FIELD(maxUpgradeCardTextSize);
  FIELD(notMaxUpgradeCardTextSize);
  FIELD(cardSelectedSizeDelta_1Slot);
  FIELD(cardSelectedSizeDelta_2Slot);
  FIELD(cardDeSelectedSizeDelta_Default);
  FIELD(buttonsSelectedPosition_1Slot);
  FIELD(buttonsSelectedPosition_2Slot);
  FIELD(buttonsDeSelectedPosition_Default);
  FIELD(sufficientCardQuantityToUpgradeTextPosition);
  FIELD(insufficientCardQuantityToUpgradeTextPosition);
  FIELD(commonSprite);
  FIELD(epicSprite);
  FIELD(legendarySprite);
  FIELD(commonWithoutCurvedSprite);
  FIELD(epicWithoutCurvedSprite);
  FIELD(legendaryWithoutCurvedSprite);
  FIELD(sufficientCardQuantityToUpgradeSprite);
  FIELD(insufficientCardQuantityToUpgradeSprite);
  FIELD(commonColor);
  FIELD(epicColor);
  FIELD(legendaryColor);
  FIELD(sufficientColor);
  FIELD(insufficientColor);
  FIELD(specialBotManagerSO);
  FIELD(currentChassisSelected);
  FIELD(currentChassisInUse);
  FIELD(grayScaleMat);
  FIELD(buildTabFTUE);
  FIELD(equipUpperFTUE);
  FIELD(upgradeFTUE);
  FIELD(equipFTUE);
}

// The rarity picks the pair and `curved` picks the sprite within it: Epic with `curved` false
// gives epicWithoutCurvedSprite. A null result has two causes, a rarity outside the three cases or
// a sprite field left unset, and the caller can't tell them apart.
Ref<Sprite> GearButtonConfigSO::FrameOf(RarityType rarity, bool curved) const {
  switch (rarity) {
    case RarityType::Legendary:
      return curved ? legendarySprite : legendaryWithoutCurvedSprite;
    case RarityType::Epic:
      return curved ? epicSprite : epicWithoutCurvedSprite;
    case RarityType::Common:
      return curved ? commonSprite : commonWithoutCurvedSprite;
    default:
      return nullptr;
  }
}

}  // namespace qz
