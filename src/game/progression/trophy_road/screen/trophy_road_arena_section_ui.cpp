/*
 * Lays out one arena's stretch of the trophy road and moves its two progress bars. Setup stacks
 * markers upwards at equal spacing, hangs rewards on them and draws the locked look;
 * GetFillHeightFromMedals then turns a medal count into a height between those markers. The
 * animation routines compare that height with the one drawn and tween the difference, so Setup has
 * to come before them. UpdateUIImmediately stops whatever is running and draws the end state at
 * once. The second class paints the arena's colours on copied materials and holds the fill back
 * while a newly reached arena is announced and celebrated.
 */
#include "game/progression/trophy_road/screen/trophy_road_arena_section_ui.h"

#include "engine/content/asset.h"
#include "engine/render/texture/sprite.h"
#include "engine/scene/instantiate.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_material.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/framework/view/confetti_particle_ui.h"
#include "game/match/arenas/qz_empty_pvp_arena_so.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/progression/progression_events.h"
#include "game/progression/trophy_road/celebration/new_arena_unlock_ui.h"
#include "game/progression/trophy_road/screen/trophy_road_arena_banner_ui.h"
#include "game/progression/trophy_road/screen/trophy_road_found_in_cards_tab_ui.h"
#include "game/progression/trophy_road/screen/trophy_road_reward_ui.h"

namespace qz {

namespace {

// The tolerance grows with the larger value: near a height of 1200 it is about 0.0012, so 1200 and
// 1200.0005 count as equal. The tiny floor matters at zero, where the scaled part is 0 and the
// strict comparison would call two zero heights different.
bool Near(float a, float b) {
  return std::abs(a - b) <
         std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.f * std::numeric_limits<float>::min());
}

/// 100 stays 100 and 12.5 stays 12.5.
std::string PlainNumber(float value) { return fmt::format("{}", value); }

}  // namespace

ENGINE_DESCRIBE(TrophyRoadArenaSectionUI::Fill) { FIELD(fillImage); }

// The code below uses the required references without a test and checks the optional ones first,
// so a reference moved from one kind to the other needs its uses changed too.
ENGINE_DESCRIBE(TrophyRoadArenaSectionUI) {
  FIELD(spacing);
  REQUIRED(rewardUIPrefab);
  FIELD(upcomingContentLabelPrefab);
  REQUIRED(bannerUI);
  REQUIRED(milestoneBase);
  REQUIRED(pointerAnchor);
  FIELD(fillBackground);
  FIELD(currentfill);
  FIELD(highestAchievedFill);
  FIELD(cardsTabUI);
  FIELD(expandableTab);
  FIELD(expandTabWidth);
  FIELD(rewardTabGap);
  FIELD(shrinkTrigger);
  FIELD(darkLayer);
  ACTION(Expand);
  ACTION(Shrink);
}

float TrophyRoadArenaSectionUI::MilestoneUI::PosY() const { return rectTransform->anchoredPosition().y; }

void TrophyRoadArenaSectionUI::MilestoneUI::SetPosY(float y) { rectTransform->SetAnchoredPosition({0, y}); }

void TrophyRoadArenaSectionUI::MilestoneUI::SetRequiredAmount(float amount) {
  requiredAmount = amount;
  if (requiredAmountText) requiredAmountText->SetText(PlainNumber(amount));
}

float TrophyRoadArenaSectionUI::Fill::Height() const { return fillImage ? fillImage->rect()->height() : 0.f; }

// Writes the size delta, while Height reads the rect's height back; comparing a bar with its
// target relies on the two agreeing for that bar.
void TrophyRoadArenaSectionUI::Fill::SetHeight(float value) {
  if (!fillImage) return;
  const Ref<UiRect> rect = fillImage->rect();
  rect->SetSizeDelta({rect->sizeDelta().x, value});
}

float TrophyRoadArenaSectionUI::PosY() const { return UiRect::Of(object())->anchoredPosition().y; }

void TrophyRoadArenaSectionUI::SetPosY(float y) {
  UiRect::Of(object())->SetAnchoredPosition({UiRect::Of(object())->anchoredPosition().x, y});
}

// The shut width has to be read before SetExpanding first changes it. The marker base is only a
// template: it is hidden here, and AddMarker switches each copy on.
void TrophyRoadArenaSectionUI::OnCreate() {
  if (expandableTab) defaultTabWidth = expandableTab->width();
  if (shrinkTrigger) shrinkTrigger->SetEnabled(false);
  milestoneBase->object()->SetActive(false);
}

