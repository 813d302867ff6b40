#pragma once

#include "engine/core/ordered_map.h"
#include "game/foundation/prelude.h"

namespace qz {

class ShakeKillingSystemUI;

/// Shows one streak banner at a time: it pops in, shakes, and goes after a while; a new one replaces it at once.
class KillingSystemUI : public Component {
 public:
  void Show(const std::string& title);
  Ref<SceneObject> Shown() const { return _killTitleOld; }

 private:
  ENGINE_TYPE(KillingSystemUI, Component);
  Routine WaitToHide(Ref<SceneObject> banner);
  void AfterPopIn(Ref<ShakeKillingSystemUI> banner);

  float showingTime = 2.f;  ///< Seconds a banner stays after its pop-in.
  OrderedMap<std::string, Ref<ShakeKillingSystemUI>> _shakeKillingSystemUIs;
  RoutineHandle waitToHideCoroutine;
  Ref<SceneObject> _killTitleOld;
};

}  // namespace qz
