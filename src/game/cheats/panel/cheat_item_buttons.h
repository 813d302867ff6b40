#pragma once

#include "game/foundation/prelude.h"
#include "game/packs/gacha_pack_rarity.h"

namespace engine {
class Button;
}

namespace qz {

class ItemManagerSO;
class ItemSOVariable;
class QZGachaPackManagerSO;

/// Puts a box of the authored rarity, of the highest arena reached, into the first empty dock slot.
class CheatAddBox : public Component {
 public:
  void AddBox();

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CheatAddBox, Component);

  GachaPackRarity gachaPackRarity = GachaPackRarity::Great;
  Ref<QZGachaPackManagerSO> gachaPackManagerSO;
};

/// Owns the robot on the build screen, its body and every part fitted to it, each with 50 more cards.
class CheatGearCardButton : public Component {
 public:
  static constexpr int kCards = 50;
  void AddCards();

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CheatGearCardButton, Component);

  Ref<engine::Button> m_CheatButton;
  Ref<ItemSOVariable> m_PreviewBodyVariable;  ///< A copy of the body shown.
  Ref<ItemManagerSO> m_BodyManagerSO;
};

}  // namespace qz
