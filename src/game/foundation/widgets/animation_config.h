#pragma once

#include <optional>

#include "engine/core/curve.h"
#include "game/foundation/prelude.h"

namespace qz {

/// The easing, length and curve of an interface tween.
struct AnimationConfig {
  /// Unset leaves the tween's own ease.
  std::optional<Ease> ease() const { return m_Ease; }
  float duration() const { return m_Duration; }
  const Curve& curve() const { return m_Curve; }
  /// Ease by `curve` in place of the named ease.
  bool isUseCustomEasing() const { return m_UseCustomCurve; }

  std::optional<Ease> m_Ease;
  float m_Duration = 0.5f;  ///< Seconds.
  Curve m_Curve = Curve::Linear();
  bool m_UseCustomCurve = false;

  ENGINE_RECORD(AnimationConfig);
};

/// One shared `AnimationConfig`.
class AnimationConfigSO : public Asset {
 public:
  std::optional<Ease> ease() const { return m_AnimationConfig.ease(); }
  float duration() const { return m_AnimationConfig.duration(); }
  const Curve& curve() const { return m_AnimationConfig.curve(); }
  bool isUseCustomEasing() const { return m_AnimationConfig.isUseCustomEasing(); }

  AnimationConfig m_AnimationConfig;

 private:
  ENGINE_TYPE(AnimationConfigSO, Asset);
};

}  // namespace qz
