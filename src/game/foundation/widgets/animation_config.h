#pragma once

#include <optional>

#include "engine/core/math/curve.h"
#include "engine/core/math/ease.h"
#include "engine/tween/tween_handle.h"
#include "game/foundation/prelude.h"

namespace qz {

/// The ease of an interface tween: one of the named eases, none (the tween keeps its own), or `CustomCurve`, which
/// eases by the config's curve. The named members follow `Ease` one place on.
ENGINE_ENUM(AnimationEase, Unset, ENGINE_EASE_MEMBERS, CustomCurve);

/// How an interface tween moves: its ease, its length and, for a custom ease, its curve.
struct AnimationConfig {
  ENGINE_RECORD(AnimationConfig);

  /// The named ease; none when it is unset or custom.
  std::optional<Ease> ease() const;
  AnimationEase easeChoice() const { return m_Ease; }
  float duration() const { return m_Duration; }
  const Curve& curve() const { return m_Curve; }
  bool isUseCustomEasing() const { return m_Ease == AnimationEase::CustomCurve; }
  /// Gives a tween this ease: the curve when it is custom, nothing when it is unset.
  Tween Apply(Tween tween) const;

  AnimationEase m_Ease = AnimationEase::Unset;
  float m_Duration = 0.5f;  ///< Seconds.
  Curve m_Curve = Curve::Linear();
};

/// One shared `AnimationConfig`, so that many screens move alike.
class AnimationConfigSO : public Asset {
 public:
  const AnimationConfig& config() const { return m_AnimationConfig; }
  std::optional<Ease> ease() const { return m_AnimationConfig.ease(); }
  float duration() const { return m_AnimationConfig.duration(); }
  const Curve& curve() const { return m_AnimationConfig.curve(); }
  bool isUseCustomEasing() const { return m_AnimationConfig.isUseCustomEasing(); }

  AnimationConfig m_AnimationConfig;

 private:
  ENGINE_TYPE(AnimationConfigSO, Asset);
};

}  // namespace qz
