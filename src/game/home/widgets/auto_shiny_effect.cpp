/*
 * Sweeps a shine by tweening `location` from 0 to 1, and back to 0 when isReverse is set. Enabling
 * starts a routine that calls PlayShiny once a period. PlayShiny raises m_IsWaitingNextShiny and
 * EndSweep lowers it, which keeps the routine from restarting a sweep under way.
 */
#include "game/home/widgets/auto_shiny_effect.h"

#include "engine/tween/tween.h"
#include "engine/ui/graphics/graphic.h"

namespace qz {

ENGINE_DESCRIBE(AutoShinyEffect) {
  FIELD(isReverse);
  FIELD(timeShinyDuration);
  FIELD(timeBetweenDuration);
  FIELD(isAutoShiny);
  FIELD(graphicItem);
  ACTION(PlayShiny);
}

void AutoShinyEffect::OnEnable() {
  Base::OnEnable();
  // The band lies over the graphics without a material of their own.
  if (graphicItem) graphicItem->SetMaterial(nullptr);
  _shinyCR.Stop();
  _shinyCR = Start(AutoShiny());
}

void AutoShinyEffect::OnDestroy() {
  _shinyEffectSequence.Kill();
  _shinyCR.Stop();
}

Routine AutoShinyEffect::AutoShiny() {
  // With the defaults a sweep starts every 0.5 + 2 = 2.5 seconds; a way back takes its 0.5 seconds
  // out of the pause, leaving 1.5.
  const float period = timeShinyDuration + timeBetweenDuration;
  while (isAutoShiny) {
    if (!m_IsWaitingNextShiny) PlayShiny();
    co_await Seconds(period);
  }
}

void AutoShinyEffect::PlayShiny() {
  m_IsWaitingNextShiny = true;
  _shinyEffectSequence.Kill();
  const auto set = [this](float at) { location = at; };
  const Tween forward = tween::Value(this, 0.f, 1.f, timeShinyDuration, set).Ease(Ease::Linear);
  _shinyEffectSequence = tween::Sequence(this).Append(forward);
  _shinyEffectSequence.OnComplete(this, [this, set] {
    if (!isReverse) {
      EndSweep();
      return;
    }
    tween::Value(this, 1.f, 0.f, timeShinyDuration, set)
        .Ease(Ease::Linear)
        .OnComplete(this, &AutoShinyEffect::EndSweep);
  });
}

void AutoShinyEffect::EndSweep() {
  m_IsWaitingNextShiny = false;
  location = 0.f;
}

}  // namespace qz
