#pragma once

#include "game/foundation/events/event_params.h"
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

/// The coin packs in a popup. A pack whose gems are short opens the gem packs over it.
class CoinPackPopup : public Singleton<CoinPackPopup> {
 public:
  void Show();
  void Hide();

 private:
  ENGINE_TYPE(CoinPackPopup, Singleton<CoinPackPopup>);
  void OnCreateInstance() override;
  void OnDestroy() override;
  void OnUnaffordable(const EventParams& parameters);

  Ref<CanvasGroupVisibility> visibility;
};

}  // namespace qz
