/*
 * Fades a list of graphics to the colour of the button's state; transitions other than a tint go
 * to the base class. The list is fetched again at each tint, so a change to it shows at the next
 * state change.
 */
#include "game/foundation/widgets/buttons/multi_image_button.h"

#include "engine/ui/graphics/graphic.h"

namespace qz {

ENGINE_DESCRIBE(MultiImageTargetGraphics) { FIELD(targetGraphics); }
ENGINE_DESCRIBE(MultiImageButton) { FIELD(targetGraphics).Note("Its own object's when not given."); }

void MultiImageButton::ShowState(ControlState state, bool instant) {
  if (transition() != ControlTransition::Tint) return Button::ShowState(state, instant);
  if (!targetGraphics) targetGraphics = Get<MultiImageTargetGraphics>();
  // With no component to ask, the list is empty and the tint touches nothing.
  graphics = targetGraphics ? targetGraphics->GetTargetGraphics() : std::vector<Ref<Graphic>>();
  const Color color = colors().For(state);
  for (const Ref<Graphic>& graphic : graphics) {
    if (graphic) graphic->FadeTint(color, instant ? 0.f : colors().fadeDuration);
  }
}

}  // namespace qz
