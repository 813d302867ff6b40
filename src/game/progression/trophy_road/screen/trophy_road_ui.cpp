/*
 * Runs the trophy road screen: it stacks the arena sections into the scrolling content, and on
 * opening replays the medal fills, places the pointer and scrolls to the medals. Opening, closing
 * and card openings arrive as events, and the screen closes for a card opening and comes back
 * after it. The medals of the last opening are kept per run, so that fills and their direction
 * start from what the player last saw. The derived screen adds the reveal of a new arena, during
 * which a panel blocks the road and a flag keeps other scrolling away, and it restores the scroll
 * position after a claim's cards.
 */
#include "game/progression/trophy_road/screen/trophy_road_ui.h"

#include "engine/scene/instantiate.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/framework/view/ui_optimizer.h"
#include "game/packs/packs_events.h"
#include "game/progression/progression_events.h"
#include "game/progression/trophy_road/celebration/new_arena_unlock_ui.h"
#include "game/progression/trophy_road/screen/trophy_road_arena_banner_ui.h"
#include "game/progression/trophy_road/screen/trophy_road_found_in_cards_tab_ui.h"
#include "game/progression/trophy_road/screen/trophy_road_pointer_ui.h"
#include "game/progression/trophy_road/trophy_road_so.h"

namespace qz {

namespace {

/// The medals of the last opening in this run; the fills of the next opening grow from them.
struct TrophyRoadOpenings {
  bool firstTimeSetup = true;
  float lastOpenHighestAchievedMedals = 0;
  float lastOpenCurrentMedals = 0;
};

// Held outside the component, so a screen built again in the same run still knows what the last
// opening showed.
TrophyRoadOpenings& Openings() { return PerRun<TrophyRoadOpenings>(); }

}  // namespace

// The four event codes are optional, and each is tested before it is used.
ENGINE_DESCRIBE(TrophyRoadUI) {
  FIELD(trophyRoadOpenedEventCode);
  FIELD(trophyRoadClosedEventCode);
  FIELD(unpackStartEventCode);
  FIELD(unpackDoneEventCode);
  REQUIRED(trophyRoadSO);
  REQUIRED(canvasGroup);
  REQUIRED(arenaSectionUIPrefab);
  REQUIRED(scrollRect);
  REQUIRED(scrollViewContent);
  REQUIRED(pointerUI);
}

// The window that the content slides in; its height is the visible height in the scroll sums
// below.
Ref<UiRect> TrophyRoadUI::ContentParent() const { return UiRect::Of(scrollViewContent->object()->Parent()); }

void TrophyRoadUI::OnCreate() {
  if (trophyRoadOpenedEventCode) {
    GameEventHandler::AddActionEvent(trophyRoadOpenedEventCode.eventCode(), this, &TrophyRoadUI::HandleOpened);
  }
  if (trophyRoadClosedEventCode) {
    GameEventHandler::AddActionEvent(trophyRoadClosedEventCode.eventCode(), this, &TrophyRoadUI::HandleClosed);
  }
  scrollRect->onScrolled.Add(this, [this](Vec2) { HandleScrolled(); });
  SetVisible(false);
}

void TrophyRoadUI::OnDestroy() {
  // The unpack codes are included because the screen may be destroyed while it is open or waiting
  // for an opening to end.
  for (const EventCode* code :
       {&trophyRoadOpenedEventCode, &trophyRoadClosedEventCode, &unpackStartEventCode, &unpackDoneEventCode}) {
    if (*code) GameEventHandler::RemoveActionEvent(code->eventCode(), this);
  }
  scrollRect->onScrolled.RemoveAll(this);
}

// The sections are built a frame after the start. Until then sectionUIs is empty and there is no
// current section, which the handlers must bear.
Routine TrophyRoadUI::StartRoutine() {
  co_await NextFrame();
  Setup();
}

void TrophyRoadUI::StoreLastOpenValues() {
  Openings().lastOpenHighestAchievedMedals = trophyRoadSO->HighestAchievedMedals();
  Openings().lastOpenCurrentMedals = trophyRoadSO->CurrentMedals();
}

// Stacks the sections from the foot of the road upwards, each starting where the one before ends.
// With heights of 800 and 600 the second stands at 800 and the content becomes 1400 high.
void TrophyRoadUI::Setup() {
  auto& openings = Openings();
  // The first build of a run has no earlier opening, so the present medals stand in for it;
  // otherwise the first opening would grow its fills from zero.
  if (openings.firstTimeSetup) StoreLastOpenValues();
  openings.firstTimeSetup = false;
  float y = 0;
  const int count = static_cast<int>(trophyRoadSO->ArenaSections().size());
  for (int i = 0; i < count; ++i) {
    const Ref<TrophyRoadArenaSectionUI> section = Instantiate(arenaSectionUIPrefab, scrollViewContent->object());
    section->SetPosY(y);
    section->Setup(trophyRoadSO, i);
    y = section->PosY() + section->Height();
    sectionUIs.push_back(section);
    // Fills start at the last opening's medals and not the present ones, which leaves the
    // difference for the opening to animate.
    section->UpdateFillsImmediately(openings.lastOpenHighestAchievedMedals, openings.lastOpenCurrentMedals);
    if (!currentSectionUI && !section->IsCurrentFillFull()) currentSectionUI = section;
    section->OnExpand.Add(this, &TrophyRoadUI::HandleSectionExpand);
    section->OnShrink.Add(this, &TrophyRoadUI::HandleSectionShrink);
  }
  // With every section full, the last one holds the pointer.
  if (!currentSectionUI && !sectionUIs.empty()) currentSectionUI = sectionUIs.back();
  if (!sectionUIs.empty()) scrollViewContent->SetHeight(sectionUIs.back()->PosY() + sectionUIs.back()->Height());
  // As a child of the content the pointer scrolls with the road, and its search for markers to
  // keep clear of finds the sections beside it.
  pointerUI->object()->SetParent(scrollViewContent->object());
}

void TrophyRoadUI::HandleSectionExpand(const TrophyRoadArenaSectionUI::ExpandEventData& data) {
  // Inertia is off while a section is expanded, so that leftover scrolling does not carry the road
  // away from the snap. Shrinking turns it on again.
  SetInertia(false);
  SnapScrollViewAt(data.sectionUI->PosY() + data.sectionUI->Height());
}

void TrophyRoadUI::HandleScrolled() {
  // Only once the opening's animation is over and the pointer stands: the road's own snaps come before.
  if (isVisible && canvasGroup->interactable() && pointerUI->IsShown()) pointerUI->ShowMedalsAmount();
}

void TrophyRoadUI::HandleSectionShrink(const TrophyRoadArenaSectionUI::ShrinkEventData&) { SetInertia(true); }

void TrophyRoadUI::SetInertia(bool on) { scrollRect->inertia = on; }

// Brings road height y to the top edge of the view. With a view 1000 high and y = 2500 the content
// goes to -1500; with y = 1000 it goes to 0, its foot on the view's foot.
void TrophyRoadUI::SnapScrollViewAt(float y) {
  scrollViewContent->SetAnchoredPosition({scrollViewContent->anchoredPosition().x, ContentParent()->height() - y});
}

// The road height that the medals reach: a section at 800 with 150 of its fill covered gives 950.
float TrophyRoadUI::FillTop(const TrophyRoadArenaSectionUI& section, float medals) const {
  return section.PosY() + section.GetFillHeightFromMedals(medals);
}

// Hides through the group alone. The object stays active, so its routines and event handlers go on
// working.
void TrophyRoadUI::SetVisible(bool visible) {
  isVisible = visible;
  canvasGroup->SetAlpha(visible ? 1.f : 0.f);
  canvasGroup->SetInteractable(visible);
  canvasGroup->SetBlocks(visible);
}

std::vector<Ref<TrophyRoadArenaSectionUI>> TrophyRoadUI::SectionsToUpdate(float highest, float current) const {
  std::vector<Ref<TrophyRoadArenaSectionUI>> changed;
  for (const auto& section : sectionUIs) {
    if (section->NeedUpdate(highest, current)) changed.push_back(section);
  }
  return changed;
}

// Adding half the view puts the medals in its middle: for a fill top of 950 and a view of 1000, y
// is 1450, the content goes to -450 and the fill top shows at 500.
void TrophyRoadUI::SnapToCurrentMedals() {
  if (!currentSectionUI) return;
  SnapScrollViewAt(FillTop(*currentSectionUI, trophyRoadSO->CurrentMedals()) + ContentParent()->height() * 0.5f);
}

void TrophyRoadUI::HandleOpened() {
  // A second open event while visible would otherwise add the unpack handler again and start a
  // second animation.
  if (isVisible) return;
  SetVisible(true);
  if (unpackStartEventCode) {
    GameEventHandler::AddActionEvent(unpackStartEventCode.eventCode(), this, &TrophyRoadUI::HandleUnpackStart);
  }
  updating = Start(CRPlayUpdatingUIAnimation());
  // Stored after the routine is started, because the routine compares the present medals with the
  // former ones before its first wait. Stored earlier, a loss would not be seen.
  StoreLastOpenValues();
  SnapToCurrentMedals();
  SetInertia(true);
}

// Input is off until the fills have run. All changed sections first bring up their best-medals
// fill, one after another, and then their current fill in the same order.
Routine TrophyRoadUI::CRPlayUpdatingUIAnimation() {
  canvasGroup->SetInteractable(false);
  const float highest = trophyRoadSO->HighestAchievedMedals();
  const float current = trophyRoadSO->CurrentMedals();
  std::vector<Ref<TrophyRoadArenaSectionUI>> changed = SectionsToUpdate(highest, current);
  if (!changed.empty()) {
    // After a loss the fills run down from the top section. With sections 1 to 3 changed the order
    // is 3, 2, 1, and the pointer belongs to section 1, the last to move.
    if (current < Openings().lastOpenCurrentMedals) std::ranges::reverse(changed);
    currentSectionUI = changed.back();
    for (const auto& section : changed) co_await section->CRPlayUpdatingHighestAchievedFillAnimation(highest);
    for (const auto& section : changed) co_await section->CRPlayUpdatingCurrentFillAnimation(current);
  }
  if (currentSectionUI) {
    pointerUI->SetAnchor(currentSectionUI->PointerAnchor()->object());
    pointerUI->Show(true);
  }
  canvasGroup->SetInteractable(true);
}

void TrophyRoadUI::HandleClosed() {
  if (!isVisible) return;
  // Closing may cut the fill animation short, so the sections are brought to their final look
  // here.
  for (const auto& section : sectionUIs) section->UpdateUIImmediately();
  SetVisible(false);
  if (unpackStartEventCode)
    GameEventHandler::RemoveActionEvent(unpackStartEventCode.eventCode(), this, &TrophyRoadUI::HandleUnpackStart);
  // Also ends an opening animation still under way, which could otherwise bring the pointer up on
  // a closed screen.
  StopRoutines();
  pointerUI->Hide();
  for (const auto& section : sectionUIs) section->Shrink();
  SetInertia(false);
}

// Only the start handler is dropped by the closing, so the handler added here stays to reopen the
// road when the cards are done.
void TrophyRoadUI::HandleUnpackStart() {
  HandleClosed();
  if (unpackDoneEventCode) {
    GameEventHandler::AddActionEvent(unpackDoneEventCode.eventCode(), this, &TrophyRoadUI::HandleUnpackDone);
  }
}

void TrophyRoadUI::HandleUnpackDone() {
  // Removed before the road reopens, so that an opening begun elsewhere later does not bring up
  // the road.
  if (unpackDoneEventCode)
    GameEventHandler::RemoveActionEvent(unpackDoneEventCode.eventCode(), this, &TrophyRoadUI::HandleUnpackDone);
  // Reopens through the event rather than by a direct call, so other listeners to it hear of the
  // reopening too.
  if (trophyRoadOpenedEventCode) GameEventHandler::Invoke(trophyRoadOpenedEventCode.eventCode());
}

ENGINE_DESCRIBE(QZTrophyRoadUI) {
  REQUIRED(blockPanel);
  FIELD(bottomPadding);
  FIELD(offsetSection);
  FIELD(uIOptimizer);
}

void QZTrophyRoadUI::OnCreate() {
  Base::OnCreate();
  GameEventHandler::AddActionEvent(QZTrophyRoadEventCode::NewArenaUnlock, this, &QZTrophyRoadUI::NewArenaUnlock);
  GameEventHandler::AddActionEvent(QZTrophyRoadEventCode::DisableBlockTrophyRoad, this,
                                   &QZTrophyRoadUI::DisableBlockTrophyRoad);
  blockPanel->SetActive(false);
}

void QZTrophyRoadUI::OnDestroy() {
  Base::OnDestroy();
  GameEventHandler::RemoveActionEvent(QZTrophyRoadEventCode::NewArenaUnlock, this);
  GameEventHandler::RemoveActionEvent(QZTrophyRoadEventCode::DisableBlockTrophyRoad, this);
  // These two are subscribed by fixed codes while the road is open or cards are showing, apart
  // from the configurable codes that the base removes.
  GameEventHandler::RemoveActionEvent(UnpackEventCode::OnUnpackStart, this);
  GameEventHandler::RemoveActionEvent(UnpackEventCode::OnUnpackDone, this);
}

Routine QZTrophyRoadUI::StartRoutine() {
  co_await NextFrame();
  Setup();
  if (uIOptimizer) {
    // Comes after Setup, when the sections exist. A road already opened by then is left switched
    // on.
    uIOptimizer->Init();
    if (!isVisible) uIOptimizer->DisableUnnecessary();
  }
}

void QZTrophyRoadUI::Setup() {
  Base::Setup();
  // The sections stand on the margin: move them all up by it, the content with them.
  for (const auto& section : sectionUIs) section->SetPosY(section->PosY() + bottomPadding);
  // The base set the height without the margin. With a padding of 120, sections at 0 and 800 move
  // to 120 and 920, and a content of 1400 becomes 1520.
  if (!sectionUIs.empty()) scrollViewContent->SetHeight(sectionUIs.back()->PosY() + sectionUIs.back()->Height());
}

bool QZTrophyRoadUI::IsBlocked() const { return blockPanel->IsActiveSelf(); }

void QZTrophyRoadUI::SnapScrollViewAt(float y) {
  Base::SnapScrollViewAt(y);
  // Zero stands for the foot of the road. The base sum would instead push the content up by a
  // whole view height.
  if (y == 0) scrollViewContent->SetAnchoredPosition({0, 0});
}

// The gliding form of the snap, used to end an arena's reveal. Its completion gives scrolling
// back, tells the sections that the reveal has arrived and plays the sound; a glide stopped by
// closing relies on HandleClosed to clear the flag.
void QZTrophyRoadUI::SnapScrollViewAtDG(float y, float duration) {
  snapTween.Kill();
  const Ref<UiRect> content = scrollViewContent;
  snapTween = tween::MoveAnchoredY(content, ContentParent()->height() - y, duration)
                  .Ease(Ease::OutQuart)
                  .OnComplete(this, [this] {
                    isBlockSnap = false;
                    for (const auto& section : sectionUIs) {
                      if (const auto own = section.As<QZTrophyRoadArenaSectionUI>()) own->SetCompleteSnapNewArena(true);
                    }
                    if (const auto sounds = SoundManager::Instance()) sounds->PlaySFX(QZSFX::UIMilestoneGain);
                  });
}

// Unlike the base, this runs even when the road is already visible, so it first undoes what an
// earlier call left: the handler is removed before it is added, and the former animation is
// stopped.
void QZTrophyRoadUI::HandleOpened() {
  if (uIOptimizer) uIOptimizer->EnableAll();
  SetVisible(true);
  GameEventHandler::RemoveActionEvent(UnpackEventCode::OnUnpackStart, this, &QZTrophyRoadUI::HandleQZUnpackStart);
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, this, &QZTrophyRoadUI::HandleQZUnpackStart);
  updating.Stop();
  ShowAnnouncedArenasOpen();
  updating = Start(CRPlayUpdatingUIAnimation());
  // After the start of the routine, as in the base, since it still needs the former medals to tell
  // a loss.
  StoreLastOpenValues();
  // Back from a claim's cards the road stands where the player left it, so that the next reward is a tap away.
  if (const std::optional<float> kept = std::exchange(scrollBeforeCards, std::nullopt)) {
    scrollViewContent->SetAnchoredPosition({scrollViewContent->anchoredPosition().x, *kept});
  } else if (!isBlockSnap) {
    SnapToCurrentMedals();
  }
  SetInertia(true);
}

