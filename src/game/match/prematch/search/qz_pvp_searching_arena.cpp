/*
 * Opens the match's stage and can play a roulette of arena pictures. The start event stores the
 * spawner, spawns its current stage and fades the panel one frame later. The roulette is a
 * separate path: SetupSearchingArena fills the column, AutoScrollToIndex scrolls it, and
 * OnScrolled and OnSelectedGrown follow as tween callbacks up to the event that ends the search.
 * It takes its pictures from the stored spawner, so the start event must come first.
 */
#include "game/match/prematch/search/qz_pvp_searching_arena.h"

#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/random_helper.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/match_events.h"
#include "game/match/prematch/search/arena_item.h"
#include "game/stage/qz_fighting_stage.h"
#include "game/stage/qz_pvp_stage_spawner.h"

namespace qz {

ENGINE_DESCRIBE(QZPvPSearchingArena) {
  FIELD(_content);
  FIELD(_arenaItemPrefabs);
  FIELD(lookingForArenaTimerLabel);
  REQUIRED(_canvasGroup);
  FIELD(searchingDuration);
  FIELD(_speedScroll);
  FIELD(_spriteAvatars);
  FIELD(_offsetIndex);
  ACTION(Show);
  ACTION(Hide);
  ACTION(SetupSearchingArena);
}

namespace {
constexpr float kFadeSeconds = 0.1f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kShownSeconds = 1.f;
// The roulette stops five cells before its end, so that cells still show below the chosen one.
constexpr int kSelectedFromEnd = 5;

}  // namespace

void QZPvPSearchingArena::OnCreate() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnStartSearchingArena, this,
                                   &QZPvPSearchingArena::OnStartSearchingArena);
}

// Must name the same handler as OnCreate, or the event could still reach a destroyed panel.
void QZPvPSearchingArena::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnStartSearchingArena, this,
                                      &QZPvPSearchingArena::OnStartSearchingArena);
}

void QZPvPSearchingArena::OnStartSearchingArena(const EventParams& parameters) {
  _qzPvPStageSpawner = parameters.Find<QZPvPStageSpawner>(0);
  if (!_qzPvPStageSpawner) {
    LogError("The arena search began without a stage spawner");
    SetVisible(false);
    return;
  }
  // Kept in a field because OnSelectedGrown and OnPause need the stage later.
  _qzFightingStage = _qzPvPStageSpawner->GetCurrentFightingStagePrefab();
  _qzPvPStageSpawner->SpawnStage(_qzFightingStage);
  Start(FadeAway());
}

Routine QZPvPSearchingArena::FadeAway() {
  // The scene that opened the match is switched off only in the frame after this one; until then the panel hides it.
  co_await NextFrame();
  SetVisible(false);
}

void QZPvPSearchingArena::SetVisible(bool isShow) {
  tween::Fade(_canvasGroup, isShow ? 1.f : 0.f, kFadeSeconds);
  _canvasGroup->SetInteractable(isShow);
  _canvasGroup->SetBlocks(isShow);
}

void QZPvPSearchingArena::SetupSearchingArena() {
  // Without a spawner the list is an empty temporary, which the reference keeps alive, and the
  // check below ends the call.
  const auto& pictures =
      _qzPvPStageSpawner ? _qzPvPStageSpawner->CurrentStageAvatars() : std::vector<Ref<engine::Sprite>>();
  if (pictures.empty() || !_content || !_arenaItemPrefabs) {
    LogError("The arena roulette has no stage pictures, cells or column to show them in");
    return;
  }
  // Cells of an earlier roulette are destroyed before the list forgets them, or they would stay in
  // the column.
  for (const auto& cell : _listItemArena) {
    if (cell) DestroyNow(cell->object());
  }
  _listItemArena.clear();
  neighbourPlaces.clear();
  arenaItemSelected = nullptr;
  const int count = static_cast<int>(pictures.size());
  // _speedScroll is the number of cells: with 30 the chosen one has index 25 and its neighbours 24
  // and 26. It must be at least 5 for a chosen cell to exist, and at least 6 for one on both
  // sides.
  const int selected = _speedScroll - kSelectedFromEnd;
  std::vector<Ref<ArenaItem>> neighbours;
  int next = 0;
  for (int i = 0; i < _speedScroll; ++i) {
    const Ref<ArenaItem> cell = Instantiate(_arenaItemPrefabs, _content->object());
    _listItemArena.push_back(cell);
    // The pictures repeat in order.
    if (next > count - 1) {
      cell->SetUp(pictures[0]);
      // Picture 0 has just been used, so the next cell takes 1. Three pictures run 0, 1, 2, 0, 1,
      // 2.
      next = 1;
    } else {
      cell->SetUp(pictures[next]);
      ++next;
    }
    if (i == selected) {
      // Replaces the picture the cell got in turn; without a chosen sprite it keeps that one.
      if (_spriteAvatars) cell->SetUp(_spriteAvatars);
      arenaItemSelected = cell;
      _indexSelect = i;
    }
    if (i == selected - 1 || i == selected + 1) {
      neighbourPlaces.push_back(cell->object()->SiblingIndex());
      neighbours.push_back(cell);
    }
  }
  // The cells beside the chosen one never show its picture, unless no other picture exists.
  const bool anyOther = std::ranges::any_of(pictures, [&](const auto& p) { return p != _spriteAvatars; });
  for (const auto& cell : neighbours) {
    do {
      // Draws at least once and repeats while the chosen picture comes up. The anyOther test keeps
      // this from looping forever when the list holds nothing else.
      cell->SetUp(pictures[RandomHelper::RandomRange(0, count)]);
    } while (anyOther && _spriteAvatars && cell->GetAvatar() == _spriteAvatars);
  }
  // From here until the end of the roulette a pause counts as quitting the search.
  _isSearching = true;
  Start(AutoScrollToIndex());
}

