#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/singleton.h"

namespace engine {
class Animator;
class Camera;
class Image;
class RenderTexture;
class TextureImage;
class UiMaterial;
class Mesh;
class Text;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class PvPArenaSO;

/// The overlay that celebrates a newly opened arena: its badge spins in over the arena's colours with its number, name
/// and the medals that opened it, with a flash, confetti and a fanfare. The badge's own animation drives it through
/// `QZBadgeHandle`; the trophy road waits while `IsRunningAnimator` holds.
class QZNewArenaUnlockUI : public Singleton<QZNewArenaUnlockUI> {
 public:
  static constexpr const char* DEFAULT_TEXT_MEDAL = "{value} <sprite name=Medal>";

  bool IsRunningAnimator() const { return isRunningAnimator; }
  void SetIsRunningAnimator(bool running) { isRunningAnimator = running; }

  /// [0] the arena's pattern sprite, [1] the arena.
  void PlayAnimationBadge(const EventParams& parameters);
  void SetUpColorBG(Ref<PvPArenaSO> arena);
  void Show();
  void ShowTextAnimation();
  void ShowParttern();
  void HideParttern();
  void ShowLightEffect();
  void StartUnlockArenaAnimation();
  void EndUnlockArenaAnimation();
  void Hide();

 private:
  ENGINE_TYPE(QZNewArenaUnlockUI, Singleton<QZNewArenaUnlockUI>);
  void OnCreateInstance() override;
  void OnDestroy() override;

  Ref<SceneObject> cameraView;
  Ref<Camera> badgeCamera;  ///< Films the badge, far from everything else, into `badgeView`.
  Ref<TextureImage> badgeView;
  Ref<RenderTexture> badgeTexture;
  Ref<UiMaterial> ownBackground;  ///< The background's copy in the arena's colours.
  Ref<Animator> viewUIAnimator;
  Ref<Animator> badgeAnimator;
  Ref<Image> patternImg;
  Ref<Image> lightImageEffect;
  Ref<Image> m_BGImg;
  Ref<Mesh> badgeMeshRenderer;
  Ref<Text> arenaIndexText;
  Ref<Text> nameArenaText;
  Ref<Text> trophyText;
  Ref<CanvasGroupVisibility> infoCanvasGroupVisibility;
  Ref<CanvasGroupVisibility> partternCanvasGroupVisibility;
  Ref<CanvasGroupVisibility> mainCanvasGroupVisibility;
  Ref<PvPArenaSO> arenaSO;
  bool isRunningAnimator = false;
};

/// On the animated badge: its animation's cues call these at their moments.
class QZBadgeHandle : public Component {
 public:
  void HideEvent();
  void ShowTextAnimation();
  void StartUnlockArenaAnimation();
  void EndUnlockArenaAnimation();
  void Callconfetti();
  void ShowPartternArena();
  void HidePartternArena();
  void ShowLightEffect();
  void EnableSoundBadge();

 private:
  ENGINE_TYPE(QZBadgeHandle, Component);
};

}  // namespace qz