void QZTrophyRoadUI::ShowAnnouncedArenasOpen() {
  // The road is built before the start of the run opens the arenas that the medals reach, so an arena announced in an
  // earlier run would stay drawn locked, with no reveal to light it. Only an arena not yet announced waits for its own.
  for (size_t i = 1; i < sectionUIs.size(); ++i) {
    const auto before = sectionUIs[i - 1].As<QZTrophyRoadArenaSectionUI>();
    if (before && Preferences::HasKey(before->AnnouncedKey())) sectionUIs[i]->UpdateLockedViewsImmediately();
  }
}

// Differs from the base in how the pointer's section is chosen, and in lifting the block and
// bringing the pin into view at the end.
Routine QZTrophyRoadUI::CRPlayUpdatingUIAnimation() {
  canvasGroup->SetInteractable(false);
  const float highest = trophyRoadSO->HighestAchievedMedals();
  const float current = trophyRoadSO->CurrentMedals();
  std::vector<Ref<TrophyRoadArenaSectionUI>> changed = SectionsToUpdate(highest, current);
  // Every unlocked section replays its fills; the pointer belongs where the medals are now, whichever section moved
  // last. The arena announced is the one the best medals reached.
  currentSectionUI = nullptr;
  for (const auto& section : sectionUIs) {
    // The first section that the medals do not fill. With two sections 800 high and fills of 800
    // and 300 it is the second; medals that exactly fill a section belong to the next one.
    if (section->GetFillHeightFromMedals(current) < section->Height()) {
      currentSectionUI = section;
      break;
    }
  }
  if (!currentSectionUI && !sectionUIs.empty()) currentSectionUI = sectionUIs.back();
  if (current < Openings().lastOpenCurrentMedals) std::ranges::reverse(changed);
  for (const auto& section : changed) co_await section->CRPlayUpdatingHighestAchievedFillAnimation(highest);
  for (const auto& section : changed) co_await section->CRPlayUpdatingCurrentFillAnimation(current);
  if (currentSectionUI) {
    pointerUI->SetAnchor(currentSectionUI->PointerAnchor()->object());
    pointerUI->Show(true);
  }
  canvasGroup->SetInteractable(true);
  // An arena that was already drawn open, or a sequence cut short, must not leave the road blocked.
  DisableBlockTrophyRoad();
  // Runs after input is given back, so the player can scroll while the pointer is still popping
  // up.
  if (currentSectionUI) co_await KeepPointerInSight();
}

