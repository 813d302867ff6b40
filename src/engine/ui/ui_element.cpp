/*
 * Finds the rectangle on first need, keeps it, and marks its layout dirty when the element starts,
 * stops or changes.
 */
#include "engine/ui/ui_element.h"

#include "engine/core/reflection/describe.h"
#include "engine/ui/layout/layout.h"

namespace engine {

ENGINE_DESCRIBE(UiElement) {}

Ref<UiRect> UiElement::rect() const {
  if (!rect_) rect_ = UiRect::Of(object());
  return rect_;
}

void UiElement::OnEnable() { engine::MarkLayoutDirty(*rect()); }

void UiElement::OnDisable() {
  // Not `rect()`, which could add a rectangle here.
  if (rect_) engine::MarkLayoutDirty(*rect_);
}

void UiElement::MarkLayoutDirty() {
  if (IsRunning()) engine::MarkLayoutDirty(*rect());
}

}  // namespace engine
