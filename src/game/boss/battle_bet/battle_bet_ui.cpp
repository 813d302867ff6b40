/*
 * Builds the arena carousel over several frames, then shows, hides and resizes it and sends the
 * player into the match. TryShowUI waits for Build to finish and raises OnBattleBetOpened, which
 * OnShow handles; Close raises the matching closed event for OnHide. The pages listen to the same
 * two events, so opening and closing go through them instead of direct calls. An arena's index
 * doubles as its page index throughout, which requires the tournament's list to be in index order.
 */
#include "game/boss/battle_bet/battle_bet_ui.h"

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/carousel.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/boss/battle_bet/battle_bet_arena_variable.h"
#include "game/boss/battle_bet/battle_bet_select_arena_ui.h"
#include "game/boss/boss_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/home/play/match_scene_switch.h"
#include "game/match/arenas/pvp_tournament_so.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/tutorial/tutorial_events.h"

namespace qz {

ENGINE_DESCRIBE(BattleBetUI) {
  REQUIRED(_mainCanvasGroup);
  FIELD(_referenceResolution);
  REQUIRED(_pageCarousel);
  FIELD(_blockUICanvas);
  REQUIRED(_battleBetSelectArenaTemplate);
  REQUIRED(_pvpTournamentSO);
  REQUIRED(_currentHighestArenaVar);
  REQUIRED(_battleBetArenaArenaVar);
  FIELD(_pPrefBoolBattleRoyal);
  ACTION(TryShowUI);
  ACTION(OnShow);
  ACTION(OnHide);
  ACTION(Close);
}

void BattleBetUI::OnCreate() {
  // This canvas lies over the others while the pages are being made; Build switches it off as its
  // last step but one.
  if (_blockUICanvas) {
    _blockUICanvas->SetEnabled(true);
    _blockUICanvas->SetOverridesSorting(true);
    _blockUICanvas->SetSortingOrder(9999);
  }
  _isInitCompleted = false;
}

Routine BattleBetUI::Build() {
  // Starting from the reference ratio, 1080 / 1920 = 0.5625 by default, means the first
  // CheckScreenRatio changes the page width only on a screen of another shape.
  _screenRatio = _referenceResolution.x / _referenceResolution.y;
  GameEventHandler::AddActionEvent(BattleBetEventCode::OnBattleBetOpened, this, &BattleBetUI::OnShow);
  GameEventHandler::AddActionEvent(BattleBetEventCode::OnBattleBetClosed, this, &BattleBetUI::OnHide);
  GameEventHandler::AddActionEvent(BattleBetEventCode::OnEnterBattle, this, &BattleBetUI::OnEnterBattle);
  GameEventHandler::AddActionEvent(FTUEEventCode::OnRoyalModeSelectArena, this, &BattleBetUI::OnFTUESelectArena);
  co_await NextFrame();
  for (const Ref<PvPArenaSO>& arena : _pvpTournamentSO->arenas()) {
    _pageCarousel->AddPage(_battleBetSelectArenaTemplate->object());
    co_await NextFrame();
    const auto pages = _pageCarousel->Pages();
    // The page just added is the last in the list, and it gets its arena a frame after AddPage.
    if (const auto page = pages.back()->object()->Get<BattleBetSelectArenaUI>()) page->InitData(arena);
    co_await NextFrame();
  }
  _mainCanvasGroup->GetOnEndHideEvent().Subscribe(this, &BattleBetUI::OnEndHide);
  // Sets the remainder at which OnFrame checks the screen, beginning with the next frame: at frame
  // 137 it is 138 % 20 = 18, so checks fall on 138, 158 and so on while the screen is shown.
  _frameOffset = (Time::FrameCount() + 1) % SCREEN_CHECK_FRAME;
  co_await NextFrame();
  CheckScreenRatio();
  if (_blockUICanvas) _blockUICanvas->SetEnabled(false);
  _isInitCompleted = true;
}

void BattleBetUI::OnFrame() {
  if (_isInitCompleted && _isShow && Time::FrameCount() % SCREEN_CHECK_FRAME == _frameOffset) CheckScreenRatio();
}

void BattleBetUI::CheckScreenRatio() {
  const Vec2 screen = Screen::Size();
  if (screen.y <= 0) return;
  const float ratio = screen.x / screen.y;
  // The tolerance grows with the ratios, so rounding noise does not resize the pages; the tiny
  // second term keeps it above zero.
  const float tolerance =
      std::max(1e-6f * std::max(std::abs(ratio), std::abs(_screenRatio)), 8.f * std::numeric_limits<float>::min());
  if (std::abs(ratio - _screenRatio) < tolerance) return;
  // The canvas always shows its whole reference height, so a wider screen shows more canvas units across.
  _pageCarousel->pageSize.x = std::max(ratio * _referenceResolution.y * 0.5f + PEAK_OFFSET, 1.f);
  _screenRatio = ratio;
}

// Having no highest arena, or one with a negative index, leads to the first page.
int BattleBetUI::HighestIndex() const {
  const Ref<PvPArenaSO> highest = _currentHighestArenaVar->value();
  return highest ? std::max(highest->index(), 0) : 0;
}

// Gives none for an index outside the pages, which includes any index asked for before Build has
// added its page.
Ref<BattleBetSelectArenaUI> BattleBetUI::PageAt(int index) const {
  const auto pages = _pageCarousel->Pages();
  if (index < 0 || index >= static_cast<int>(pages.size())) return nullptr;
  return pages[index]->object()->Get<BattleBetSelectArenaUI>();
}

void BattleBetUI::OnShow() {
  if (_isShow) return;
  _isShow = true;
  _mainCanvasGroup->Show();
  // The screen fades in already resting on the page: a glide from wherever the last fade-out parked it would
  // open it on another arena.
  _pageCarousel->JumpToPage(HighestIndex());
}

void BattleBetUI::OnHide() {
  // A close that arrives while TryShowUI is still waiting has to cancel the wait, or the screen
  // would open by itself once the pages are built.
  if (_isTryingShow) {
    _showUICoroutine.Stop();
    _isTryingShow = false;
  }
  if (!_isShow) return;
  _isShow = false;
  _mainCanvasGroup->Hide();
}

void BattleBetUI::Close() { GameEventHandler::Invoke(BattleBetEventCode::OnBattleBetClosed); }

void BattleBetUI::OnEndHide() {
  // Once faded out, the carousel is parked one page below the highest arena: index 3 goes to page
  // 2, and index 0 stays at 0.
  if (_isInitCompleted) _pageCarousel->GoToPage(std::max(HighestIndex() - 1, 0));
}

void BattleBetUI::TryShowUI() {
  // Set before the wait so that isShowing is already true while the pages are being built.
  _isTryingShow = true;
  // A repeated call replaces the earlier wait, so that two routines do not both open the screen.
  _showUICoroutine.Stop();
  _showUICoroutine = Start(ShowWhenBuilt());
}

Routine BattleBetUI::ShowWhenBuilt() {
  while (!_isInitCompleted) co_await NextFrame();
  GameEventHandler::Invoke(BattleBetEventCode::OnBattleBetOpened);
  // This jump has to follow the event, because OnShow rests the carousel on the highest arena.
  // With no arena chosen yet in this run, that page stays.
  if (const Ref<QZPvPArenaSO> last = _battleBetArenaArenaVar->value()) _pageCarousel->JumpToPage(last->index());
  _isTryingShow = false;
}

void BattleBetUI::OnEnterBattle(const EventParams& parameters) {
  // The first battle entered ends the lesson: the flag is saved and the pointing hand is hidden.
  // The page has already read the flag for its payment by the time it raises this event.
  if (_pPrefBoolBattleRoyal && !_pPrefBoolBattleRoyal->value()) {
    _pPrefBoolBattleRoyal->SetValue(true);
    _pageCarousel->locked = true;
    if (const auto page = PageAt(HighestIndex())) page->SetupFTUE(false);
    GameEventHandler::Invoke(FTUEEventCode::OnRoyalModeHighlinetArena);
  }
  const Ref<QZPvPArenaSO> arena = parameters.Find<QZPvPArenaSO>(0);
  if (!arena) return;
  // The event counts arenas from 1, so index 0 is sent as 1.
  GameEventHandler::Invoke(DesignEvent::BattlePvPChooseArena, arena->index() + 1);
  // The arena is recorded before the scene switch, so the match scene can find it.
  _battleBetArenaArenaVar->SetValue(arena);
  MatchSceneSwitch::Enter(SceneName::PvP);
}

// Points the hand at the highest arena's page while the lesson is open. The event carries that
// page's object here, whereas OnEnterBattle raises it without one.
void BattleBetUI::OnFTUESelectArena() {
  if (!_pPrefBoolBattleRoyal || _pPrefBoolBattleRoyal->value()) return;
  _pageCarousel->locked = true;
  const auto page = PageAt(HighestIndex());
  if (!page) return;
  page->SetupFTUE(true);
  GameEventHandler::Invoke(FTUEEventCode::OnRoyalModeHighlinetArena, page->object());
}

}  // namespace qz
