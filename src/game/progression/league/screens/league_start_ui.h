#pragma once

#include "game/framework/visibility/compose_canvas_element_visibility_controller.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace qz {

class DivisionUI;
class LeagueRewardUI;

/// A new week: the time it lasts, the best reward of the last division, and LET'S GO.
class LeagueStartUI : public ComposeCanvasElementVisibilityController {
 public:
  void UpdateView();
  void UpdateTimeLeft();
  void LogEventLeaguePromotion(const std::string& status);

 private:
  ENGINE_TYPE(LeagueStartUI, ComposeCanvasElementVisibilityController);
  void OnCreate() override;
  void OnFrame() override;
  void OnLetsGo();

  Ref<Button> m_LetsGoButton;
  Ref<Text> m_TimeLeftText;
  Ref<LeagueRewardUI> m_RewardUI;
};

/// The ladder of the new week, the first division current; a tap goes on once the hint has appeared.
class LeagueInfoUI : public ComposeCanvasElementVisibilityController {
 private:
  ENGINE_TYPE(LeagueInfoUI, ComposeCanvasElementVisibilityController);
  void OnCreate() override;
  void OnTap();
  void OnShown();

  Ref<Button> m_TapToContinueButton;
  Ref<Text> m_TapToContinueText;
  Ref<SceneObject> m_TapToContinueTextAnimation;  ///< Pulses the hint once the popup has shown.
  Ref<DivisionUI> m_DivisionUIPrefab;
  Ref<SceneObject> m_DivisionContainer;
};

/// How the league works; it goes back to the screen it was opened over.
class LeagueRulesUI : public ComposeCanvasElementVisibilityController {
 public:
  void OnCloseButtonClicked();

 private:
  ENGINE_TYPE(LeagueRulesUI, ComposeCanvasElementVisibilityController);
  void OnCreate() override;

  Ref<Button> m_CloseButton;
};

/// Marks a league dialog in a layout.
class LeagueDialogUI : public Component {
  ENGINE_TYPE(LeagueDialogUI, Component);
};

}  // namespace qz
