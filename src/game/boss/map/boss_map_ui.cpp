/*
 * Shows one chapter of the boss ladder at a time, with nodes taken from a pool. WarmUp takes nodes
 * over several frames, UpdateView then sets one up for each boss of the chapter, and
 * AutoScrollToIndex moves the content to the node that matters. The shown chapter is
 * BossFightManager's selectingChapterIndex, which the nodes read too, so it has to change before
 * UpdateView runs. isShowing_ guards the opened and closed events, so that a repeated one does
 * nothing.
 */
#include "game/boss/map/boss_map_ui.h"

#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/boss/boss_events.h"
#include "game/boss/boss_fight_manager.h"
#include "game/boss/ladder/boss_chapter_so.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/boss/ladder/boss_so.h"
#include "game/boss/map/boss_info_node.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/scene/component_helper.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/packs/packs_events.h"

namespace qz {

ENGINE_DESCRIBE(BossMapUI) {
  REQUIRED(visibility);
  REQUIRED(scrollViewContent);
  REQUIRED(bossInfoNodePrefab);
  FIELD(scrollView);
  FIELD(comingSoon);
  FIELD(chapterTitle);
  FIELD(_backButton);
  FIELD(previousChapterButton);
  FIELD(nextChapterButton);
  REQUIRED(_content);
  FIELD(_scrollDuration);
  FIELD(_offsetSrollIndex);
  ACTION(Show);
  ACTION(Hide);
  ACTION(OnPreviousChapterClicked);
  ACTION(OnNextChapterClicked);
}

Ref<BossMapSO> BossMapUI::bossMapSO() const {
  const auto manager = BossFightManager::Instance();
  return manager ? manager->bossMapSO : nullptr;
}

int BossMapUI::chapterAmount() const {
  const auto map = bossMapSO();
  return map ? map->chapterCount() : 0;
}

int BossMapUI::currentChapterIndex() const {
  const auto manager = BossFightManager::Instance();
  return manager ? manager->selectingChapterIndex : 0;
}

void BossMapUI::SetCurrentChapterIndex(int index) {
  if (const auto manager = BossFightManager::Instance()) manager->selectingChapterIndex = index;
}

void BossMapUI::OnCreate() {
  GameEventHandler::AddActionEvent(BossFightEventCode::OnBossMapOpened, this, &BossMapUI::HandleOpened);
  GameEventHandler::AddActionEvent(BossFightEventCode::OnBossMapClosed, this, &BossMapUI::HandleClosed);
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, this, &BossMapUI::OnUnpackStart);
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackDone, this, &BossMapUI::OnUnpackDone);
  // The pool gets functions that make a node under the scroll content, destroy one, and switch one
  // off or on. Changing chapter can thus reuse node objects.
  infoNodePooling = std::make_unique<ObjectPooling<Ref<BossInfoNode>>>(
      [this] {
        const Ref<BossInfoNode> node = Instantiate(bossInfoNodePrefab, scrollViewContent);
        node->object()->SetLocalScale(Vec3(1.f));
        return node;
      },
      [](Ref<BossInfoNode> node) {
        if (node) DestroyNow(node->object());
      },
      ObjectPooling<Ref<BossInfoNode>>::ResetState{},
      [](Ref<BossInfoNode> node) {
        if (node) node->object()->SetActive(false);
      },
      [](Ref<BossInfoNode> node) {
        if (node) node->object()->SetActive(true);
      });
  infoNodePooling->SetPregenerateOffset(1);
  if (_backButton) _backButton->onClick.Add(this, &BossMapUI::Hide);
  if (previousChapterButton) previousChapterButton->onClick.Add(this, &BossMapUI::OnPreviousChapterClicked);
  if (nextChapterButton) nextChapterButton->onClick.Add(this, &BossMapUI::OnNextChapterClicked);
  // The label's own text loses its "{Value}" at the first UpdateChapterTitle, so the original is
  // kept to fill in again for later chapters.
  if (chapterTitle) chapterTitleOrigin = chapterTitle->text();
}

void BossMapUI::OnDestroy() {
  // The main scene goes away under the open map when a fight starts from it: that is the menu's exit.
  if (isShowing_) GameEventHandler::Invoke(LogFirebaseEventCode::BossFightMenu);
}

Routine BossMapUI::WarmUp() {
  // While this is set, the chapter buttons do nothing and SetVisible does not scroll. The
  // coroutine keeps its chapter index across frames and adds to bossInfoNodes, so a change of
  // chapter in between would mix the two.
  isUIWarmUp_ = true;
  const auto map = bossMapSO();
  const int index = currentChapterIndex();
  if (map && index >= 0 && index < map->chapterCount()) {
    // One node object a frame, so that opening the map never costs a long frame.
    for (int i = 0; i < map->chapterList[index]->bossCount(); ++i) {
      bossInfoNodes.push_back(infoNodePooling->Get());
      co_await NextFrame();
    }
  }
  // The nodes gathered above have no boss yet. UpdateView hands them to the pool and takes nodes
  // back with Setup; scrolling has to follow, as it looks at their bosses.
  UpdateView();
  AutoScrollToIndex();
  isUIWarmUp_ = false;
}