Routine QZTrophyRoadUI::KeepPointerInSight() {
  // The pin's bounds grow with the pointer's scale, so they are measured once it has reached full
  // size.
  co_await Until([this] { return pointerUI->object()->LocalScale().y >= 1.f; });
  co_await NextFrame();  // The pin has found its place clear of the markers.
  const Ref<UiRect> pin = pointerUI->Pin();
  const Ref<UiRect> view = ContentParent();
  // A reveal steers the scroll itself; a correction here would kill its glide.
  if (!pin || !view || isBlockSnap || IsBlocked()) co_return;
  constexpr float kRoom = 24.f;  // Canvas units kept between the pin and the view's edges.
  const Rect shown = view->LocalRect();
  Rect own = pin->BoundsIn(*view->object());
  // Stretches the pin's height over its active children, so that what hangs from it counts as cut
  // off too.
  for (const Ref<SceneObject>& child : pin->object()->Children()) {
    const Ref<UiRect> rect = UiRect::Of(child);
    if (!rect || !child->IsActiveSelf()) continue;
    const Rect part = rect->BoundsIn(*view->object());
    const float low = std::min(own.y, part.y), high = std::max(own.Max().y, part.Max().y);
    own = {own.x, low, own.width, high - low};
  }
  // Only a pin cut by an edge: one wholly out of sight was scrolled away from, to rewards the player wants in view.
  float shift = 0.f;
  // For a view from 0 to 1000 and a pin from 960 to 1030 the shift is -54, which leaves the pin's
  // top at 976. At the other edge a pin from -10 to 60 gets +34 and its foot lands on 24. A pin
  // that crosses both edges follows the lower one.
  if (own.y < shown.Max().y && own.Max().y + kRoom > shown.Max().y) shift = shown.Max().y - own.Max().y - kRoom;
  if (own.Max().y > shown.y && own.y - kRoom < shown.y) shift = shown.y - own.y + kRoom;
  if (shift == 0.f) co_return;
  const float from = scrollViewContent->anchoredPosition().y;
  snapTween.Kill();
  snapTween = tween::MoveAnchoredY(scrollViewContent, from + shift, 0.3f).Ease(Ease::OutQuad);
}

