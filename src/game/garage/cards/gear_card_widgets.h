#pragma once

#include <functional>

#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
class UiRect;
}  // namespace engine

namespace qz {

class GearButton;
class GrayscaleUI;
class PPrefBoolVariable;
class ItemSO;
class RVButtonBehavior;

/// Drives a gear card's count of cards towards the next level, and counts it up after cards were won.
class GearCardProgressBar : public Component {
 public:
  void UpdateView(int currentNumOfCards, int requiredNumOfCards);
  /// From the count before the gain up to the cards owned; at the last level only the completion runs, at once.
  void UpdateViewWithAnimation(const Ref<ItemSO>& item, int quantityOfCard, std::function<void()> animationCompleted,
                               float duration, float delay);

 private:
  ENGINE_TYPE(GearCardProgressBar, Component);
  Ref<GearButton> gearButton;
};

/// A claim-by-video button: usable, and in colour, only while a video is ready.
class ClaimRVButton : public Component {
 public:
  void UpdateGrayScale();

 private:
  ENGINE_TYPE(ClaimRVButton, Component);
  void OnStart() override { UpdateGrayScale(); }

  Ref<Button> button;
  Ref<RVButtonBehavior> rvButtonBehavior;
  Ref<GrayscaleUI> claimRVGrayscale;
};

/// The colour button that slides in from below once the upgrade lesson is done.
class ColorGearButton : public Component {
 public:
  void Show();
  void Hide();

 private:
  ENGINE_TYPE(ColorGearButton, Component);
  Ref<UiRect> rectTransform;
  Ref<PPrefBoolVariable> upgradeFTUE;  ///< None counts as done.
};

/// One stat line of the gear info popup: its value and, when an upgrade would raise it, the gain after an arrow on a
/// green background, with a shine sweeping across.
class GearStatUI : public Component {
 public:
  void SetStat(float current, float next);
  void SetStat(float current);
  void SetStat(const std::string& text);
  void SetUpgradable(bool isUpgradable);
  /// The text that `SetStat(current, next)` writes.
  static std::string StatText(float current, float next, Color gainColor);

 private:
  ENGINE_TYPE(GearStatUI, Component);
  void OnFrame() override;

  Color upgradeTxtColor{1, 1, 1, 1};
  Color nextStatValueColor{0.3f, 0.85f, 0.39f, 1};
  float shinyFrequency = 2, shinySpeed = 0.5f;
  Vec2 shinyMovingRange{-100, 180};
  Ref<Text> statValueText;
  Ref<SceneObject> blueBGImage, greenBGImage;
  Ref<UiRect> gradientShinyImage;
};

/// Makes the gear info popup inside the build screen.
class HandleGearInfoPopup : public Component {
 private:
  ENGINE_TYPE(HandleGearInfoPopup, Component);
  void OnStart() override;

  Ref<SceneObject> gearInfoPopup;
  Ref<SceneObject> content;
};

}  // namespace qz
