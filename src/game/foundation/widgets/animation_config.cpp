/*
 * Turns an authored ease choice into the ease of a tween. `Apply` tries the custom curve first,
 * then the named ease, and otherwise hands the tween back as it came; the duration is left for the
 * caller to use.
 */
#include "game/foundation/widgets/animation_config.h"

#include "engine/tween/tween_handle.h"

namespace qz {

// Stops the build if a member added before `Flash` on one side alone would shift the cast in
// `ease()`.
static_assert(int(AnimationEase::Flash) == int(Ease::Flash) + 1, "AnimationEase follows Ease one place on");

ENGINE_DESCRIBE(AnimationConfig) {
  FIELD(m_Ease).Note("CustomCurve eases by m_Curve; Unset keeps the tween's own ease.");
  FIELD(m_Duration);
  FIELD(m_Curve);
}

ENGINE_DESCRIBE(AnimationConfigSO) { FIELD(m_AnimationConfig); }

std::optional<Ease> AnimationConfig::ease() const {
  if (m_Ease == AnimationEase::Unset || m_Ease == AnimationEase::CustomCurve) return std::nullopt;
  // `Unset` takes place 0, so a stored 1 becomes `Ease` 0.
  return Ease(int(m_Ease) - 1);
}

Tween AnimationConfig::Apply(Tween tween) const {
  if (isUseCustomEasing()) return tween.Ease(m_Curve);
  if (const auto named = ease()) return tween.Ease(*named);
  return tween;
}

}  // namespace qz
