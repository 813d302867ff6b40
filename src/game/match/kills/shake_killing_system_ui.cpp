/*
 * Runs one routine that walks two lists of pieces by index and starts a short position shake on
 * both pieces of a pair. Calling Shake again restarts the walk from the first pair, and a
 * completed round kills the tweens on all the pieces.
 */
#include "game/match/kills/shake_killing_system_ui.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/match_events.h"

namespace qz {

ENGINE_DESCRIBE(ShakeKillingSystemUI) {
  FIELD(_killType);
  FIELD(_timeShakeDuration);
  FIELD(_shakeGroupAObjects);
  FIELD(_shakeGroupBObjects);
}

void ShakeKillingSystemUI::OnCreate() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnRoundCompleted, this, &ShakeKillingSystemUI::DisableShake);
}

void ShakeKillingSystemUI::OnDestroy() { GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnRoundCompleted, this); }

void ShakeKillingSystemUI::Shake() {
  // The lists are indexed together, so unequal lengths would read past the shorter one.
  if (_shakeGroupAObjects.empty() || _shakeGroupAObjects.size() != _shakeGroupBObjects.size()) return;
  if (!object()->IsActiveSelf()) return;
  shakeRoutine.Stop();
  shakeRoutine = Start(ShakeRoutine());
}

Routine ShakeKillingSystemUI::ShakeRoutine() {
  for (size_t i = 0; i < _shakeGroupAObjects.size(); ++i) {
    if (object()->IsActiveSelf()) {
      for (const Ref<SceneObject>& piece : {_shakeGroupAObjects[i], _shakeGroupBObjects[i]}) {
        if (piece) tween::ShakePosition(piece, _timeShakeDuration, {.strength = Vec3(10.f, 10.f, 0.f), .vibrato = 10});
      }
    }
    // Shorter than the default shake of 0.2 s, so neighbouring pairs overlap: three pairs start at
    // about 0, 0.1 and 0.2 s.
    co_await Seconds(0.1f);
  }
}

void ShakeKillingSystemUI::DisableShake() {
  if (_shakeGroupAObjects.empty() || _shakeGroupAObjects.size() != _shakeGroupBObjects.size()) return;
  for (size_t i = 0; i < _shakeGroupAObjects.size(); ++i) {
    tween::Kill(_shakeGroupAObjects[i]);
    tween::Kill(_shakeGroupBObjects[i]);
  }
}

}  // namespace qz
