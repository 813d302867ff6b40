#pragma once

#include <functional>
#include <memory>

#include "game/foundation/ranges/range_progress_so.h"

namespace engine {
class Image;
class UiRect;
}  // namespace engine

namespace qz {

/// Which kind of progress asset a bar binds itself to when it is created.
ENGINE_ENUM(RangeValueType, None, Int, Float);

/// How a bar shows and animates its progress.
struct ProgressBarConfig {
  ENGINE_RECORD(ProgressBarConfig);

  ProgressBarConfig() = default;
  ProgressBarConfig(bool showByDefault, bool modifiedAnimationDuration, bool inverseAnimationDuration,
                    bool inverseValue, float animationDuration)
      : showByDefault(showByDefault),
        modifiedAnimationDuration(modifiedAnimationDuration),
        inverseAnimationDuration(inverseAnimationDuration),
        inverseValue(inverseValue),
        animationDuration(animationDuration) {}

  bool showByDefault = false;  ///< Whether the bar's object starts active.
  /// Scales each animation by the fraction the progress reaches, or with `inverseAnimationDuration` by the rest of it.
  bool modifiedAnimationDuration = false;
  bool inverseAnimationDuration = false;
  bool inverseValue = false;      ///< Shows the maximum less the value.
  float animationDuration = 0.f;  ///< Seconds for one change; 0 or less shows changes at once.
};

/// Shows a range progress and animates each of its changes. It binds itself to an authored progress asset when
/// created, or code binds it with `Init`.
class ProgressBar : public Component {
 public:
  /// Binds to the progress, in place of any earlier one, and shows its value at once.
  virtual void Init(std::shared_ptr<RangeProgress<int>> progress);
  virtual void Init(std::shared_ptr<RangeProgress<float>> progress);
  virtual void SetValueImmediately(int value) = 0;
  virtual void SetValueImmediately(float value) = 0;
  /// Shows a change from `oldValue`, over `animationDuration` seconds or at once when that is 0 or less.
  virtual void SetValue(int oldValue, int value, float animationDuration) = 0;
  virtual void SetValue(float oldValue, float value, float animationDuration) = 0;

  const ProgressBarConfig& config() const { return m_Config; }
  void SetConfig(const ProgressBarConfig& config) { m_Config = config; }
  Ref<UiRect> rectTransform();
  const std::shared_ptr<RangeProgress<int>>& intProgress() const { return m_MinMaxIntProgress; }
  const std::shared_ptr<RangeProgress<float>>& floatProgress() const { return m_MinMaxFloatProgress; }

  /// Calls back with the share of `duration` gone, once at once and then each frame; the last call is exactly 1. Over
  /// no time it calls back with 1 only.
  Routine LerpFactor(float duration, std::function<void(float)> callback);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  virtual void OnValueChanged(const ValueDataChanged<int>& change) = 0;
  virtual void OnValueChanged(const ValueDataChanged<float>& change) = 0;

  /// The length of the animation of a change that leaves the progress at `fraction`.
  float AnimationDurationFor(float fraction) const;
  /// Ends the running animation, if any.
  void StopAnimation() { m_Animation.Stop(); }
  /// Runs an animation from `from` to `to` through `show`.
  void Animate(float from, float to, float duration, std::function<void(float)> show);
  /// Keeps the progress in `slot` and listens to it, no longer listening to the one before.
  template <class T>
  void Bind(std::shared_ptr<RangeProgress<T>>& slot, std::type_identity_t<std::shared_ptr<RangeProgress<T>>> progress,
            bool listen);

  ProgressBarConfig m_Config;
  RoutineHandle m_Animation;
  std::shared_ptr<RangeProgress<int>> m_MinMaxIntProgress;
  std::shared_ptr<RangeProgress<float>> m_MinMaxFloatProgress;

 private:
  ENGINE_TYPE(ProgressBar, Component);

  RangeValueType m_RangeValueType = RangeValueType::None;
  Ref<RangeIntProgressSO> m_RangeIntProgressSO;
  Ref<RangeFloatProgressSO> m_RangeFloatProgressSO;
  Ref<UiRect> m_RectTransform;
};

template <class T>
void ProgressBar::Bind(std::shared_ptr<RangeProgress<T>>& slot,
                       std::type_identity_t<std::shared_ptr<RangeProgress<T>>> progress, bool listen) {
  using Handler = void (ProgressBar::*)(const ValueDataChanged<T>&);
  if (slot) slot->onValueChanged.Remove(this, static_cast<Handler>(&ProgressBar::OnValueChanged));
  slot = std::move(progress);
  if (slot && listen) slot->onValueChanged.Add(this, static_cast<Handler>(&ProgressBar::OnValueChanged));
}

/// Shows a fraction by stretching its fill image across its parent.
class RoundedProgressBar : public Component {
 public:
  float fillAmount() const;
  void SetFillAmount(float fraction);
  Ref<Image> fillImage() const { return m_FillImage; }

 private:
  ENGINE_TYPE(RoundedProgressBar, Component);

  Ref<Image> m_FillImage;
};

}  // namespace qz