void QZTrophyRoadUI::HandleClosed() {
  // Asked before the base closes the road, which clears isVisible.
  if (isVisible && uIOptimizer) uIOptimizer->DisableUnnecessary();
  Base::HandleClosed();
  GameEventHandler::RemoveActionEvent(UnpackEventCode::OnUnpackStart, this, &QZTrophyRoadUI::HandleQZUnpackStart);
  snapTween.Kill();
  // A reveal cut off by closing does not reach the end of its glide, so the flag and the panel are
  // cleared here; otherwise the next opening would skip its snap and stay blocked.
  isBlockSnap = false;
  DisableBlockTrophyRoad();
}

void QZTrophyRoadUI::HandleQZUnpackStart() {
  // Despite its name, true means that the road was open and is to reopen after the cards. It is
  // not overwritten once true, so a second start in the same opening, which finds the road already
  // closed, does not lose it.
  if (!isNotReOpen) isNotReOpen = isVisible;
  // Read before HandleClosed, after which the road no longer counts as visible.
  if (isVisible) scrollBeforeCards = scrollViewContent->anchoredPosition().y;
  HandleClosed();
  GameEventHandler::RemoveActionEvent(UnpackEventCode::OnUnpackDone, this, &QZTrophyRoadUI::HandleQZUnpackDone);
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackDone, this, &QZTrophyRoadUI::HandleQZUnpackDone);
}

