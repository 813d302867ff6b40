#pragma once

#include "game/economy/currency_type.h"
#include "game/foundation/events/serialized_enum.h"
#include "game/foundation/prelude.h"

namespace engine {
class ScrollView;
class UiRect;
}  // namespace engine

namespace qz {

class PPrefBoolVariable;

/// The shop tab: a column of sections in a scroll view. Other screens send the player to the section that sells a
/// currency, through the bus.
class ShopUI : public Component {
 public:
  /// A section that can be jumped to, and the bus code that asks for the jump.
  class CurrencySection : public Object {
   public:
    CurrencyType currencyType() const { return m_CurrencyType; }
    Ref<UiRect> currencySectionRectTransform() const { return m_CurrencySectionRectTransform; }
    void SubscribeEvents();
    void UnsubscribeEvents();
    void OnJumpToCurrencySection() { onJumpToThisSectionEvent.Raise(this); }

    Event<Ref<CurrencySection>> onJumpToThisSectionEvent;

   private:
    ENGINE_TYPE(CurrencySection, Object);

    CurrencyType m_CurrencyType = CurrencyType::Standard;
    SerializedEnum<> m_OnJumpToThisSectionEventCode;
    Ref<UiRect> m_CurrencySectionRectTransform;
  };

  /// The first section of the currency, when there is one.
  void JumpToCurrencyPackSection(CurrencyType currencyType);
  void JumpToCurrencyPackSection(Ref<CurrencySection> currencySection);

 private:
  ENGINE_TYPE(ShopUI, Component);
  void OnCreate() override;
  void OnDestroy() override;

  Ref<ScrollView> m_ScrollRect;
  std::vector<std::shared_ptr<CurrencySection>> m_CurrencySections;
  Ref<PPrefBoolVariable> m_ClickOpenBoxSlotTheFirstTimeFTUE;
  Ref<PPrefBoolVariable> m_FTUE_StartUnlockBoxSlotTheFirstTime;
};

}  // namespace qz
