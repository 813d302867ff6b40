#pragma once

#include "game/economy/currency_type.h"
#include "game/foundation/singleton.h"

namespace engine {
class UiRect;
}

namespace qz {

class CanvasGroupVisibility;

/// The currency bar at the top of a screen. The bar enabled last is the one that flying icons aim at.
class MainCurrencyUI : public StackSingleton<MainCurrencyUI> {
 public:
  /// Where the currency's icon is on the screen; empty when the bar has no icon for it.
  std::optional<Vec3> GetIconPostion(CurrencyType currencyType) const;
  void Show();
  void Hide();

 private:
  ENGINE_TYPE(MainCurrencyUI, StackSingleton<MainCurrencyUI>);

  bool isWorldSpace = false;  ///< The bar stands in the 3D world rather than on the screen.
  OrderedMap<CurrencyType, Ref<UiRect>> currencyIcons;
  Ref<CanvasGroupVisibility> m_CanvasGroupVisibility;
};

}  // namespace qz
