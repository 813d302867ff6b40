#pragma once

#include <functional>

#include "engine/tween/tween_handle.h"
#include "game/foundation/prelude.h"

namespace engine {
class Mesh;
}

namespace qz {

class BoosterSpawner;

/// A hatch in the floor whose flaps swing open while a lift rises through it. Alone it cycles on its timers; linked
/// to a booster spawner it brings each booster up some time after it is offered, and shuts at once when it is taken.
/// A booster under it can be taken only while it is open.
class ObstacleTrapDoor : public Component {
 public:
  /// The lift stands at least halfway up.
  bool IsOpen() const;
  void OnOpen(std::function<void()> callback = {});
  void OnClose(std::function<void()> callback = {});
  void OnSpawnItem();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  ENGINE_TYPE(ObstacleTrapDoor, Component);
  Routine Run(bool isIgnoreDelayStart);
  void Move(Ref<SceneObject> to, float from, float end, float duration, Ease ease, std::function<void()> callback,
            bool openAtEnd);

  float m_StartDelay = 1.f;  ///< Before the first cycle of a door without a spawner.
  float m_OpenDelay = 2.f;   ///< Before each opening, and from each opening to the closing.
  float m_CloseDelay = 2.f;  ///< For authors; the hold before closing is `m_OpenDelay`.
  float m_OpenDuration = 1.f;
  float m_CloseDuration = 1.f;
  Ref<Mesh> m_SkinnedMeshRenderer;  ///< Its first blend shape swings the flaps open.
  Ref<SceneObject> m_MovingRoot;
  Ref<SceneObject> m_OpenPoint;
  Ref<SceneObject> m_ClosePoint;
  Ref<BoosterSpawner> m_BoosterSpawner;
  RoutineHandle m_RunTrapCoroutine;
  bool m_IsOpen = false;
  Tween m_TweenerOpen;
  Tween m_TweenerClose;
  bool m_MoveBegan = false;
};

}  // namespace qz
