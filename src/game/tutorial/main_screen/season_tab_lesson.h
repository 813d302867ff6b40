#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace qz {

class CustomizeDockerButton;
class PPrefBoolVariable;
class SeasonPreludeUI;

/// On the dock's season entry: locked until the season feature opens, then a hand points at it until it is pressed;
/// its icon tells the prelude from a season.
class FTUESeasonPassTabButton : public Component {
 public:
  static Event<>& OnEndFTUE();
  /// The tab lesson has ended in this run.
  static bool HasEnded();

 protected:
  void OnCreate() override;
  void OnStart() override { Start(Run()); }

 private:
  ENGINE_TYPE(FTUESeasonPassTabButton, Component);
  Routine Run();
  void ShowIconByState();

  Ref<SceneObject> ftueHand;
  Ref<PPrefBoolVariable> FTUE_SeasonPassTab;
  Ref<Button> tabButton;
  Ref<CustomizeDockerButton> dockerButton;
  Ref<Sprite> lockIcon;
  Ref<Sprite> preludeIcon;
  Ref<Sprite> seasonIcon;
  /// Set at the entry's first press: the lesson on the entry is shown once, not at every start until the first claim.
  Ref<PPrefBoolVariable> tabPressed;
  bool hasClickedTabBtn = false;
};

/// On the prelude screen: points at the claim button for a new player's first claim, then hands the first mission to
/// the Home entry's hint.
class FTUEPreludeSeason : public Component {
 public:
  static Event<Ref<SceneObject>>& ShowDoMissionFTUE();

 protected:
  void OnCreate() override;
  void OnStart() override { Start(Run()); }

 private:
  ENGINE_TYPE(FTUEPreludeSeason, Component);
  Routine Run();

  Ref<SceneObject> ftueHand;
  Ref<PPrefBoolVariable> FTUE_SeasonPassTab;
  Ref<Button> button;
  Ref<SeasonPreludeUI> seasonPreludeUI;
  bool tabLessonEnded_ = false;
  bool claimed_ = false;
};

}  // namespace qz