// With the shut tab's left edge at 200, a gap of 48 and a reward starting at -400, the reward
// becomes 200 - 48 + 400 = 552 wide, or stays at 600 if it was authored that wide.
void TrophyRoadArenaSectionUI::FitRewards() {
  if (!expandableTab) return;
  const Ref<UiRect> section = UiRect::Of(object());
  if (section->width() == fittedSectionWidth) return;
  fittedSectionWidth = section->width();
  // The tab's left edge when shut: an open tab lies over the rewards anyway.
  const float tabLeft = expandableTab->BoundsIn(*object()).Max().x - defaultTabWidth;
  for (const MilestoneUI& marker : milestoneUIs) {
    if (!marker.rewardUI) continue;
    const Ref<UiRect> reward = UiRect::Of(marker.rewardUI->object());
    // Taken once, from the first reward before it is widened. Read again on a later fit, the
    // widened value would become the minimum and the rewards could not shrink with the screen.
    if (authoredRewardWidth < 0) authoredRewardWidth = reward->width();
    const float left = reward->BoundsIn(*object()).x;
    reward->SetWidth(std::max(authoredRewardWidth, tabLeft - rewardTabGap - left));
  }
}

// Before Setup the index is -1, so NextSection asks for place 0 and only the test of the road
// makes it null.
const TrophyRoadSO::ArenaSection* TrophyRoadArenaSectionUI::SectionAt(int index) const {
  if (!trophyRoadSO || index < 0 || index >= static_cast<int>(trophyRoadSO->ArenaSections().size())) return nullptr;
  return &trophyRoadSO->ArenaSections()[index];
}

const std::vector<TrophyRoadSO::Milestone>* TrophyRoadArenaSectionUI::SectionMilestones() const {
  const auto* own = Section();
  return own ? &own->milestones : nullptr;
}

void TrophyRoadArenaSectionUI::SetExpanding(bool expand) {
  if (expand == isExpanding) return;
  if (expandableTab) expandableTab->SetWidth(expand ? expandTabWidth : defaultTabWidth);
  if (shrinkTrigger) shrinkTrigger->SetEnabled(expand);
  if (cardsTabUI) cardsTabUI->SetExpanding(expand);
  // Stored before the events go out, so a listener that asks for the same state again returns at
  // the first test and raises nothing.
  isExpanding = expand;
  if (expand) {
    OnExpand.Raise({this});
  } else {
    OnShrink.Raise({this});
  }
}

// The returned reference points into milestoneUIs and holds only until the next marker is added,
// which may move the whole list.
TrophyRoadArenaSectionUI::MilestoneUI& TrophyRoadArenaSectionUI::AddMarker(float y, float amount, bool isSectionEnd) {
  const Ref<UiRect> clone = Instantiate(milestoneBase, milestoneBase->object()->Parent());
  clone->object()->SetActive(true);
  if (isSectionEnd) {
    // A section's ends only measure the road: the banners below and above say what they stand for.
    for (const auto& child : clone->object()->Children()) child->SetActive(false);
    if (const auto pill = clone->object()->Get<Image>()) pill->SetEnabled(false);
  }
  MilestoneUI marker;
  marker.rectTransform = clone;
  // The search includes inactive objects because the children of a section's end were hidden just
  // above.
  marker.requiredAmountText = clone->object()->GetInChildren<Text>(Inactive::Include);
  marker.SetPosY(y);
  marker.SetRequiredAmount(amount);
  milestoneUIs.push_back(marker);
  return milestoneUIs.back();
}

