#include "engine/ui/layout/kept_clear.h"

#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"

namespace engine {

ENGINE_DESCRIBE(KeptClear) { FIELD_AS(wordsOnly_, "wordsOnly"); }

namespace {

/// The areas as worked out first in a frame: everything that keeps off them reads them in the late frame, after the
/// pieces have moved.
struct Shown {
  int frame = -1;
  std::vector<Rect> areas;
};

struct Pieces {
  std::vector<Ref<KeptClear>> running;
  Shown forAll;    ///< of the pieces that all keep off
  Shown forWords;  ///< of those that only words keep off
};

}  // namespace

void KeptClear::OnEnable() {
  PerRun<Pieces>().running.push_back(this);
  PerRun<Pieces>().forAll.frame = PerRun<Pieces>().forWords.frame = -1;
  lookedUp_ = measured_ = false;
}

void KeptClear::OnDisable() {
  std::erase(PerRun<Pieces>().running, Ref(this));
  PerRun<Pieces>().forAll.frame = PerRun<Pieces>().forWords.frame = -1;
}

void KeptClear::LookUp() {
  rect_ = object()->Get<UiRect>();
  canvas_ = object()->GetInParents<Canvas>();
  fades_.clear();
  lineage_.clear();
  for (SceneObject* each = object().get(); each; each = each->Parent().get()) {
    if (const Ref<UiGroup> group = each->Get<UiGroup>()) fades_.push_back(group);
    lineage_.push_back({each, each->ComponentVersion()});
  }
  groups_ = UiGroup::RunningChanges();
  lookedUp_ = true;
}

bool KeptClear::MovedHouse() const {
  size_t at = 0;
  for (const SceneObject* each = object().get(); each; each = each->Parent().get(), ++at) {
    if (at == lineage_.size() || lineage_[at].object != each || lineage_[at].components != each->ComponentVersion()) {
      return true;
    }
  }
  return at != lineage_.size();
}

Rect KeptClear::Area() {
  // A new parent brings other groups and another canvas above it; a group that starts or stops, or a component added
  // or taken, may change what fades it.
  if (!lookedUp_ || groups_ != UiGroup::RunningChanges() || MovedHouse()) LookUp();
  if (!rect_) return {};
  float alpha = 1.f;  // as `UiGroup::ShownAlpha` works it out
  for (const Ref<UiGroup>& group : fades_) {
    if (!group || !group->IsEnabled()) continue;
    alpha *= group->alpha();
    if (group->ignoresParents()) break;
  }
  if (alpha <= 0.f) return {};
  const Rect local = rect_->LocalRect();  // lays it out first when due, which may move it
  const uint32_t world = object()->WorldVersion();
  // Over a canvas in the world, it moves on the screen with the camera.
  const bool inWorld = canvas_ && canvas_->space() == CanvasSpace::World;
  if (!measured_ || inWorld || world != measuredAt_ || local != local_) {
    area_ = AtFullSize(*object(), rect_->ScreenBounds());
    local_ = local;
    measuredAt_ = world;
    measured_ = true;
  }
  return area_;
}

void KeptClear::Measure(std::vector<Rect>& areas, bool wordsOnly) {
  // Where each piece will be drawn: a line just added to a column stands in its place only once the column is laid
  // out again, which is otherwise done at the end of the frame.
  FlushLayout();
  areas.clear();
  for (const Ref<KeptClear>& kept : PerRun<Pieces>().running) {
    if (kept->wordsOnly_ != wordsOnly) continue;
    const Rect area = kept->Area();
    if (area.width > 0.f && area.height > 0.f) areas.push_back(area);
  }
}

void KeptClear::ShownAreas(std::vector<Rect>& into) {
  Shown& shown = PerRun<Pieces>().forAll;
  if (shown.frame != Time::FrameCount()) {
    Measure(shown.areas, false);
    shown.frame = Time::FrameCount();
  }
  into.insert(into.end(), shown.areas.begin(), shown.areas.end());
}

void KeptClear::ShownAreasForWords(std::vector<Rect>& into) {
  ShownAreas(into);
  Shown& shown = PerRun<Pieces>().forWords;
  if (shown.frame != Time::FrameCount()) {
    Measure(shown.areas, true);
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
