#include "engine/ui/layout/kept_clear.h"

#include "engine/core/reflection/describe.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"

namespace engine {

ENGINE_DESCRIBE(KeptClear) {}

namespace {

std::vector<Ref<KeptClear>>& Running() {
  static std::vector<Ref<KeptClear>> running;
  return running;
}

/// The areas as worked out first in a frame: everything that keeps off them reads them in the late frame, after the
/// pieces have moved.
struct Shown {
  int frame = -1;
  std::vector<Rect> areas;
};

Shown& LastShown() {
  static Shown shown;
  return shown;
}

}  // namespace

void KeptClear::OnEnable() {
  Running().push_back(this);
  LastShown().frame = -1;
}

void KeptClear::OnDisable() {
  std::erase(Running(), Ref(this));
  LastShown().frame = -1;
}

void KeptClear::ShownAreas(std::vector<Rect>& into) {
  Shown& shown = LastShown();
  if (shown.frame != Time::FrameCount()) {
    shown.areas.clear();
    for (const Ref<KeptClear>& kept : Running()) {
      const Ref<UiRect> rect = kept->object()->Get<UiRect>();
      if (!rect || UiGroup::ShownAlpha(*kept->object()) <= 0.f) continue;
      const Rect area = AtFullSize(*kept->object(), rect->ScreenBounds());
      if (area.width > 0.f && area.height > 0.f) shown.areas.push_back(area);
    }
    shown.frame = Time::FrameCount();
  }
  into.insert(into.end(), shown.areas.begin(), shown.areas.end());
}

Rect KeptClear::AtFullSize(const SceneObject& piece, const Rect& area) {
  const Vec3 scale = piece.LocalScale();
  if (scale.x <= 0.f || scale.y <= 0.f) return {};
  const Vec2 pivot(piece.Position());
  const Rect full{pivot.x + (area.x - pivot.x) / scale.x, pivot.y + (area.y - pivot.y) / scale.y, area.width / scale.x,
                  area.height / scale.y};
  return Rect::FromMinMax(glm::min(full.Min(), area.Min()), glm::max(full.Max(), area.Max()));
}

}  // namespace engine
