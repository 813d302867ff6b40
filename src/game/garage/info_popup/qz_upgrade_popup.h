#pragma once

#include "game/foundation/collections/serialized_dictionary.h"
#include "game/foundation/events/event_params.h"
#include "game/foundation/saving/saved_data_so.h"
#include "game/foundation/singleton.h"
#include "game/items/rarity_type.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace qz {

class DayBasedRewardSO;
class GearButton;
class IUIVisibilityController;
class KV_IAPButton;
class QZPartSO;
class RVButtonBehavior;
struct RewardGrantedEventData;

/// How many cards a video gives for a part of one rarity, and the frame that the rarity wears.
struct MissingCardData {
  float multiplier = 0.f;  ///< Of the cards that the next level asks for.
  int clamp = 0;           ///< At most this many.
  Ref<Sprite> rarityOutlineSprite;

  ENGINE_RECORD(MissingCardData);
};

/// Today's video claims of the missing-cards popup: a part's guid once for each.
struct UpgradePopupSavedData : SavedData {
  std::vector<std::string> gotCardPartGUIDs;

  ENGINE_RECORD(UpgradePopupSavedData, SavedData);
};

/// The missing-cards popup's record, with the day that empties it.
class QZUpgradePopupSaveDataSO : public SavedDataSO<UpgradePopupSavedData> {
 public:
  Ref<DayBasedRewardSO> dayBasedRewardSO;

 private:
  ENGINE_TYPE(QZUpgradePopupSaveDataSO, SavedDataSO<UpgradePopupSavedData>);
};

/// Offers the cards that a part still lacks for its next level: some for a video (or a skip-ad ticket), a few times
/// a part and a day, or all of them for real money. The cards come through the pack opening, and the popup closes
/// once the part can be upgraded.
class QZUpgradePopup : public Singleton<QZUpgradePopup> {
 public:
  void Show(Ref<QZPartSO> partSO);
  void Hide();
  void UpdateView();
  void UpdateMissingCardAmount();
  /// Closes when the part now has the cards for its next level; else refreshes the view.
  void HideWhenUpgradable();

  Ref<QZPartSO> CurrentPart() const { return currentPartSO; }
  int VideoCardAmount() const { return getMissingCardAmount; }
  int PurchaseCardAmount() const { return getMissingCardAmountIAP; }
  /// Video claims today, of the part and of all parts, as the wallet recorded them.
  int ClaimsToday(const QZPartSO& part) const;
  int ClaimsToday() const;

 protected:
  void OnCreateInstance() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(QZUpgradePopup, Singleton<QZUpgradePopup>);
  void OnVideoReward(const RewardGrantedEventData& data);
  void OnPurchaseItemCompleted(const EventParams& parameters);
  void GrantPurchasedCards();
  void GiveCards(int count);
  void ResetDayIfOver();
  std::string DayKey() const;
  IUIVisibilityController& VisibilityController();

  Ref<QZUpgradePopupSaveDataSO> upgradePopupSaveDataSO;
  Ref<Button> m_CloseButton;
  Ref<SceneObject> m_MissingCardsGroupContainer;
  Ref<SceneObject> m_MissingCardRV;
  Ref<GearButton> m_MissingCardsGearButton;
  Ref<Image> m_MissingCardsPartIcon, m_MissingCardsRarityOutline;
  Ref<RVButtonBehavior> claimBtn;
  int getPartMissingLimit = 3;
  int totalGetPartMissingLimit = 15;
  Ref<Text> m_CardAmount;
  SerializedDictionary<RarityType, MissingCardData> missingCardDataMap;
  Ref<KV_IAPButton> m_IAPButton;
  Ref<Image> m_IAPMissingCardsPartIcon, m_IAPMissingCardsRarityOutline;
  Ref<Text> m_IAPCardAmount;

  Ref<QZPartSO> currentPartSO;
  int getMissingCardAmount = 0;
  int getMissingCardAmountIAP = 0;
  Ref<IUIVisibilityController> m_VisibilityController;
};

}  // namespace qz