// Stacks the section from the bottom: with a spacing of 240 and three milestones, the banner takes
// 0 to 240, the start marker sits at 240, the milestones at 480, 720 and 960, and the top is at
// 1200. Markers are only appended, so it expects a section that has none yet.
void TrophyRoadArenaSectionUI::Setup(Ref<TrophyRoadSO> road, int index) {
  trophyRoadSO = std::move(road);
  sectionIndex = index;
  // Section and NextSection read the two members stored above. The index has to lie on the road,
  // since the result is used without a test.
  const auto* own = Section();
  float h = spacing;
  bannerUI->Setup(h, own->arenaSO);
  // The first section counts from 0 medals, whatever its arena asks for.
  AddMarker(h, sectionIndex == 0 ? 0.f : own->GetRequiredMedals(), true);
  // Rewards are addressed by their milestone's place on the whole road. After sections of 3 and 4
  // milestones this starts at 7, and milestones without a reward are counted too.
  int flat = 0;
  for (int i = 0; i < index; ++i) flat += trophyRoadSO->ArenaSections()[i].MilestonesCount();
  for (int i = 0; i < own->MilestonesCount(); ++i) {
    const TrophyRoadSO::Milestone& milestone = own->milestones[i];
    h += spacing;
    MilestoneUI& marker = AddMarker(h, milestone.requiredAmount, false);
    if (milestone.reward) {
      marker.rewardUI = Instantiate(rewardUIPrefab, marker.rectTransform->object());
      marker.rewardUI->Setup(trophyRoadSO, flat + i);
    } else if (i + 1 == own->MilestonesCount() && upcomingContentLabelPrefab) {
      // Only the section's last milestone can carry this label, and only when it has no reward.
      Instantiate(upcomingContentLabelPrefab, marker.rectTransform->object());
    }
  }
  h += spacing;
  // Uses the threshold at which the next section starts, so this bar is full at the count where
  // that one begins. The road's last section gets no end marker but keeps the same space above its
  // last milestone.
  if (const auto* next = NextSection()) AddMarker(h, next->GetRequiredMedals(), true);
  fillBackground.SetHeight(h);
  SetHeight(h);
  // The height must be stored by now, as SetupCardsTab applies it to the rect. The locked look
  // comes after it, because the tab hands the lock on to the cards it already holds.
  SetupCardsTab();
  UpdateLockedViewsImmediately();
  fittedSectionWidth = -1;  // New rewards, to fit at the end of the frame.
}

void TrophyRoadArenaSectionUI::SetupCardsTab() {
  UiRect::Of(object())->SetHeight(Height());
  // The arena that is not built yet asks for medals that nobody reaches: no way to it is shown.
  const auto* next = NextSection();
  const bool reachable = next && !next->arenaSO.As<QZEmptyPvPArenaSO>();
  if (cardsTabUI) cardsTabUI->Setup(trophyRoadSO, sectionIndex, reachable ? sectionIndex + 1 : -1);
}

// The highest-fill routines take an enabled dark layer on an unlocked section as the sign that its
// unlocking has not been shown yet, so calling this first makes them skip that show.
void TrophyRoadArenaSectionUI::UpdateLockedViewsImmediately() {
  const bool locked = !Section()->IsUnlocked();
  if (darkLayer) darkLayer->SetEnabled(locked);
  bannerUI->SetLocked(locked);
  if (cardsTabUI) cardsTabUI->SetLocked(locked);
}

// Running work is stopped first: a live tween would write over the heights set here, and a live
// routine would start further tweens.
void TrophyRoadArenaSectionUI::UpdateUIImmediately() {
  StopRoutines();
  ClearTweens();
  UpdateFillsImmediately(trophyRoadSO->HighestAchievedMedals(), trophyRoadSO->CurrentMedals());
  UpdateLockedViewsImmediately();
  for (const MilestoneUI& marker : milestoneUIs) {
    if (marker.rewardUI) marker.rewardUI->UpdateUIImmediately();
  }
}

// Finds the first marker above the medal count and interpolates from the one below it. With 100
// medals at height 240 and 200 at 480, 150 medals give 240 + 0.5 * 240 = 360. Markers must be in
// rising order of medals.
float TrophyRoadArenaSectionUI::GetFillHeightFromMedals(float medals) const {
  for (size_t i = 0; i < milestoneUIs.size(); ++i) {
    const MilestoneUI& marker = milestoneUIs[i];
    // A threshold that is met exactly counts as passed, so the fill lands right on its marker.
    if (!(marker.requiredAmount > medals)) continue;
    // Below the section's own start the fill still covers the banner's stretch, so an arena not
    // yet reached has the same height as one reached exactly.
    if (i == 0) return spacing;
    const MilestoneUI& before = milestoneUIs[i - 1];
    const float span = marker.requiredAmount - before.requiredAmount;
    const float t = span == 0 ? 0.f : Clamp((medals - before.requiredAmount) / span, 0.f, 1.f);
    return before.PosY() + t * (marker.PosY() - before.PosY());
  }
  return Height();
}

void TrophyRoadArenaSectionUI::UpdateFillsImmediately(float highestAchievedMedals, float currentMedals) {
  highestAchievedFill.SetHeight(GetFillHeightFromMedals(highestAchievedMedals));
  currentfill.SetHeight(GetFillHeightFromMedals(currentMedals));
}

// Compares the bars as drawn, not stored medal counts, so a bar stopped halfway also asks for an
// update.
bool TrophyRoadArenaSectionUI::NeedUpdate(float highestAchievedMedals, float currentMedals) const {
  return !Near(highestAchievedFill.Height(), GetFillHeightFromMedals(highestAchievedMedals)) ||
         !Near(currentfill.Height(), GetFillHeightFromMedals(currentMedals));
}

