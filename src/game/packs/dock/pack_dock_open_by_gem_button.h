#pragma once

#include "game/packs/model/gacha_pack.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace qz {

/// Opens a box at once for gems: a docked one, or a bare pack that is in no slot. Its price text follows the time
/// left.
class PackDockOpenByGemButton : public Component {
 public:
  /// For a bare pack.
  void Setup(Ref<GachaPack> pack);
  /// For the pack of a dock slot.
  void SetupSlot(int slotIndex);
  /// Opens without asking for gems.
  void OpenNow();
  int Price();
  Ref<GachaPack> pack() const;
  const std::string& priceText() const;

  /// After a bare pack was opened.
  Event<> OnOpenNow;
  Event<> OnNotEnoughGemClicked;
  Event<> OnEnoughGemClicked;
  std::string source = "BoxPopup";  ///< Told to whoever hears that a box opened now.

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnButtonClicked();
  /// After gems opened a bare pack; the dock tells of its own.
  virtual void OnBarePackBought(Ref<GachaPack> pack) {}

 private:
  ENGINE_TYPE(PackDockOpenByGemButton, Component);

  Ref<Button> button;
  Ref<Text> priceLabel;
  Ref<GachaPack> m_Pack;
  int m_SlotIndex = -1;
  int shownPrice_ = -1;
};

/// The game's gem button, which also reports the opening to analytics.
class QZPackDockOpenByGemButton : public PackDockOpenByGemButton {
 protected:
  void OnBarePackBought(Ref<GachaPack> pack) override;

 private:
  ENGINE_TYPE(QZPackDockOpenByGemButton, PackDockOpenByGemButton);
};

}  // namespace qz
