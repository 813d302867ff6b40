/*
 * Each step of a banner starts the next: the pop-in ends in the shake, and the shake's start also
 * starts the wait that hides the banner. A title without a banner still hides the one on screen.
 */
#include "game/match/kills/killing_system_ui.h"

#include "engine/tween/tween.h"
#include "game/match/kills/shake_killing_system_ui.h"

namespace qz {

ENGINE_DESCRIBE(KillingSystemUI) {
  FIELD(showingTime);
  FIELD(_shakeKillingSystemUIs);
}

void KillingSystemUI::Show(const std::string& title) {
  if (_killTitleOld) _killTitleOld->SetActive(false);
  const Ref<ShakeKillingSystemUI>* found = _shakeKillingSystemUIs.Find(title);
  if (!found || !*found) return;
  const Ref<ShakeKillingSystemUI> banner = *found;
  banner->object()->SetActive(true);
  banner->object()->SetLocalScale(kZero);
  tween::Kill(banner->object());
  _killTitleOld = banner->object();
  // Without this, a banner shown again during its wait would be hidden early by the earlier wait.
  waitToHideCoroutine.Stop();
  tween::Scale(banner->object(), 0.7f, 0.5f).Ease(Ease::OutBack).OnComplete(this, [this, banner] {
    AfterPopIn(banner);
  });
}

void KillingSystemUI::AfterPopIn(Ref<ShakeKillingSystemUI> banner) {
  if (!object()->IsActive() || !banner) return;
  banner->Shake();
  waitToHideCoroutine = Start(WaitToHide(banner->object()));
}

Routine KillingSystemUI::WaitToHide(Ref<SceneObject> banner) {
  co_await Seconds(showingTime);
  if (object()->IsActive() && banner) banner->SetActive(false);
}

}  // namespace qz
