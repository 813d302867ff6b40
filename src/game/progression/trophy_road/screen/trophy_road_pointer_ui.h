#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Text;
class UiRect;
}  // namespace engine

namespace qz {

class TrophyRoadSO;

/// The marker of where the player stands on the road, with the medal count by it for a few seconds.
class TrophyRoadPointerUI : public Component {
 public:
  Ref<SceneObject> Anchor() const { return anchor; }
  /// The pin that stands on the road, its medal count on its foot.
  Ref<UiRect> Pin() const { return pin; }
  void SetAnchor(Ref<SceneObject> target) { anchor = std::move(target); }
  /// Shown or on its way up; hidden, it has no size.
  bool IsShown() const;
  virtual void Show(bool withAmount);
  virtual void Hide();
  virtual void ShowMedalsAmount();
  virtual void HideMedalsAmount();
  virtual void SetMedalsAmountVisible(bool visible);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  /// The pin, with the medal count on its foot, slides along the road from where the medals stand to the nearest
  /// place clear of the milestones' markers and the arenas' banners, or, where none is, to the middle of the gap
  /// between the two round that place.
  void KeepPinClear();

  Ref<TrophyRoadSO> trophyRoadSO;
  Ref<Text> medalsAmountText;
  Ref<Text> avatarMedalsAmountText;
  Ref<UiRect> background;
  Ref<UiRect> pin;  ///< What stands on the road, the medal count with it; the pointer itself stays at its anchor.
  float backgroundWrappingTextPadding = 40;
  float showingTextTime = 3;  ///< Seconds.

  Ref<SceneObject> anchor;
  Vec2 defaultBackgroundSize{};
  Vec2 extendedBackgroundSize{};
  bool isShowing = false;
  float showTimer = -1;

 private:
  ENGINE_TYPE(TrophyRoadPointerUI, Component);
};

/// Keeps its object inside the screen on the sides it names, however its parent moves.
class ScreenClampedUI : public Component {
 private:
  ENGINE_TYPE(ScreenClampedUI, Component);
  void OnCreate() override;
  void OnLateFrame() override;

  bool clampTop = false;
  bool clampBottom = false;
  bool clampLeft = false;
  bool clampRight = false;
  Vec3 localPos{};
};

}  // namespace qz
