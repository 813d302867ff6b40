#pragma once

#include "game/foundation/singleton.h"
#include "game/foundation/variables/variable.h"
#include "game/framework/visibility/ui_visibility_controller.h"

namespace engine {
class UiRect;
}  // namespace engine

namespace qz {

class LeagueDataSO;
class LeagueDivisionUI;
class LeagueLeaderboardUI;
class LeagueRulesUI;
class OpenLeagueButton;
class PopupDisplayController;

/// Runs the league over time: opens it when the best medals reach the threshold, turns medals won into crowns, keeps
/// the bots' crowns growing, notices the end of a day and of the week, and shows their popups in turn once the main
/// screen is free. It lives for the whole run, so medals won in a match count too. The league screens find each
/// other through it and go back through its stack.
class LeagueManager : public Singleton<LeagueManager> {
 public:
  static Ref<LeagueDataSO> leagueDataSO();
  static Ref<LeagueLeaderboardUI> leagueLeaderboardUI();
  static Ref<LeagueDivisionUI> leagueDivisionUI();
  static Ref<LeagueRulesUI> leagueRulesUI();
  /// Looked up again in the scene whenever the one held is gone.
  static Ref<OpenLeagueButton> openLeagueButton();

  /// Hides `popupToClose` at once and stacks it, then shows `popupToOpen`.
  static void ShowAndStackLeaguePopup(Ref<IUIVisibilityController> popupToOpen,
                                      Ref<IUIVisibilityController> popupToClose);
  /// Hides `popupToClose` at once and shows the screen stacked under it.
  static void BackToPreviousLeaguePopup(Ref<IUIVisibilityController> popupToClose);
  static int GetRemainingPopupsInStack();

  void TryUnlockLeague();
  void UnlockLeague();
  void DestroyTemporaryLeaguePopups();
  std::shared_ptr<PopupDisplayController> BuildStartNewLeagueFlowPopup(bool isIncludeRulesUI);
  std::shared_ptr<PopupDisplayController> BuildEndLeagueFlowPopup(bool isShowPromotionUI,
                                                                  std::function<void()> onCompleted = {});
  std::shared_ptr<PopupDisplayController> BuildEndDivisionFlowPopup(bool isLocalPlayerGetPromoted);
  std::shared_ptr<PopupDisplayController> BuildEndLeagueAndStartNewLeagueFlowPopup();
  /// Restarts the division when the clock was set back before its start.
  void ResetTimeForCheater();
  bool IsShowingSequence() const { return isShowingSequence; }

 private:
  ENGINE_TYPE(LeagueManager, Singleton<LeagueManager>);
  void OnCreateInstance() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;
  void OnMedalChanged(const ValueDataChanged<float>& change);
  void OnCrownChanged(const ValueDataChanged<float>& change);
  void OnNameChanged();
  Routine UnlockSequence();
  Routine OnlineCrownRoutine();
  Routine PopupRoutine();
  /// Clears the play-mode chooser's wish to open by itself.
  void HoldPlayModeChooser();
  void RefreshButton();
  /// Waits for the popup queue that shows, then lets it go.
  void Show(std::shared_ptr<PopupDisplayController> sequence, std::function<void()> completed);
  /// Queues the opening of `reward`, paid under `claimKey`.
  void AddRewardPopup(PopupDisplayController& queue, const struct RewardGroupInfo& reward, std::string claimKey);

  Ref<LeagueDataSO> m_LeagueDataSO;
  Ref<UiRect> m_TemporaryLeaguePopupContainer;
  Ref<LeagueLeaderboardUI> m_LeagueLeaderboardUI;
  Ref<LeagueDivisionUI> m_LeagueDivisionUI;
  Ref<LeagueRulesUI> m_LeagueRulesUI;
  Ref<OpenLeagueButton> m_OpenLeagueButton;
  std::vector<Ref<IUIVisibilityController>> m_LeaguePopupUIStack;

  std::vector<std::shared_ptr<PopupDisplayController>> showing;  // Kept until they complete.
  std::vector<std::shared_ptr<Object>> rewardPopups;             // The plain popups of the sequence that shows.
  bool isShowingSequence = false;
  bool isUnlocking = false;
};

}  // namespace qz
