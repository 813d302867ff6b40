#pragma once

#include "game/foundation/prelude.h"
#include "game/framework/haptics/haptic_types.h"
#include "game/items/list/selection_response.h"

namespace engine {
class Image;
}

namespace qz {

class AbstractTweeningVisibilityAnimation;

/// Plays an animation in when selected and out when deselected.
class AnimationSelectionResponse : public Component, public ISelectionResponse {
 public:
  void Select(bool isForceSelect) override;
  void Deselect() override;

 private:
  ENGINE_TYPE(AnimationSelectionResponse, Component);

  Ref<AbstractTweeningVisibilityAnimation> m_TweeningVisibilityAnimation;
};

/// A short buzz when the player, not the code, selects.
class HapticSelectionResponse : public Component, public ISelectionResponse {
 public:
  void Select(bool isForceSelect) override;
  void Deselect() override {}

 private:
  ENGINE_TYPE(HapticSelectionResponse, Component);

  HapticTypes hapticType = HapticTypes::Selection;
};

ENGINE_ENUM(OutlineSelectionBehaviour, ChangeColor, SetActive);

/// An outline that lights up, or appears, while selected.
class OutlineImageSelectionResponse : public Component, public ISelectionResponse {
 public:
  void Select(bool isForceSelect) override;
  void Deselect() override;

 private:
  ENGINE_TYPE(OutlineImageSelectionResponse, Component);

  OutlineSelectionBehaviour m_Behaviour = OutlineSelectionBehaviour::ChangeColor;
  Color m_SelectColor{1, 1, 1, 1};
  Color m_DeselectColor{1, 1, 1, 0};
  Ref<Image> m_OutlineImage;
};

}  // namespace qz
