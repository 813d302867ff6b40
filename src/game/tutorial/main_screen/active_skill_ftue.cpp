/*
 * Walks the player through the lesson as a coroutine followed by a chain of callbacks. Run waits
 * for an idle home screen, finds the widgets and lifts the entry button; from there the entry
 * click, the card click and the claim each set up what comes next, and the equip cleans up. The
 * director supplies the bubbles, the hand prefab, the step flags and the blocker, and holds the
 * first lifted canvas.
 */
#include "game/tutorial/main_screen/active_skill_ftue.h"

#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/garage/tabs/gear_tab_button.h"
#include "game/garage/tabs/gear_tab_selection.h"
#include "game/home/dock/character_tab_button.h"
#include "game/items/list/item_cell.h"
#include "game/shop/ads/no_ads_offers_popup.h"
#include "game/skills/ui/active_skill_card_offers.h"
#include "game/skills/ui/active_skill_grid_view.h"
#include "game/skills/ui/active_skill_info_popup.h"
#include "game/tutorial/main_screen/ftue_main_scene.h"
#include "game/tutorial/main_screen/home_screen_idle.h"
#include "game/tutorial/pointing_hand.h"
#include "game/tutorial/tutorial_flags.h"

namespace qz {

ENGINE_DESCRIBE(ActiveSkillFTUERun) {}

namespace {

void ShowBubble(const Ref<CanvasGroupVisibility>& bubble, bool show) {
  if (!bubble) return;
  bubble->object()->SetActive(show);
  if (show) bubble->Show();
}

// Turns a missing component into a null object, which Highlight and PointHand both pass over.
Ref<SceneObject> ObjectOf(const Ref<Component>& component) { return component ? component->object() : nullptr; }

}  // namespace

void ActiveSkillFTUERun::Begin(Ref<FTUEMainScene> director) {
  // The director is stored before the coroutine starts, because the run and its click handlers use
  // it without a null check.
  director_ = std::move(director);
  Start(Run());
}

Routine ActiveSkillFTUERun::Run() {
  // The build screen and its skills are made with the scene; the lesson waits for the first frame after.
  co_await NextFrame();
  for (HomeScreenIdleWatch idle; !idle.HeldFor(kIdleSeconds);) co_await NextFrame();
  button = FindInScenes<CharacterTabButton>(Inactive::Include);
  gearTabSelection = ObjectFindCache<GearTabSelection>::Get(true);
  activeSkillGridView = FindInScenes<ActiveSkillGridView>(Inactive::Include);
  activeSkillInfoPopup = ObjectFindCache<ActiveSkillInfoPopup>::Get(true);
  // SkillsTab and the steps below dereference these unchecked, so the lesson gives up here, before
  // anything is lifted or hidden, if one is missing.
  if (!button || !gearTabSelection || !activeSkillGridView || !activeSkillInfoPopup) co_return;
  skillsTab_ = SkillsTab();
  gearTabSelection->SetDefaultReloadButton(skillsTab_);
  ShowNoAdsOffer(false);
  const auto& cells = activeSkillGridView->itemCells();
  if (cells.empty()) co_return;
  highlightActiveSkillCard = cells.front();
  entryButton_ = button->Get<Button>();
  if (!entryButton_) co_return;
  Highlight({{button->object(), 0}});
  if (const auto hand = button->FTUEHand()) hand->SetActive(true);
  entryButton_->onClick.Add(this, &ActiveSkillFTUERun::OnEntryClicked);
  ShowBubble(director_->activeSkillTutorialBubbleText1, true);
  GameEventHandler::Invoke(LogFTUEEventCode::StartActiveSkillEnter);
}

// Picks the sub-tab whose item manager is the one the skill grid uses, and falls back to the
// selection's own active skill tab when none matches.
Ref<GearTabButton> ActiveSkillFTUERun::SkillsTab() const {
  // The skills may have a tab of their own, or be a sub-tab of the parts beside the part families.
  for (const Ref<GearTabButton>& sub : gearTabSelection->GetAllSubTabButtons()) {
    if (sub && sub->ItemManagerSO() == activeSkillGridView->itemManagerSO()) return sub;
  }
  return gearTabSelection->ActiveSkillTabButton();
}

void ActiveSkillFTUERun::Highlight(const std::vector<std::pair<Ref<SceneObject>, int>>& objects) {
  // The previous step's lifts go first, so that an object lifted in two steps running is recorded
  // in its own state and not in its raised one.
  RemoveHighlights();
  // Null targets are skipped, so the first lift is the first object that exists: without a skills
  // tab, the grid's parent takes that place in OnEntryClicked.
  for (const auto& [target, offset] : objects) {
    if (target) highlights_.push_back(LiftedCanvas::Lift(target, FTUEMainScene::HIGH_LINE_SORTING_ORDER + offset));
  }
  if (highlights_.empty()) return;
  // The director holds the first, as it holds any lifted object, and raises its blocker under all of them.
  director_->RaiseBlockerFor(highlights_.front());
}

void ActiveSkillFTUERun::RemoveHighlights() {
  // The first one is the director's: its clear restores it.
  for (size_t i = 1; i < highlights_.size(); ++i) highlights_[i].Restore();
  highlights_.clear();
  director_->Clear();
}

void ActiveSkillFTUERun::PointHand(const Ref<SceneObject>& target, Vec2 position) {
  if (!target) return;
  // One hand is made on first use and then moved from target to target. Its canvas takes no hits,
  // so it does not catch the taps meant for what lies under it.
  if (!tutorialHand) {
    if (!director_->tutorialHandPrefab) return;
    const Ref<SceneObject> parent = director_->object()->ChildCount() > 0 ? director_->object()->Child(0) : nullptr;
    tutorialHand = Instantiate(director_->tutorialHandPrefab, parent ? parent : director_->object());
    Ref<Canvas> canvas = tutorialHand->Get<Canvas>();
    if (!canvas) canvas = tutorialHand->Add<Canvas>();
    canvas->SetOverridesSorting(true);
    canvas->SetSortingOrder(9050);
    canvas->SetHitTesting(false);
  }
  // The hand is off while it changes parent and position, and comes back on only when it stands in
  // its new place. Anchors of 0.5 measure the position from the target's middle: kCardHand puts it
  // 120 units to the right and 110 down.
  tutorialHand->SetActive(false);
  tutorialHand->SetParent(target, Keep::LocalPose);
  if (const auto rect = tutorialHand->Get<UiRect>()) {
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
  }
  if (const auto tapping = tutorialHand->Get<PointingHand>()) tapping->ForgetRest();
  tutorialHand->SetActive(true);
}

void ActiveSkillFTUERun::OnEntryClicked() {
  if (entered_) return;
  entered_ = true;
  GameEventHandler::Invoke(LogFTUEEventCode::EndActiveSkillEnter);
  GameEventHandler::Invoke(LogFTUEEventCode::StartActiveSkillClaim);
  entryButton_->onClick.Remove(this, &ActiveSkillFTUERun::OnEntryClicked);
  if (const auto hand = button->FTUEHand()) hand->SetActive(false);
  ShowBubble(director_->activeSkillTutorialBubbleText1, false);
  ShowBubble(director_->activeSkillTutorialBubbleText2, true);
  const Ref<SceneObject> tab = ObjectOf(skillsTab_);
  // The tab comes first, one order below the others, and so is the canvas handed to the director.
  Highlight({{tab, -1}, {tab ? tab->Parent() : nullptr, 0}, {activeSkillGridView->object()->Parent(), 0}});
  PointHand(highlightActiveSkillCard->object(), kCardHand);
  activeSkillGridView->DisableAllButtons({highlightActiveSkillCard});
  highlightActiveSkillCard->onItemClicked.Add(this, &ActiveSkillFTUERun::OnCardClicked);
}

void ActiveSkillFTUERun::OnCardClicked(const ClickedEventData&) {
  activeSkillGridView->EnableAllButtons();
  highlightActiveSkillCard->onItemClicked.Remove(this, &ActiveSkillFTUERun::OnCardClicked);
  ShowBubble(director_->activeSkillTutorialBubbleText2, false);
  Highlight({{activeSkillInfoPopup->object(), 0}});
  activeSkillInfoPopup->DisableAllButtons();
  // A player who claimed the card in an earlier run but never equipped it goes straight to the
  // equip button, with no claim callback and no third bubble.
  if (IsStepDone(director_->FTUE_ActiveSkillClaim)) {
    activeSkillInfoPopup->StartTutorialEquipSkillCard([this] { OnEquipped(); });
    PointHand(ObjectOf(activeSkillInfoPopup->GetEquipButton()), kEquipHand);
    return;
  }
  ShowBubble(director_->activeSkillTutorialBubbleText3, true);
  activeSkillInfoPopup->StartTutorialClaimFreeSkillCard([this] { OnClaimed(); }, [this] { OnEquipped(); });
  PointHand(ObjectOf(activeSkillInfoPopup->GetActiveSkillCardFreeOffer()), kClaimHand);
}

void ActiveSkillFTUERun::OnClaimed() {
  GameEventHandler::Invoke(LogFTUEEventCode::EndActiveSkillClaim);
  GameEventHandler::Invoke(LogFTUEEventCode::StartActiveSkillEquip);
  // Inside the claim's transaction: the flag reaches the disk with the card.
  MarkStepDone(director_->FTUE_ActiveSkillClaim);
  ShowBubble(director_->activeSkillTutorialBubbleText3, false);
  PointHand(ObjectOf(activeSkillInfoPopup->GetEquipButton()), kEquipHand);
}

// The offer to remove ads is not drawn while the lesson runs.
void ActiveSkillFTUERun::ShowNoAdsOffer(bool shown) {
  if (const auto offer = NoAdsOffersPopup::Instance(); offer && offer->rootCanvas())
    offer->rootCanvas()->SetActive(shown);
}

void ActiveSkillFTUERun::OnEquipped() {
  GameEventHandler::Invoke(LogFTUEEventCode::EndActiveSkillEquip);
  // Enter is marked only now, together with equip, so a lesson left after the claim keeps just the
  // claim flag.
  MarkStepDone(director_->FTUE_ActiveSkillEnter);
  MarkStepDone(director_->FTUE_ActiveSkillEquip);
  ShowNoAdsOffer(true);
  activeSkillInfoPopup->EnableAllButtons();
  RemoveHighlights();
  if (tutorialHand) tutorialHand->SetActive(false);
}

}  // namespace qz