Tween TrophyRoadArenaSectionUI::FillTween(Fill* fill, float target) {
  const Ref<UiRect> bar = fill->fillImage->rect();
  return tween::To(
      bar->object(), [bar] { return bar->height(); }, [bar](float h) { bar->SetSizeDelta({bar->sizeDelta().x, h}); },
      target, 1.f);
}

// Ends at once without an image or when the bar is already there, which also keeps FillTween from
// touching a missing image. The tween is recorded so that ClearTweens can stop it.
Routine TrophyRoadArenaSectionUI::WaitForFillTween(Fill* fill, float target) {
  if (!fill->fillImage || Near(fill->Height(), target)) co_return;
  const Tween running = FillTween(fill, target);
  tweens.push_back(running);
  co_await Until([running] { return !running.IsActive(); });
}

void TrophyRoadArenaSectionUI::ClearTweens() {
  for (const Tween& running : tweens) running.Kill();
  tweens.clear();
}

// Raises the bar with at most one stop on the way. From 240 to 800 with rewards at 480 and 720, it
// halts at 480, lets that reward play its change, then runs to 800 without halting at 720. A
// target below the drawn height skips the unlocking and the stop.
Routine TrophyRoadArenaSectionUI::CRPlayUpdatingHighestAchievedFillAnimation(float highestAchievedMedals) {
  const float old = highestAchievedFill.Height();
  const float target = GetFillHeightFromMedals(highestAchievedMedals);
  const MilestoneUI* passed = nullptr;
  if (target > old) {
    if (darkLayer && darkLayer->IsEnabled() && Section()->IsUnlocked()) {
      UpdateLockedViewsImmediately();
      if (const auto confetti = ConfettiParticleUI::Instance()) confetti->PlayFX();
      co_await Seconds(1.f);
    }
    for (const MilestoneUI& marker : milestoneUIs) {
      // The marker at the old height was reached before and is left out; one exactly at the target
      // is included.
      if (marker.PosY() > old && marker.PosY() <= target) {
        passed = &marker;
        break;
      }
    }
  }
  if (passed && passed->rewardUI) {
    const Ref<TrophyRoadRewardUI> node = passed->rewardUI;
    co_await WaitForFillTween(&highestAchievedFill, passed->PosY());
    const RoutineHandle look = node->CRUpdateUIAnimation();
    co_await Until([look] { return !look.IsRunning(); });
  }
  co_await WaitForFillTween(&highestAchievedFill, target);
}

// Goes straight to the target without stops, down as well as up, since the medals held now can
// fall.
Routine TrophyRoadArenaSectionUI::CRPlayUpdatingCurrentFillAnimation(float currentMedals) {
  co_await WaitForFillTween(&currentfill, GetFillHeightFromMedals(currentMedals));
}

}  // namespace qz

