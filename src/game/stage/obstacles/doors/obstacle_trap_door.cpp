/*
 * Raises and lowers a lift together with its flaps, using a coroutine for the waits and tweens for
 * the movement. Run calls OnOpen and OnClose in turn; both go through Move, whose callback tells
 * Run that the movement has begun. With a spawner, OnSpawnItem starts Run afresh for a booster and
 * OnFrame cuts it short when the booster is gone. m_IsOpen follows the direction of movement,
 * while IsOpen measures the lift's height.
 */
#include "game/stage/obstacles/doors/obstacle_trap_door.h"

#include "engine/audio/sound_source.h"
#include "engine/render/mesh.h"
#include "engine/tween/tween.h"
#include "game/boosters/booster_manager.h"

namespace qz {

ENGINE_DESCRIBE(ObstacleTrapDoor) {
  FIELD(m_StartDelay);
  FIELD(m_OpenDelay);
  FIELD(m_CloseDelay);
  FIELD(m_OpenDuration);
  FIELD(m_CloseDuration);
  FIELD(m_SkinnedMeshRenderer);
  REQUIRED(m_MovingRoot);
  REQUIRED(m_OpenPoint);
  REQUIRED(m_ClosePoint);
  FIELD(m_BoosterSpawner);
}

void ObstacleTrapDoor::OnCreate() {
  if (m_BoosterSpawner) {
    // With a spawner the cycle does not start until a booster is announced.
    m_BoosterSpawner->OnSpawnBooster.Add(this, &ObstacleTrapDoor::OnSpawnItem);
  } else {
    m_RunTrapCoroutine = Start(Run(false));
  }
}

bool ObstacleTrapDoor::IsOpen() const {
  if (!m_MovingRoot || !m_OpenPoint || !m_ClosePoint) return false;
  const float closed = m_ClosePoint->Position().y, open = m_OpenPoint->Position().y;
  // With closed at y 0 and open at 2, the lift counts as open from 1 upward. This takes the open
  // point to be the higher one.
  return m_MovingRoot->Position().y >= closed + (open - closed) * 0.5f;
}

void ObstacleTrapDoor::OnSpawnItem() {
  m_RunTrapCoroutine.Stop();
  m_RunTrapCoroutine = Start(Run(true));
}

Routine ObstacleTrapDoor::Run(bool isIgnoreDelayStart) {
  if (!isIgnoreDelayStart) co_await Seconds(m_StartDelay);
  while (true) {
    if (m_BoosterSpawner) co_await Until([this] { return m_BoosterSpawner->IsHasBooster(); });
    co_await Seconds(m_OpenDelay);
    // Cleared before the move starts, or the wait below would pass on the value left by the
    // previous move.
    m_MoveBegan = false;
    OnOpen([this] {
      m_MoveBegan = true;
      m_IsOpen = true;
    });
    co_await Until([this] { return m_MoveBegan; });
    // Counted from the first step of the opening: by default 1 of these 2 seconds goes on the
    // movement, and the hatch stands fully open for the other.
    co_await Seconds(m_OpenDelay);
    m_MoveBegan = false;
    OnClose([this] {
      m_MoveBegan = true;
      m_IsOpen = false;
    });
    co_await Until([this] { return m_MoveBegan; });
  }
}

void ObstacleTrapDoor::Move(Ref<SceneObject> to, float from, float end, float duration, Ease ease,
                            std::function<void()> callback, bool openAtEnd) {
  Tween& flaps = openAtEnd ? m_TweenerOpen : m_TweenerClose;
  flaps = tween::Value(this, from, end, duration, [this, callback](float weight) {
            // Runs on each step of the tween, not once, so a callback must bear being repeated.
            if (callback) callback();
            if (m_SkinnedMeshRenderer) m_SkinnedMeshRenderer->SetBlendWeight(0, weight);
          }).Ease(ease);
  // The flaps' tween is already started, so Run still gets its callback when there is no lift to
  // move.
  if (!m_MovingRoot || !to) return;
  tween::Move(m_MovingRoot, to->Position(), duration).Ease(ease).OnComplete(this, [this, openAtEnd] {
    m_IsOpen = openAtEnd;
  });
  if (const Ref<SoundSource> sound = object()->Get<SoundSource>()) sound->Play();
}

void ObstacleTrapDoor::OnOpen(std::function<void()> callback) {
  Move(m_OpenPoint, 0.f, 100.f, m_OpenDuration, Ease::OutQuad, std::move(callback), true);
}

void ObstacleTrapDoor::OnClose(std::function<void()> callback) {
  Move(m_ClosePoint, 100.f, 0.f, m_CloseDuration, Ease::InQuad, std::move(callback), false);
}

// A booster taken while the hatch is open: it shuts at once, and waits for the spawner's next offer.
void ObstacleTrapDoor::OnFrame() {
  if (!m_BoosterSpawner || m_BoosterSpawner->IsHasBooster() || !m_IsOpen) return;
  m_RunTrapCoroutine.Stop();
  // Lowered here because OnClose gets no callback below; left set, it would make the next frame
  // shut the hatch again.
  m_IsOpen = false;
  m_TweenerOpen.Kill();
  m_TweenerClose.Kill();
  // No handle is kept for the lift's tween, so it is killed by its target. If an opening were left
  // to complete, it would set m_IsOpen again.
  tween::Kill(m_MovingRoot);
  OnClose();
}

}  // namespace qz
