/*
 * Leaves timed marks behind a moving object and draws a ribbon from the object back through them.
 * The late frame call drops old marks and adds new ones; drawing only reads them. Both rely on the
 * marks being ordered from newest to oldest.
 */
#include "engine/effects/lines/trail_renderer.h"

#include "engine/core/reflection/describe.h"
#include "engine/core/time.h"

namespace engine {

ENGINE_DESCRIBE(TrailRenderer) {
  FIELD(time);
  FIELD(spacing);
  FIELD(width);
  FIELD(widthOverLife);
  FIELD(colorOverLife);
  FIELD(facing);
  ACTION(Clear);
}

void TrailRenderer::OnDisable() {
  Base::OnDisable();
  Clear();
}

void TrailRenderer::OnLateFrame() {
  const float expiry = Time::Now() - time;
  while (marks_.size() > 1 && marks_[marks_.size() - 2].time <= expiry) marks_.pop_back();
  // If even the newest mark has expired, the object has hardly moved for the whole time, and the
  // trail starts again from here.
  if (!marks_.empty() && marks_.front().time <= expiry) Clear();
  const Mark here{object()->Position(), Time::Now()};
  if (marks_.empty() || Distance(marks_.front().position, here.position) >= spacing) marks_.push_front(here);
}

Bounds TrailRenderer::WorldBounds() const {
  Bounds box{object()->Position(), kZero};
  for (const Mark& mark : marks_) box.Encapsulate(mark.position);
  box.size += 2.f * width;
  return box;
}

void TrailRenderer::Submit(DrawList& list) {
  // Ages are divided by `time` below.
  if (time <= 0.f) return;
  std::vector<RibbonPoint> ribbon;
  const auto add = [&](Vec3 position, float life) {
    ribbon.push_back({position, width * widthOverLife.Evaluate(life), colorOverLife.Evaluate(life)});
  };
  // Starts at the object itself, as the newest mark may lie almost `spacing` behind.
  add(object()->Position(), 0.f);
  float previousLife = 0.f;
  for (const Mark& mark : marks_) {
    // A body is drawn up to a physics step behind where it is, so the newest marks may lie ahead of it.
    const float age = Time::Now() - mark.time;
    // The oldest mark is kept however young, so that a new trail still has a second point.
    if (age < Time::kPhysicsStep && &mark != &marks_.back()) continue;
    const float life = age / time;
    if (life >= 1.f) {
      // Cuts the band where life reaches 1: between marks at 0.9 and 1.1 it ends halfway.
      add(Lerp(ribbon.back().position, mark.position, InverseLerp(previousLife, life, 1.f)), 1.f);
      break;
    }
    add(mark.position, life);
    previousLife = life;
  }
  RibbonStyle style;
  if (facing == LineFacing::Local) style.normal = -object()->Forward();
  list.AddQuads(SurfaceOf(), BuildRibbon(ribbon, style, list.view().position));
}

}  // namespace engine
