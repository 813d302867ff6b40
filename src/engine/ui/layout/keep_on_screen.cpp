#include "engine/ui/layout/keep_on_screen.h"

#include <algorithm>
#include <array>

#include "engine/core/reflection/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/late_order.h"
#include "engine/text/text.h"
#include "engine/ui/layout/kept_clear.h"
#include "engine/ui/ui_rect.h"

namespace engine {

ENGINE_DESCRIBE(KeepOnScreen) {
  ORDER(late_order::kKeptOnScreen);
  FIELD_AS(margin_, "margin");
}

void KeepOnScreen::OnDisable() { shift_ = kZero; }

Vec2 KeepOnScreen::OffKept(const Rect& words, Vec2 screen, float margin) const {
  // Half a pixel of slack, so that words placed just the margin away count as clear.
  const float room = margin - 0.5f;
  const auto clear = [&](Vec2 by) {
    const Rect moved{words.x + by.x - room, words.y + by.y - room, words.width + 2.f * room, words.height + 2.f * room};
    const bool onScreen = moved.x >= 0.f && moved.y >= 0.f && moved.Max().x <= screen.x && moved.Max().y <= screen.y;
    return onScreen && std::none_of(kept_.begin(), kept_.end(), [&](const Rect& area) { return moved.Overlaps(area); });
  };
  if (clear(Vec2(0.f))) return Vec2(0.f);
  // The least move that takes them just beside, below or above a piece in their way, clear of all and on the screen.
  Vec2 best(0.f);
  float distance = kInfinity;
  for (const Rect& area : kept_) {
    for (const Vec2& by : {Vec2(0.f, area.y - margin - words.Max().y), Vec2(0.f, area.Max().y + margin - words.y),
                           Vec2(area.x - margin - words.Max().x, 0.f), Vec2(area.Max().x + margin - words.x, 0.f)}) {
      const float away = std::abs(by.x) + std::abs(by.y);
      if (away < distance && clear(by)) {
        best = by;
        distance = away;
      }
    }
  }
  return best;
}

void KeepOnScreen::OnLateFrame() {
  const Ref<Camera> camera = Camera::Main();
  const Ref<UiRect> rect = object()->Get<UiRect>();
  if (!camera || !rect) return;
  // What follows something sets its place afresh each frame; one left alone gets back its own place first. Likewise
  // its own size, unless another has set one since it was shrunk.
  Vec3 origin = object()->Position();
  if (origin == placed_) origin -= shift_;
  const Vec3 scale = object()->LocalScale();
  if (scale != shrunk_) ownScale_ = scale;
  const float unshrunk = scale.x != 0.f ? ownScale_.x / scale.x : 1.f;

  const Ref<Text> text = object()->Get<Text>();
  const Rect area = text ? text->ShownRect() : rect->LocalRect();
  std::array<Vec3, 4> reach;  // from its point to each corner, at its own size
  int corner = 0;
  for (const Vec2& at : {area.Min(), area.Max(), Vec2(area.x, area.Max().y), Vec2(area.Max().x, area.y)}) {
    reach[corner++] = (object()->PointToWorld({at, 0.f}) - object()->Position()) * unshrunk;
  }
  const Vec2 size = camera->PixelSize();
  const float margin = margin_ * size.x;
  const Vec2 room = size - 2.f * margin;
  const auto inside = [&](float from, float to, float length) {
    if (to - from > length - 2.f * margin) return (length - from - to) / 2.f;  // too wide: centred
    if (from < margin) return margin - from;
    if (to > length - margin) return length - margin - to;
    return 0.f;
  };
  // Words too large for the screen, as over a robot right before the camera, shrink to fit it. A move on the screen is
  // made in the world at the depth of the object's point; under perspective, words that reach to other depths end a
  // little off it, by many pixels after a long move, so they are measured again where they went.
  Vec3 shift = kZero;
  float fit = 1.f;
  kept_.clear();
  KeptClear::ShownAreasForWords(kept_);
  for (int pass = 0; pass < 8; ++pass) {
    Vec2 low(kInfinity), high(-kInfinity);
    float depth = kInfinity;
    for (const Vec3& each : reach) {
      const Vec3 screen = camera->WorldToScreen(origin + shift + each * fit);
      low = glm::min(low, Vec2(screen));
      high = glm::max(high, Vec2(screen));
      depth = std::min(depth, screen.z);
    }
    if (depth <= 0.f) break;
    const Vec2 extent = high - low;
    if (extent.x > room.x || extent.y > room.y) {
      fit *= std::min(room.x / extent.x, room.y / extent.y) * 0.99f;
      continue;
    }
    Vec2 move(inside(low.x, high.x, size.x), inside(low.y, high.y, size.y));
    move += OffKept(Rect::FromMinMax(low + move, high + move), size, margin);
    if (std::abs(move.x) < 0.5f && std::abs(move.y) < 0.5f) break;
    const Vec3 at = origin + shift;
    shift = camera->ScreenToWorld(camera->WorldToScreen(at) + Vec3(move, 0.f)) - origin;
  }
  shift_ = shift;
  placed_ = origin + shift;
  object()->SetPosition(placed_);
  shrunk_ = ownScale_ * fit;
  if (shrunk_ != scale) object()->SetLocalScale(shrunk_);
}

}  // namespace engine
