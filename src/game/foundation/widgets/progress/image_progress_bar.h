#pragma once

#include "engine/core/math/curve.h"
#include "game/foundation/widgets/progress/progress_bar.h"

namespace qz {

/// What the two image bars share: the fill amount of an image shows the progress, coloured along a gradient.
class FillImageProgressBar : public ProgressBar {
 public:
  void SetValueImmediately(int value) override;
  void SetValueImmediately(float value) override;
  void SetValue(int oldValue, int value, float animationDuration) override;
  void SetValue(float oldValue, float value, float animationDuration) override;

  Ref<Image> progressImage() const { return m_ProgressImage; }

 protected:
  void OnValueChanged(const ValueDataChanged<int>& change) override;
  void OnValueChanged(const ValueDataChanged<float>& change) override;

 private:
  ENGINE_TYPE(FillImageProgressBar, ProgressBar);
  void ShowFill(float fraction);

  Gradient m_Color;  ///< Evaluated at the fill amount.
  Ref<Image> m_ProgressImage;
};

/// A bar drawn by an image with a fill.
class ImageProgressBar : public FillImageProgressBar {
  ENGINE_TYPE(ImageProgressBar, FillImageProgressBar);
};

/// A bar drawn by a sliced image with a fill, whose ends keep their shape.
class SlicedFilledProgressBar : public FillImageProgressBar {
  ENGINE_TYPE(SlicedFilledProgressBar, FillImageProgressBar);
};

}  // namespace qz
