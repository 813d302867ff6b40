#pragma once

#include "game/foundation/prelude.h"
#include "game/robot/health/competitor.h"

namespace engine {
class Camera;
class Image;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace qz {

class HealthBarSpawner;

/// The bar over a robot: name, flag, health number, fill and cells in its team colour, and a ring on the ground.
class HealthBar : public Component {
 public:
  /// Colours it and binds it to its competitor's health; may run again (a rebuilt robot) and keeps one binding.
  void Setup();
  void TurnOffFlag();
  Ref<qz::Competitor> Competitor() const { return competitor; }
  /// Binds the bar to a robot and runs the setup.
  void SetCompetitor(Ref<qz::Competitor> value);
  void SetRobotTransform(Ref<SceneObject> value) { robotTransform = value; }
  void SetSpawner(Ref<HealthBarSpawner> value) { Spawner = value; }
  Color TeamColor() const { return teamColor; }
  /// The ring that lies under the robot once it is set up.
  Ref<SceneObject> Ring() const { return m_CirclePlayer; }
  /// Follows its robot on the screen, once a frame; the spawner asks it first of all, whichever comes to it first. A
  /// bar that shows is placed there by the spawner's lift when the spawner has yet to lift this frame's bars.
  void Follow();
  /// Whether the bar follows a robot on the screen and shows there, if only as it fades in or out.
  bool IsTracking() const { return robotTransform && hasTracked && shown && visibility > 0.f; }
  /// Where the bar follows its robot, before it is lifted clear of the bars of robots nearer the camera.
  Vec3 TrackedPosition() const { return tracked; }
  /// What it takes of the screen in pixels, from where it stands, the name included where it is wider than the bar.
  Rect Footprint() const;
  /// The highest its foot may stand on the screen, in pixels, below the strip kept clear at the top.
  float HighestFoot() const;
  /// Screen pixels above where it follows its robot, held below the strip kept clear, or below that when negative, and
  /// to its right, or left when negative, beyond the pixels it slides in by from the screen's sides and bottom to stand
  /// whole on it; the spawner sets them after every bar has followed its robot.
  void SetLift(float pixels, float aside = 0.f, Vec2 slide = Vec2(0.f));
  float Lift() const { return lift; }
  float Aside() const { return aside; }
  Vec2 Slide() const { return slide; }

  /// Raised at the end of each setup, for those who decorate the bar.
  Event<> onSetupCompleted;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  ENGINE_TYPE(HealthBar, Component);
  void HandleHealthChanged(const qz::Competitor::HealthChangedEventData& data);
  Routine FreezeLayout();
  void ShowAs(float alpha);
  void Place();

  float speed = 1.f;         ///< Share of the way to its point covered each frame; 1 snaps.
  float fadeSeconds = 0.2f;  ///< How long it takes to fade out as its robot leaves the screen, or in as it comes back.
  Ref<Image> filler;
  Vec3 offset{0.f, 2.5f, 0.f};
  float topInset = 0.f;  ///< Canvas units kept clear at the screen's top; 0 lets the bar go anywhere.
  Color localPlayerHealthColor = kWhite;
  Color localTeamPlayerHealthColor = kWhite;
  Color opponentPlayerHealthColor = kWhite;
  Ref<Text> playerName;
  Ref<Image> playerFlagIcon;
  Ref<SceneObject> layoutRoot;  ///< Laid out once, then left alone.
  Ref<SceneObject> m_CirclePlayer;
  std::vector<Ref<SpriteRenderer>> m_ColorSpriteCircle;
  Ref<Text> m_HealthValueText;
  std::vector<Ref<Image>> m_CellHealths;
  Ref<SceneObject> robotTransform;
  Ref<Camera> mainCam;
  Ref<qz::Competitor> competitor;
  Ref<qz::Competitor> boundCompetitor;  ///< Whose health event this bar listens to; never more than one.
  Ref<HealthBarSpawner> Spawner;
  Color teamColor = kWhite;
  Vec3 tracked;
  bool hasTracked = false;
  float lift = 0.f;
  float aside = 0.f;
  Vec2 slide{0.f};
  float visibility = 1.f;  ///< Its alpha.
  int followedFrame = -1;
  mutable Rect footprint;  ///< As worked out in the frame below.
  mutable int footprintFrame = -1;
  mutable float highest = 0.f;
  mutable int highestFrame = -1;
  bool shown = true;  ///< In front of the camera.
};

}  // namespace qz
