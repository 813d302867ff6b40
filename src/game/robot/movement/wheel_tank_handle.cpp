/*
 * Moves a tank's belts by shifting the texture offset of their materials. Three sources drive it:
 * a computer robot's own loop, the stick's turn with its glide to rest, and a steady scroll that
 * runs until it is stopped. Each works out an offset and hands it to Write, which does nothing
 * until StartUp has gathered the materials. The end of the final round stops the computer's loop
 * and the steady scroll.
 */
#include "game/robot/movement/wheel_tank_handle.h"

#include "engine/render/mesh.h"
#include "game/ai/ai_bot_controller.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/match_events.h"

namespace qz {

namespace {
/// Seconds before the belts are looked up, when the body has taken its skin.
constexpr float kSettleTime = 3.f;
/// Texture units a second of a computer robot's belts while it drives.
constexpr float kBotTrackSpeed = 5.f;
}  // namespace

ENGINE_DESCRIBE(TankMaterialWheel) {
  FIELD(Renderer);
  FIELD(Index);
}

ENGINE_DESCRIBE(WheelTankHandle) {
  FIELD(dirWheelTank);
  FIELD(wheelsSubMeshIndex);
  FIELD(wheelsRenderers);
}

void WheelTankHandle::OnStart() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                   &WheelTankHandle::OnFinalRoundCompleted);
  Start(StartUp());
}

void WheelTankHandle::OnDestroy() { GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this); }

Routine WheelTankHandle::StartUp() {
  _aiBotController = GetInParents<AIBotController>();
  // Started before the wait, so its offset can already grow while Write has no materials to move.
  if (_aiBotController) _aiWheelTankCR = Start(BotScroll());
  co_await Seconds(kSettleTime);
  std::vector<Ref<Material>> materials;
  for (const TankMaterialWheel& wheel : wheelsRenderers) {
    // Index has to name a material that the renderer has: with two materials, 0 and 1 pass and 2
    // is left out.
    if (wheel.Renderer && wheel.Renderer->MaterialCount() > wheelsSubMeshIndex && wheel.Index >= 0 &&
        wheel.Index < wheel.Renderer->MaterialCount()) {
      materials.push_back(wheel.Renderer->OwnMaterial(wheel.Index));
    }
  }
  _wheelTankMaterials = std::move(materials);
}

Routine WheelTankHandle::BotScroll() {
  for (float offset = 0.f;;) {
    if (_aiBotController && _aiBotController->IsRunning()) {
      offset += std::abs(Time::Delta() * kBotTrackSpeed);
      Write(-offset);
    }
    co_await NextFrame();
  }
}

void WheelTankHandle::Write(float y) {
  if (!_wheelTankMaterials) return;
  for (const Ref<Material>& material : *_wheelTankMaterials) {
    if (material) material->offset = {0.f, y};
  }
}

void WheelTankHandle::RunWheelJoyStick(float offset) {
  if (offset != 0.f) {
    // Adds the inverse of the turn's size at each call: a turn of 0.5 adds 0.1 / 0.5 = 0.2, and a
    // turn of 0.1 adds 1.
    _offsetTilling += InverseProximityToZero(offset);
    Write(_offsetTilling * dirWheelTank);
    slowdownRoutine.Stop();
    slowdownRoutine = {};
  } else if (!slowdownRoutine.IsRunning()) {
    slowdownRoutine = Start(SlowDown());
  }
}

Routine WheelTankHandle::SlowDown() {
  // Damping only draws near to zero, so the glide ends at 0.01 and the offset is then set to zero
  // outright.
  while (std::abs(_offsetTilling) > 0.01f) {
    _offsetTilling = SmoothDamp(_offsetTilling, 0.f, currentVelocity, 0.2f, Time::Delta());
    Write(_offsetTilling * -dirWheelTank);
    co_await NextFrame();
  }
  _offsetTilling = 0.f;
  Write(0.f);
  slowdownRoutine = {};
}

void WheelTankHandle::RunWheel(bool isForward, float multiplier) {
  // A second start is dropped even when it asks for another direction or speed; StopWheel has to
  // come first.
  if (_isRun) return;
  _isRun = true;
  _wheelTankCR.Stop();
  _wheelTankCR = Start(Steady(isForward, multiplier));
}

Routine WheelTankHandle::Steady(bool isForward, float multiplier) {
  for (float offset = 0.f;;) {
    offset += std::abs(Time::Delta() * multiplier);
    Write(isForward ? -offset : offset);
    co_await NextFrame();
  }
}

void WheelTankHandle::StopWheel() {
  if (!std::exchange(_isRun, false)) return;
  _wheelTankCR.Stop();
}

void WheelTankHandle::OnFinalRoundCompleted() {
  _aiWheelTankCR.Stop();
  StopWheel();
}

}  // namespace qz