Routine QZPvPSearchingArena::AutoScrollToIndex() {
  co_await NextFrame();
  // Stops the countdown of an earlier scroll, so that two routines never write to the same label.
  _countDonwLookingForArenTimer.Stop();
  _countDonwLookingForArenTimer = Start(CountDownLookingForArenaTimer());
  if (lookingForArenaTimerLabel) lookingForArenaTimerLabel->object()->Parent()->SetActive(true);
  PlaySound(GeneralSFX::UIUpgrade);
  // The column moves to one step less than the chosen index: with an offset of 200 and index 25 it
  // ends at 200 * 24 = 4800. The linear pace over searchingDuration keeps it in step with the
  // countdown.
  tween::MoveAnchoredY(_content, static_cast<float>(_offsetIndex * (_indexSelect - 1)),
                       static_cast<float>(searchingDuration))
      .Ease(Ease::Linear)
      .OnComplete(this, &QZPvPSearchingArena::OnScrolled);
}

void QZPvPSearchingArena::OnScrolled() {
  // The countdown loop has no end of its own and would go on below zero.
  _countDonwLookingForArenTimer.Stop();
  if (lookingForArenaTimerLabel) lookingForArenaTimerLabel->object()->Parent()->SetActive(false);
  tween::DelayedCall(this, 0.f, [this] {
    PlaySound(GeneralSFX::UITapPLAYButton);
    // The remaining steps hang on the tween below, so without a chosen cell the chain stops here.
    if (!arenaItemSelected) return;
    tween::Scale(arenaItemSelected->object(), Vec3(1.1f, 1.1f, 0.f), kGrowSeconds)
        .Ease(Ease::OutElastic)
        .OnComplete(this, &QZPvPSearchingArena::OnSelectedGrown);
  }).Unscaled();
}

void QZPvPSearchingArena::OnSelectedGrown() {
  tween::DelayedCall(this, 0.f, [this] {
    PlaySound(GeneralSFX::UIEquipAndUse);
    if (arenaItemSelected) arenaItemSelected->ShowOutline();
    if (_qzPvPStageSpawner) _qzPvPStageSpawner->SpawnStage(_qzFightingStage);
    // Leaves the outlined cell in view for a second of unscaled time, so a slowed or stopped game
    // clock does not hold it up.
    tween::DelayedCall(this, kShownSeconds, [this] {
      SetVisible(false);
      // Cleared before the event, so that listeners find the search already over.
      _isSearching = false;
      GameEventHandler::Invoke(QZPvPEventCode::OnEndSearchingArena);
    }).Unscaled();
  });
}

Routine QZPvPSearchingArena::CountDownLookingForArenaTimer() {
  // With a duration of 2 the label reads 2, then 1 after a second, then 0.
  for (int t = searchingDuration;; --t) {
    if (lookingForArenaTimerLabel) lookingForArenaTimerLabel->SetText(std::to_string(t));
    co_await Seconds(1.f);
  }
}

void QZPvPSearchingArena::OnPause(bool) {
  // Pausing and resuming both lead here; the flag lets only the first call of a search send the
  // event.
  if (!_isSearching) return;
  _isSearching = false;
  std::string stage = _qzFightingStage ? _qzFightingStage->object()->name() : std::string();
  if (const auto at = stage.find("(Clone)"); at != std::string::npos) stage.erase(at);
  GameEventHandler::Invoke(DesignEvent::QuitCheck, stage, std::string("Matchmaking"), std::string("SearchingStage"));
}

}  // namespace qz