namespace qz {

ENGINE_DESCRIBE(QZTrophyRoadArenaSectionUI) {
  FIELD(BGImg);
  FIELD(patternImg);
}

// The base comes first because it stores the road and index that Section reads.
void QZTrophyRoadArenaSectionUI::Setup(Ref<TrophyRoadSO> road, int index) {
  Base::Setup(std::move(road), index);
  const Ref<PvPArenaSO> arena = Section()->arenaSO;
  if (BGImg && BGImg->material()) {
    // Colours are written into the material itself, so without a copy they would show on
    // everything else that shares it. The copy is recorded for OnDestroy.
    BGImg->SetMaterial(CloneAsset(BGImg->material()));
    ownMaterials.push_back(BGImg->material());
  }
  const auto paint = [&](Color inside, Color outside, Ref<Sprite> pattern, std::optional<Color> tint) {
    if (BGImg && BGImg->material()) {
      BGImg->material()->insideColor = inside;
      BGImg->material()->outsideColor = outside;
    }
    if (!patternImg) return;
    patternImg->SetSprite(pattern);
    // Without a tint the pattern keeps its shared material, as nothing is written to it; this is
    // the case for the placeholder arena.
    if (tint && patternImg->material()) {
      patternImg->SetMaterial(CloneAsset(patternImg->material()));
      ownMaterials.push_back(patternImg->material());
      patternImg->material()->color = *tint;
    }
  };
  if (const auto playable = arena.As<QZPvPArenaSO>()) {
    paint(playable->InsideColor(), playable->OutsideColor(), playable->PatternSprite(), playable->PatternTintColor());
  } else if (const auto placeholder = arena.As<QZEmptyPvPArenaSO>()) {
    paint(placeholder->InsideColor(), placeholder->OutsideColor(), placeholder->PatternSprite(), std::nullopt);
    // Nothing is found in an arena still to come: no empty tab of parts beside it.
    if (const auto tab = CardsTabUI()) tab->object()->SetActive(false);
  }
}

void QZTrophyRoadArenaSectionUI::OnDestroy() {
  for (const auto& material : ownMaterials) DestroyAsset(material);
  ownMaterials.clear();
}

// Ignores the medals, so an unlocked section is updated even when its bars already stand at their
// targets, and a locked one is not.
bool QZTrophyRoadArenaSectionUI::NeedUpdate(float, float) const { return Section()->IsUnlocked(); }

// The third child of its parent gives "ArenaUnlock2-Animation". The key is saved between runs, so
// a change to its form or to the order of the siblings would lose track of what was announced.
std::string QZTrophyRoadArenaSectionUI::AnnouncedKey() const {
  return fmt::format("ArenaUnlock{}-Animation", object()->SiblingIndex());
}

// Works in order: announce the next arena if it was just reached, lift this section's own cover,
// wait for the road to arrive, then run the fill with one stop at a reward.
Routine QZTrophyRoadArenaSectionUI::CRPlayUpdatingHighestAchievedFillAnimation(float highestAchievedMedals) {
  const float old = highestAchievedFill.Height();
  const float target = GetFillHeightFromMedals(highestAchievedMedals);
  bool waitForScroll = false;
  const auto* next = NextSection();
  // The arena past the last playable one is never reached, so it is never announced.
  if (next && next->arenaSO.As<QZPvPArenaSO>() && highestAchievedMedals >= next->GetRequiredMedals() &&
      !Preferences::HasKey(AnnouncedKey())) {
    // Cleared before the event goes out, so a listener that finishes the scroll at once can set it
    // again without being overwritten. The key is saved first too, so an interrupted show is not
    // announced twice.
    isCompleteSnapNewArena = false;
    waitForScroll = true;
    Preferences::SetInt(AnnouncedKey(), 1);
    GameEventHandler::Invoke(QZTrophyRoadEventCode::NewArenaUnlock);
  }
  const MilestoneUI* passed = nullptr;
  bool celebrated = false;
  // The second case is an arena reached exactly: with 300 needed and 300 held, the fill is at the
  // banner's height both before and after, and without this test the cover would stay on.
  if (target > old || (Near(old, spacing) && Near(target, spacing))) {
    if (darkLayer && darkLayer->IsEnabled() && Section()->IsUnlocked()) {
      UpdateLockedViewsImmediately();
      darkLayer->object()->SetActive(true);
      co_await Seconds(0.5f);
      // Only the arena that the road has just announced is celebrated; one that a restart left drawn locked, or
      // that was announced in an earlier run, lights up with confetti.
      const auto celebration = QZNewArenaUnlockUI::Instance();
      // The exchange stands first so that the mark is used up even when there is no celebration to
      // play.
      if (!std::exchange(isAnnounced, false) || !celebration || !Section()->arenaSO.As<QZPvPArenaSO>()) {
        if (const auto confetti = ConfettiParticleUI::Instance()) confetti->PlayFX();
      } else {
        GameEventHandler::Invoke(ArenaUnlockEvent::StartUnlockNewArena, patternImg ? patternImg->sprite() : nullptr,
                                 Section()->arenaSO);
        // Set before the wait, which would otherwise end immediately. The wait also ends if the
        // celebration object goes away.
        celebration->SetIsRunningAnimator(true);
        co_await Until([celebration] { return !celebration || !celebration->IsRunningAnimator(); });
        celebrated = true;
      }
    }
    for (const MilestoneUI& marker : milestoneUIs) {
      if (marker.PosY() > old && marker.PosY() <= target) {
        passed = &marker;
        break;
      }
    }
  }
  // Held until SetCompleteSnapNewArena(true) is called. The passed marker points into
  // milestoneUIs, so no markers may be added during this wait.
  if (waitForScroll) co_await Until([this] { return isCompleteSnapNewArena; });
  if (passed && passed->rewardUI) {
    const Ref<TrophyRoadRewardUI> node = passed->rewardUI;
    co_await WaitForFillTween(&highestAchievedFill, passed->PosY());
    const RoutineHandle look = node->CRUpdateUIAnimation();
    co_await Until([look] { return !look.IsRunning(); });
  }
  co_await WaitForFillTween(&highestAchievedFill, target);
  // Sent last, after the fill has arrived, and only by the section that played the celebration.
  if (celebrated) GameEventHandler::Invoke(QZTrophyRoadEventCode::DisableBlockTrophyRoad);
}

}  // namespace qz