void QZTrophyRoadUI::HandleQZUnpackDone() {
  GameEventHandler::RemoveActionEvent(UnpackEventCode::OnUnpackDone, this, &QZTrophyRoadUI::HandleQZUnpackDone);
  // The flag is taken and cleared in one step, so the next opening decides anew.
  const bool reopen = std::exchange(isNotReOpen, false);
  if (reopen)
    GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadOpened);
  else
    scrollBeforeCards.reset();
}

// Blocks the road, opens the look of the arena reached by the best medals and starts the scroll to
// it. The panel goes away on its own event, at the end of the opening animation or on closing.
void QZTrophyRoadUI::NewArenaUnlock() {
  blockPanel->SetActive(true);
  const float highest = trophyRoadSO->HighestAchievedMedals();
  Ref<TrophyRoadArenaSectionUI> current, previous;
  for (size_t i = 0; i < sectionUIs.size(); ++i) {
    // The first section that the best medals do not fill, or the last one. With fills of 800, 200
    // and 0 in sections 800 high it is the second, and the first becomes the previous one.
    if (sectionUIs[i]->GetFillHeightFromMedals(highest) < sectionUIs[i]->Height() || i + 1 == sectionUIs.size()) {
      current = sectionUIs[i];
      if (i > 0) previous = sectionUIs[i - 1];
      break;
    }
  }
  if (current) {
    if (const auto own = current.As<QZTrophyRoadArenaSectionUI>()) own->MarkAnnounced();
    current->BannerUI()->SetLocked(false);
    if (current->CardsTabUI()) current->CardsTabUI()->SetLocked(false);
  }
  Start(DelaySnapScrollView(current, previous));
}

