#pragma once

#include "game/economy/currency_type.h"
#include "game/foundation/prelude.h"
#include "game/foundation/widgets/text/text_adapter.h"
#include "game/shop/ads/rv_button_behavior.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace qz {

class GarageManagerSO;
class GarageSO;
class GrayscaleUI;

/// One room of the garage screen: its picture and name, and what owning it takes, or that it is owned.
class GarageCellUI : public Component {
 public:
  void Load(Ref<GarageSO> garageSO);
  void PreviewSelect();
  void PreviewUnSelect();
  /// Whether the balance of the room's currency is short of its price.
  bool IsEnoughAmount() const;
  CurrencyType GetCurrencyType() const;
  float GetAmountCurrentCurrency() const;
  Ref<GarageSO> garageSO() const { return m_GarageSO; }
  bool IsPreviewSelecting() const { return m_IsPreviewSelecting; }

  void OnBuy();
  void OnClickPreview();

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(GarageCellUI, Component);
  void UpdateAvatar();
  void UpdateButtons();
  void UpdateOwnedPanel();
  void UpdateOutline();
  void UpdateGarageName();
  void UpdateBuyButtonText();
  void OnRewardGranted(RewardGrantedEventData data);
  int Index() const;

  EnumValue m_SelectSound;
  EnumValue m_UnlockSound;
  Ref<Image> m_Avatar;
  Ref<Image> m_BannerSpecial;
  Ref<Button> m_SpecialBuyButton;
  Ref<Button> m_BuyButton;
  TextAdapter m_BuyText;  ///< "{value}" the price, "{currencytype}" Coin or Gem.
  Ref<Text> m_RVText;
  Ref<Text> m_NameGarge;
  Ref<Text> m_OutlineNameGarge;
  Ref<Button> m_PreviewButton;
  Ref<SceneObject> m_OwnedPanel;
  Ref<SceneObject> m_OutLineSelected;
  Ref<GrayscaleUI> m_GrayscaleBuyButton;
  Ref<RVButtonBehavior> m_RVButtonBehavior;
  Ref<GarageManagerSO> m_GarageManagerSO;
  Ref<GarageSO> m_GarageSO;
  bool m_IsPreviewSelecting = false;
};

}  // namespace qz