void BossMapUI::UpdateView() {
  const auto map = bossMapSO();
  if (!map) return;
  // With no chapters the upper bound becomes max(-1, 0) = 0, which keeps the clamp valid; the
  // chapter is then null and the coming-soon view appears.
  const int index = std::clamp(currentChapterIndex(), 0, std::max(map->chapterCount() - 1, 0));
  const Ref<BossChapterSO> chapter = map->chapterCount() > 0 ? map->chapterList[index] : nullptr;
  // Nodes go back before new ones are taken, so that they can be used again at once. The list is
  // cleared with it, or a node could be held here and in the pool together.
  for (const auto& node : bossInfoNodes) infoNodePooling->Add(node);
  bossInfoNodes.clear();
  UpdateChapterTitle();
  SetActive(previousChapterButton ? previousChapterButton->object() : nullptr, index > 0);
  SetActive(nextChapterButton ? nextChapterButton->object() : nullptr, index < chapterAmount() - 1);
  const bool empty = !chapter || chapter->bossCount() < 1;
  SetActive(comingSoon, empty);
  if (empty) return SetActive(scrollView, false);
  SetActive(scrollView, true);
  for (int i = 0; i < chapter->bossCount(); ++i) {
    const Ref<BossInfoNode> node = infoNodePooling->Get();
    // Reused nodes can come in another order, so the sibling index is set to the boss's place.
    // AutoScrollToIndex reads it back as the scroll target.
    node->object()->SetSiblingIndex(i);
    node->Setup(chapter->bossList[i]);
    bossInfoNodes.push_back(node);
  }
}

void BossMapUI::UpdateChapterTitle() {
  if (!chapterTitle) return;
  std::string text = chapterTitleOrigin;
  // The 7 is the length of "{Value}". Chapter index 0 is shown as 1; a title without the mark
  // stays as it is.
  if (const auto at = text.find("{Value}"); at != std::string::npos)
    text.replace(at, 7, std::to_string(currentChapterIndex() + 1));
  chapterTitle->SetText(text);
}

void BossMapUI::AutoScrollToIndex() {
  const auto map = bossMapSO();
  if (!map) return;
  const Ref<BossSO> current = map->currentBossSO();
  int target = 0;
  for (int i = 0; i < static_cast<int>(bossInfoNodes.size()); ++i) {
    if (bossInfoNodes[i]->BossSO_() == current) target = i;
  }
  // The first unclaimed boss overrides the current one. If bosses 0 and 1 are claimed, 2 is beaten
  // but unclaimed and 3 is current, the target is 2. The current boss counts when all shown bosses
  // are claimed, and 0 when it is not among them.
  for (const auto& node : bossInfoNodes) {
    if (node->BossSO_() && !node->BossSO_()->IsClaimed()) {
      target = node->object()->SiblingIndex();
      break;
    }
  }
  // Target 2 with an offset of 200 moves the content to y = -400.
  tween::MoveAnchoredY(_content, -static_cast<float>(target) * _offsetSrollIndex, _scrollDuration);
}

void BossMapUI::SetVisible(bool visible) {
  isShowing_ = visible;
  if (!visible) return visibility->HideImmediately();
  visibility->ShowImmediately();
  // During the warm-up the nodes have no bosses to look for; WarmUp scrolls by itself when it
  // ends.
  if (!isUIWarmUp_) AutoScrollToIndex();
}

// Closes without the menu event that HandleClosed sends. With isShowing_ false, a closed event
// that follows is ignored.
void BossMapUI::Hide() {
  isShowing_ = false;
  visibility->HideImmediately();
}

void BossMapUI::HandleOpened(const EventParams& payload) {
  if (isShowing_) return;
  SetVisible(true);
  const auto played = payload.TryGet<bool>(0);
  const auto claimed = payload.TryGet<bool>(1);
  // The two values count only as a pair: if either is missing from the payload, both are reported
  // as false.
  const bool both = played && claimed;
  GameEventHandler::Invoke(LogFirebaseEventCode::BossFightMenu, both && *played, both && *claimed);
}

void BossMapUI::HandleClosed() {
  if (!isShowing_) return;
  isShowing_ = false;
  visibility->HideImmediately();
  GameEventHandler::Invoke(LogFirebaseEventCode::BossFightMenu);
}

void BossMapUI::HandleComeBackUIFromPVP(bool hasGotoPvPSceneFromBossUI) {
  if (hasGotoPvPSceneFromBossUI) {
    GameEventHandler::Invoke(BossFightEventCode::OnBossMapOpened, true,
                             Preferences::GetInt("Firebase_BossFightMenu") == 1);
    // HandleOpened returns early for a map already on show; this call shows it and scrolls in that
    // case too.
    SetVisible(true);
  } else {
    // The event goes first, because HandleClosed reports the exit only while isShowing_ is still
    // true; Hide clears it.
    GameEventHandler::Invoke(BossFightEventCode::OnBossMapClosed);
    Hide();
  }
}

void BossMapUI::OnPreviousChapterClicked() {
  if (isUIWarmUp_ || currentChapterIndex() <= 0) return;
  SetCurrentChapterIndex(currentChapterIndex() - 1);
  UpdateView();
}

void BossMapUI::OnNextChapterClicked() {
  // With 4 chapters the last index is 3, where this stops.
  if (isUIWarmUp_ || currentChapterIndex() >= chapterAmount() - 1) return;
  SetCurrentChapterIndex(currentChapterIndex() + 1);
  UpdateView();
}

void BossMapUI::OnUnpackStart() {
  // Saved before isShowing_ is cleared, so that OnUnpackDone can tell whether to bring the map
  // back.
  isShowingBeforeUnpack = isShowing_;
  if (isShowing_) {
    isShowing_ = false;
    visibility->HideImmediately();
  }
}

void BossMapUI::OnUnpackDone() {
  // A map that was hidden when the unpacking began stays hidden.
  if (isShowingBeforeUnpack) SetVisible(true);
}

}  // namespace qz
