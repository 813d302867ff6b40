#pragma once

#include "engine/ui/ui_element.h"

namespace engine {

/// Has the layout that this rectangle takes part in redone at the end of the frame. The toolkit's own setters call it.
void MarkLayoutDirty(UiRect& rect);
/// Redoes every marked layout now. It costs nothing when none is marked.
void FlushLayout();
/// Lays the rectangle out inside the call, so that sizes can be read at once. It must be active.
void RebuildLayoutNow(Ref<UiRect> rect);

/// What the components of an object ask together. A `LayoutItem` overrides the others.
LayoutSize MeasureRect(const UiRect& rect, UiAxis axis);

}  // namespace engine
