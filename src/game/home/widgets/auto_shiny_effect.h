#pragma once

#include "engine/tween/tween_handle.h"
#include "engine/ui/graphics/shine_effect.h"
#include "game/foundation/prelude.h"

namespace engine {
class Graphic;
}  // namespace engine

namespace qz {

/// A shine that sweeps across its graphic once a period, and optionally back, to draw the eye.
class AutoShinyEffect : public ShineEffect {
 public:
  bool IsAutoShiny() const { return isAutoShiny; }
  /// Off lets the running sweep finish and stops the next; back on takes effect at the next enable.
  void SetIsAutoShiny(bool on) { isAutoShiny = on; }
  /// One sweep, now.
  void PlayShiny();
  bool IsSweeping() const { return m_IsWaitingNextShiny; }

 private:
  ENGINE_TYPE(AutoShinyEffect, ShineEffect);
  void OnEnable() override;
  void OnDestroy() override;
  Routine AutoShiny();
  void EndSweep();

  bool isReverse = false;
  float timeShinyDuration = 0.5f;   ///< Seconds of one sweep.
  float timeBetweenDuration = 2.f;  ///< Seconds added to a sweep to make the period.
  bool isAutoShiny = true;
  Ref<Graphic> graphicItem;  ///< A graphic of this object that takes the band though it has a material.
  bool m_IsWaitingNextShiny = false;
  RoutineHandle _shinyCR;
  Tween _shinyEffectSequence;
};

}  // namespace qz
