/*
 * Sets its rectangle's length along a fitted axis to the preferred one that `MeasureRect` finds.
 */
#include "engine/ui/layout/size_fitter.h"

#include "engine/core/reflection/describe.h"
#include "engine/ui/layout/layout.h"

namespace engine {

ENGINE_DESCRIBE(SizeFitter) {
  SHORT_FORM(axes);
  FIELD_AS(axes_, "axes");
}

void SizeFitter::SetAxes(FitAxes axes) {
  axes_ = axes;
  MarkLayoutDirty();
}

bool SizeFitter::Fits(UiAxis axis) const {
  return axes_ == FitAxes::Both || axes_ == (axis == kHorizontal ? FitAxes::Width : FitAxes::Height);
}

void SizeFitter::Apply(UiAxis axis) {
  // A preferred length of -1, which asks nothing, gives 0 instead of a negative length.
  if (Fits(axis)) rect()->SetLength(axis, std::max(MeasureRect(*rect(), axis).preferred, 0.f));
}

}  // namespace engine
