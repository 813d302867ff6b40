#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class FloatVariable;

/// Data of the name popup; nothing uses it yet.
class ChangeNamePopup : public Component {
 public:
  static constexpr int SHOW_MEDAL = 60;

 private:
  ENGINE_TYPE(ChangeNamePopup, Component);

  bool _isInited = false;
  bool _isCanShow = false;
  Ref<SceneObject> _visibility;
  Ref<FloatVariable> _highestAchievedMedal;
};

}  // namespace qz