// Sets the road at the end of the previous arena, or at its foot, rests half a second and then
// glides to the new arena.
Routine QZTrophyRoadUI::DelaySnapScrollView(Ref<TrophyRoadArenaSectionUI> current,
                                            Ref<TrophyRoadArenaSectionUI> previous) {
  // Leaves before the flag is set, since without a section no glide would follow to clear it.
  if (!current) co_return;
  isBlockSnap = true;
  const float half = ContentParent()->height() * 0.5f;
  if (previous && previous->LastSection()) {
    // The offset lifts the target above the middle: with a fill top of 800, half a view of 500 and
    // an offset of 100, y is 1200, the content goes to -200 and the fill top shows at 600, 100
    // above the middle.
    const float y = FillTop(*previous, previous->Section()->GetRequiredMedals()) + half - offsetSection;
    // Zero is passed over because SnapScrollViewAt takes it as the foot of the road.
    if (y != 0) SnapScrollViewAt(y);
  } else {
    scrollViewContent->SetAnchoredPosition({0, 0});
  }
  if (current->DarkLayer()) current->DarkLayer()->object()->SetActive(false);
  co_await Seconds(0.5f);
  if (const auto sounds = SoundManager::Instance()) sounds->PlaySFX(QZSFX::UITrophyRoadScrolling, 1.f);
  SnapScrollViewAtDG(FillTop(*current, current->Section()->GetRequiredMedals()) + half - offsetSection, 1.5f);
}

void QZTrophyRoadUI::DisableBlockTrophyRoad() { blockPanel->SetActive(false); }

}  // namespace qz
