#include "engine/ui/layout/keep_on_screen.h"

#include "engine/core/reflection/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/late_order.h"
#include "engine/text/text.h"
#include "engine/ui/ui_rect.h"

namespace engine {

ENGINE_DESCRIBE(KeepOnScreen) {
  ORDER(late_order::kKeptOnScreen);
  FIELD_AS(margin_, "margin");
}

void KeepOnScreen::OnDisable() { shift_ = kZero; }

void KeepOnScreen::OnLateFrame() {
  const Ref<Camera> camera = Camera::Main();
  const Ref<UiRect> rect = object()->Get<UiRect>();
  if (!camera || !rect) return;
  // What follows something sets its place afresh each frame; one left alone gets back its own place first.
  Vec3 origin = object()->Position();
  if (origin == placed_) origin -= shift_;

  const Ref<Text> text = object()->Get<Text>();
  const Rect area = text ? text->ShownRect() : rect->LocalRect();
  Vec2 low(kInfinity), high(-kInfinity);
  float depth = kInfinity;
  for (const Vec2& corner : {area.Min(), area.Max(), Vec2(area.x, area.Max().y), Vec2(area.Max().x, area.y)}) {
    const Vec3 local = object()->PointToWorld({corner, 0.f}) - object()->Position() + origin;
    const Vec3 screen = camera->WorldToScreen(local);
    low = glm::min(low, Vec2(screen));
    high = glm::max(high, Vec2(screen));
    depth = std::min(depth, screen.z);
  }
  Vec3 shift = kZero;
  if (depth > 0.f) {
    const Vec2 size = camera->PixelSize();
    const float margin = margin_ * size.x;
    const auto inside = [&](float from, float to, float length) {
      if (to - from > length - 2.f * margin) return (length - from - to) / 2.f;  // too wide: centred
      if (from < margin) return margin - from;
      if (to > length - margin) return length - margin - to;
      return 0.f;
    };
    const Vec2 move(inside(low.x, high.x, size.x), inside(low.y, high.y, size.y));
    if (move != Vec2(0.f)) {
      const Vec3 at = camera->WorldToScreen(origin);
      shift = camera->ScreenToWorld(at + Vec3(move, 0.f)) - origin;
    }
  }
  shift_ = shift;
  placed_ = origin + shift;
  object()->SetPosition(placed_);
}

}  // namespace engine
