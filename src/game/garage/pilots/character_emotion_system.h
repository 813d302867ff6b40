#pragma once

#include <memory>

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Image;
class TextureImage;
class UiGroup;
}  // namespace engine

namespace qz {

class CharacterEmotionConfigs;
class CharacterInfo;
class CharacterRoomPVP;
class QZRobot;

/// The pilots' faces over a fight: when a robot takes a heavy beating in a short while, and the player's robot is the
/// one beaten or the one beating, the two pilots pop up in their little screens, the beaten one angry or panicking,
/// the other gloating, each with a badge of the feeling.
class CharacterEmotionSystem : public Component {
 public:
  struct DamageTracker {
    float TotalDamage = 0.f;
    float StartTime = 0.f;  ///< Game time, seconds.
  };

  bool IsPlayingEmotion() const { return m_IsPlayingEmotion; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(CharacterEmotionSystem, Component);
  void OnRobotDamaged(const EventParams& parameters);
  Routine EmotionCharacter(Ref<QZRobot> damaged, Ref<QZRobot> attacker);
  Ref<CharacterInfo> ViewOf(const Ref<QZRobot>& robot) const;
  void ShowScreens(bool shown, const Ref<CharacterInfo>& playerView, const Ref<CharacterInfo>& opponentView);
  DamageTracker& TrackerOf(const Ref<QZRobot>& robot);

  Ref<TextureImage> m_PlayerScreen;
  Ref<TextureImage> m_OpponentScreen;
  Ref<SceneObject> m_PlayerRectEmoji;
  Ref<SceneObject> m_OpponentRectEmoji;
  Ref<Image> m_PlayerImageEmoji;
  Ref<Image> m_OpponentImageEmoji;
  Ref<UiGroup> m_EmotionScreenCanvasGroup;
  Ref<CharacterEmotionConfigs> m_CharacterEmotionConfigs;
  Ref<CharacterRoomPVP> m_CharacterRoomPVP;  ///< Found in the scene when not given.

  bool m_IsPlayingEmotion = false;
  RoutineHandle m_EmotionCharacterCR;
  static constexpr size_t kRobotsTracked = 16;
  std::vector<std::pair<Ref<QZRobot>, DamageTracker>> m_DamageTrackers;
  std::vector<Ref<CharacterInfo>> shownViews_;
};

}  // namespace qz
