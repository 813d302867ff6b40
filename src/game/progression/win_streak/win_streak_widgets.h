#pragma once

#include "game/foundation/prelude.h"
#include "game/foundation/widgets/text/text_adapter.h"

namespace engine {
class Image;
class LayoutGroup;
class Slider;
class Sprite;
class Text;
class UiRect;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class PPrefIntVariable;
template <class T>
struct ValueDataChanged;
class WinStreakManagerSO;

/// The streak's rank badge: the badge of the highest threshold reached, intact or broken.
class WinStreakLevel : public Component {
 public:
  void LoadAvatar(int level, bool isBreakLevel, bool isPlayAnimation);
  void LoadAvatarBreakStreak(bool isPlayAnimation);
  void SetText(int level);

 private:
  ENGINE_TYPE(WinStreakLevel, Component);
  void Pop(bool broken, float delay);
  Ref<Image> AvatarOf(const Ref<SceneObject>& badge) const;

  Ref<Sprite> m_AvatarDefault;
  Ref<Sprite> m_AvatarBreak;
  Ref<Text> m_WinSreakText;
  OrderedMap<int, Ref<SceneObject>> m_LevelStreaks;
  Ref<SceneObject> m_CurrentLevelStreak;
};

/// The bubble that rides on the current streak's slider with its number.
class HandleSlideWinStreak : public Component {
 public:
  void Load(float value);

 private:
  ENGINE_TYPE(HandleSlideWinStreak, Component);

  Ref<UiRect> m_BubbleRect;
  Ref<UiRect> m_ValueTextRect;
  Ref<Text> m_ValueText;
  Ref<Image> m_BubbleImage;
  Ref<Sprite> m_BubbleDown;
  Ref<Sprite> m_BubbleLeft;
  int shown_ = -1;
};

/// The win streak's banner beside the mode chooser: the badge of the current streak and the period's time left; a tap
/// opens the win streak.
class WinStreakBanner : public Component {
 public:
  void Show();
  void Hide();
  void LoadInfo();
  void OnClickInfoPopup();

 private:
  ENGINE_TYPE(WinStreakBanner, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void OnStart() override { LoadInfo(); }
  void OnFrame() override;
  /// The badge follows the streak, also when the period ends with the chooser open beneath the popup.
  void OnLoadAvatar(const ValueDataChanged<int>& change);
  void OnChooserShown();
  void OnChooserHidden();

  TextAdapter m_TimeText;
  Ref<SceneObject> m_TimeRunningObject;
  Ref<SceneObject> m_TimeUpObject;
  Ref<WinStreakLevel> m_WinStreakLevel;
  Ref<CanvasGroupVisibility> m_MainCanvasGroup;
  Ref<WinStreakManagerSO> m_WinStreakManagerSO;
  Ref<PPrefIntVariable> m_CurrentWinStreakPPref;
};

/// The mode chooser's layout, which makes room under it for the win streak while that shows.
class GameModeUI : public Component {
 private:
  ENGINE_TYPE(GameModeUI, Component);
  void OnCreate() override;

  Ref<CanvasGroupVisibility> winStreakVisibility;
  Ref<LayoutGroup> verticalLayoutGroup;
  Vec2 contentPaddingBottomRange{0, 0};
};

}  // namespace qz
