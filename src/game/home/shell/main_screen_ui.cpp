/*
 * Hides and restores the main screen and its header as popups, previews and matches come and go.
 * Each of the two keeps a set of the names of open popups, filled and emptied by pairs of events,
 * and acts only when that set disagrees with what is on screen. The main screen judges this by a
 * flag kept for the run, which its visibility events update; the header looks at whether its
 * object is active. Previews, boss unlocks and match events bypass the set.
 */
#include "game/home/shell/main_screen_ui.h"

#include "game/boss/boss_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/garage/garage_events.h"
#include "game/home/home_events.h"
#include "game/match/match_events.h"
#include "game/packs/packs_events.h"
#include "game/progression/progression_events.h"
#include "game/season/season_events.h"

namespace qz {

ENGINE_DESCRIBE(MainScreenUI) { REQUIRED(visibility); }
ENGINE_DESCRIBE(HeaderCanvas) { FIELD(visibility); }

namespace {

struct ShowingState {
  bool showing = true;
};

/// Listens to a pair of codes that open and close one kind of popup.
template <class T>
void Track(T* owner, EnumValue opened, EnumValue closed, const char* name) {
  // The handlers keep the bare name pointer, so the name must outlive them, as a string literal
  // does. The owner's type must offer AddPopup and RemovePopup.
  GameEventHandler::AddActionEvent(opened, owner, [owner, name] { owner->AddPopup(name); });
  GameEventHandler::AddActionEvent(closed, owner, [owner, name] { owner->RemovePopup(name); });
}

}  // namespace

bool& MainScreenUI::IsShowing() { return PerRun<ShowingState>().showing; }

void MainScreenUI::OnCreateInstance() {
  Track(this, UnpackEventCode::OnUnpackStart, UnpackEventCode::OnUnpackDone, "Unpack");
  Track(this, TrophyRoadEventCode::OnTrophyRoadOpened, TrophyRoadEventCode::OnTrophyRoadClosed, "TrophyRoad");
  Track(this, SeasonPassEventCode::ShowEndSeasonPopup, SeasonPassEventCode::HideEndSeasonPopup, "EndSeason");
  Track(this, SeasonPassEventCode::ShowStartSeasonPopup, SeasonPassEventCode::HideStartSeasonPopup, "StartSeason");
  GameEventHandler::AddActionEvent(TransformerPreviewEvent::OnPreviewShowed, this,
                                   [this] { visibility->HideImmediately(); });
  GameEventHandler::AddActionEvent(TransformerPreviewEvent::OnPreviewHiden, this,
                                   [this] { visibility->ShowImmediately(); });
  GameEventHandler::AddActionEvent(BossFightEventCode::OnUnlockBoss, this, [this] { visibility->Hide(); });
  GameEventHandler::AddActionEvent(BossFightEventCode::OnDisableUnlockBoss, this, [this] { visibility->Show(); });
  // The flag rises when a show starts but falls only when a hide has ended. A screen that is still
  // fading out therefore counts as showing, and a popup opened at that moment hides it at once.
  visibility->GetOnStartShowEvent().Subscribe(this, &MainScreenUI::OnStartShow);
  visibility->GetOnEndHideEvent().Subscribe(this, &MainScreenUI::OnEndHide);
}

void MainScreenUI::OnDestroy() {
  // The visibility may already be gone when the scene is torn down, and its events with it.
  if (!visibility) return;
  visibility->GetOnStartShowEvent().Unsubscribe(this, &MainScreenUI::OnStartShow);
  visibility->GetOnEndHideEvent().Unsubscribe(this, &MainScreenUI::OnEndHide);
}

void MainScreenUI::AddPopup(const std::string& name) {
  // A set holds a name once, so two openings of the same popup are undone by one closing.
  impactingPopups_.insert(name);
  CheckImpactingPopups();
}

void MainScreenUI::RemovePopup(const std::string& name) {
  impactingPopups_.erase(name);
  CheckImpactingPopups();
}

void MainScreenUI::CheckImpactingPopups() {
  // With Unpack and EndSeason both open, closing Unpack leaves one name and neither branch runs;
  // closing EndSeason empties the set and brings the screen back.
  if (!impactingPopups_.empty() && IsShowing())
    visibility->HideImmediately();
  else if (impactingPopups_.empty() && !IsShowing())
    visibility->ShowImmediately();
}

void HeaderCanvas::OnCreate() {
  Track(this, UnpackEventCode::OnUnpackStart, UnpackEventCode::OnUnpackDone, "Unpack");
  Track(this, SeasonPassEventCode::ShowEndSeasonPopup, SeasonPassEventCode::HideEndSeasonPopup, "EndSeason");
  Track(this, SeasonPassEventCode::ShowStartSeasonPopup, SeasonPassEventCode::HideStartSeasonPopup, "StartSeason");
  // The season tab is entered in the set like a popup, so a real popup that closes while the tab
  // is open does not bring the header back.
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonBattlePass, this, [this] { AddPopup("DockTab"); });
  for (const EnumValue code :
       {EnumValue(MainSceneEventCode::OnClickButtonMain), EnumValue(MainSceneEventCode::OnClickButtonShop),
        EnumValue(MainSceneEventCode::OnClickButtonCharacter)})
    GameEventHandler::AddActionEvent(code, this, [this] { RemovePopup("DockTab"); });
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchStarted, this, [this] {
    if (visibility) visibility->HideImmediately();
  });
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnShowGameOverUI, this, [this] {
    if (visibility) visibility->HideImmediately();
  });
  // Switches the object off without entering a name, so the next check that finds the set empty
  // turns it on again.
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnStartSearchingOpponent, this, &HeaderCanvas::DisableHeader);
}

void HeaderCanvas::AddPopup(const std::string& name) {
  impactingPopups_.insert(name);
  CheckImpactingPopups();
}

void HeaderCanvas::RemovePopup(const std::string& name) {
  // Erasing an absent name still runs the check, which is how a click on the main, shop or
  // character tab can revive a header that DisableHeader switched off.
  impactingPopups_.erase(name);
  CheckImpactingPopups();
}

void HeaderCanvas::CheckImpactingPopups() {
  const bool shown = object()->IsActive();
  if (!impactingPopups_.empty() && shown)
    object()->SetActive(false);
  else if (impactingPopups_.empty() && !shown)
    object()->SetActive(true);
}

}  // namespace qz
