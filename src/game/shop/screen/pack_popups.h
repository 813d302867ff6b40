#pragma once

#include "game/foundation/singleton.h"

namespace qz {

class CanvasGroupVisibility;

/// The gem packs in a popup, for screens that find the player short of gems.
class IAPGemPackPopup : public Singleton<IAPGemPackPopup> {
 public:
  void Show();
  void Hide();

 private:
  ENGINE_TYPE(IAPGemPackPopup, Singleton<IAPGemPackPopup>);
  void OnCreateInstance() override;

  Ref<CanvasGroupVisibility> visibility;
};

/// The coin packs in a popup.
class CoinPackPopup : public Singleton<CoinPackPopup> {
 public:
  void Show();
  void Hide();

 private:
  ENGINE_TYPE(CoinPackPopup, Singleton<CoinPackPopup>);
  void OnCreateInstance() override;

  Ref<CanvasGroupVisibility> visibility;
};

}  // namespace qz
