#include "game/foundation/widgets/animation_config.h"

namespace qz {

ENGINE_DESCRIBE(AnimationConfig) {
  FIELD(m_Ease);
  FIELD(m_Duration);
  FIELD(m_Curve);
  FIELD(m_UseCustomCurve);
}

ENGINE_DESCRIBE(AnimationConfigSO) { FIELD(m_AnimationConfig); }

}  // namespace qz
