/*
 * Keeps the popup's state in two groups: the references described to the engine, and the pack and
 * buttons that Show receives at each opening. The click handlers forward to the second group, so
 * Show has to run before they have a button to act on.
 */
#pragma once

#include "game/foundation/prelude.h"
#include "game/items/rarity_type.h"
#include "game/packs/dock/qz_pack_dock_ui.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class GachaPack;
class OpenNowOfferManager;
class PackDockOpenByGemButton;
class RVButtonBehavior;
class VORoviBase;

/// The popup of the box that found no room in the dock: what it holds, and the end screen's ways to open it now.
class QZPvPGameOverPackInfoUI : public Component {
 public:
  // The buttons may be null: a missing gem or ad button hides its counterpart in the popup.
  void Show(Ref<GachaPack> gachaPack, Ref<PackDockOpenByGemButton> originalOpenByGemBtn,
            Ref<RVButtonBehavior> originalOpenByAdsBtn, Ref<engine::Button> originalOpenByIAPBtn);
  virtual void OnOpenByGemBtnClicked();
  virtual void OnOpenByAdsBtnClicked();
  virtual void OnOpenByIAPBtnClicked();
  virtual void Hide();
  virtual void InitView();
  // Called by Show and again whenever the offer manager reports a limited or permanent change.
  void OnOpenNowOfferStateChanged();
  bool IsPopup() const { return m_IsPopup; }
  /// The shop's open-now offer runs.
  bool IsApplyingOpenNow() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(QZPvPGameOverPackInfoUI, Component);

  Ref<CanvasGroupVisibility> canvasGroupVisibility;
  Ref<Image> thumbnailImg;
  Ref<Text> nameTxt;
  Ref<engine::Button> closeBtn;
  Ref<engine::Button> openByGemBtn;
  Ref<engine::Button> openByAdsBtn;
  Ref<engine::Button> openNowBtn;
  Ref<Text> coinRangeAmountTxt;
  Ref<Text> gemRangeAmountTxt;
  Ref<Text> cardRangeAmountTxt;
  Ref<Text> gemAmountOfOpenNowBtnTxt;
  Ref<Text> originalGemAmountOfOpenNowBtnTxt;
  // A rarity without an entry here gets no line, even if the pack guarantees cards of it.
  std::map<RarityType, RarityGuaranteedCardInfo> rarityGuaranteedCardInfoDictionary;
  Ref<SceneObject> guaranteedGroup;
  Ref<VORoviBase> showPanelVORovi;
  Ref<OpenNowOfferManager> openNowOfferManager;

  // Kept after Hide, until the next Show that opens the panel replaces them.
  Ref<PackDockOpenByGemButton> originalOpenByGemBtn;
  Ref<RVButtonBehavior> originalOpenByAdsBtn;
  Ref<engine::Button> originalOpenByIAPBtn;
  Ref<GachaPack> gachaPack;
  bool m_IsPopup = false;
};

}  // namespace qz
