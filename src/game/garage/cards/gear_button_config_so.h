#pragma once

#include "game/foundation/prelude.h"
#include "game/items/rarity_type.h"

namespace engine {
class Sprite;
class UiMaterial;
}  // namespace engine

namespace qz {

class ItemSOVariable;
class PPrefBoolVariable;
class PPrefItemSOVariable;
class QZPartManagerSO;

/// The look and feel that every gear card shares.
class GearButtonConfigSO : public Asset {
 public:
  /// None for a rarity without a frame of its own, which keeps the frame it has.
  Ref<Sprite> FrameOf(RarityType rarity, bool curved) const;

  float amimationDuration = 0.15f;  ///< Of the select and deselect animations.
  float maxUpgradeCardTextSize = 24, notMaxUpgradeCardTextSize = 32;
  Vec2 cardSelectedSizeDelta_1Slot{0}, cardSelectedSizeDelta_2Slot{0}, cardDeSelectedSizeDelta_Default{0};
  Vec2 buttonsSelectedPosition_1Slot{0}, buttonsSelectedPosition_2Slot{0}, buttonsDeSelectedPosition_Default{0};
  Vec2 sufficientCardQuantityToUpgradeTextPosition{0, 0};
  Vec2 insufficientCardQuantityToUpgradeTextPosition{0, -6};
  Ref<Sprite> commonSprite, epicSprite, legendarySprite;
  Ref<Sprite> commonWithoutCurvedSprite, epicWithoutCurvedSprite, legendaryWithoutCurvedSprite;
  Ref<Sprite> sufficientCardQuantityToUpgradeSprite, insufficientCardQuantityToUpgradeSprite;
  /// Colours of the frames and bars where the art is drawn as shapes rather than sprites.
  Color commonColor{0.18f, 0.61f, 1.f, 1.f}, epicColor{0.65f, 0.37f, 0.92f, 1.f}, legendaryColor{1.f, 0.55f, 0.1f, 1.f};
  Color sufficientColor{0.3f, 0.85f, 0.39f, 1.f}, insufficientColor{0.18f, 0.61f, 1.f, 1.f};
  Ref<QZPartManagerSO> specialBotManagerSO;
  Ref<ItemSOVariable> currentChassisSelected;
  Ref<PPrefItemSOVariable> currentChassisInUse;
  Ref<UiMaterial> grayScaleMat;
  Ref<PPrefBoolVariable> buildTabFTUE, equipUpperFTUE, upgradeFTUE, equipFTUE;  ///< Steps done; none counts as done.

 private:
  ENGINE_TYPE(GearButtonConfigSO, Asset);
};

}  // namespace qz
