/*
 * Shows the skins of one part as a row of cells in which the player picks, buys or earns them. The
 * popup's event reaches QZSkinListSetter, which hands the part to the list; the list then builds
 * the cells, selects the current skin and scrolls to it. A locked cell opens either through a
 * wallet transaction or by counting watched videos, and both ways end in a forced selection by the
 * list. The selection responses move buttons and outlines along with the choice, and SkinLocker
 * covers the skins until enough medals were reached.
 */
#include "game/garage/skins/skin_list_view.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/render/texture/sprite.h"
#include "engine/text/locale/localization.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/currency_manager.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/scene/component_helper.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/foundation/widgets/looks/greying.h"
#include "game/framework/loading/async_task.h"
#include "game/garage/garage_events.h"
#include "game/garage/tabs/gear_tab_button.h"
#include "game/items/items_events.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/parts/qz_part_so.h"
#include "game/items/requirements.h"
#include "game/items/skins/skin_modules.h"
#include "game/items/skins/skin_so.h"
#include "game/shop/ads/rv_button_behavior.h"
#include "game/shop/toast_ui.h"
#include "game/tutorial/tutorial_events.h"

namespace qz {

ENGINE_DESCRIBE(SkinListView) {
  FIELD(m_ScrollRect);
  FIELD(m_EmptyItemCellPrefab);
  FIELD(minCellAmount);
  FIELD(_offsetScrollIndex);
}
ENGINE_DESCRIBE(SkinCell) {
  FIELD(m_Button);
  FIELD(m_ThumbnailImage);
  FIELD(m_ThumbnailLock);
  FIELD(m_LoadingProgressBar);
  FIELD(m_LoadingProgressImage);
  FIELD(m_CurrencyUnlockButton);
  FIELD(m_RVUnlockButton);
  FIELD(m_PartBGImage);
  FIELD(m_ThumbnailImageWithLabel);
  FIELD(m_ButtonGroupRectTransform);
  FIELD(m_RequiredRVLabel);
  FIELD(m_RequiredGemLabel);
  FIELD(m_RequiredGemText);
  FIELD(m_RequiredGemShadowText);
  FIELD(m_RequiredRVText);
}
ENGINE_DESCRIBE(SkinButtonGroupSelectionResponse) {
  FIELD(m_SkinCell);
  FIELD(m_ButtonGroupRectTransform);
}
ENGINE_DESCRIBE(SkinOutlineSelectionResponse) {
  FIELD(m_SkinCell);
  FIELD(m_Outline);
  FIELD(m_OutlineWithLabel);
}
ENGINE_DESCRIBE(QZSkinListSetter) { REQUIRED(skinListView); }
ENGINE_DESCRIBE(SkinLocker) {
  FIELD(lockLayer);
  FIELD(trophyValueContain);
  FIELD(highestAchievedPPrefFloatTracker);
  FIELD(skinUI_FTUE);
}

namespace {

// Null for no part as well as for a part without skins, so the methods below treat the two alike.
Ref<SkinItemModule> SkinsOf(const Ref<QZPartSO>& part) { return part ? part->GetModule<SkinItemModule>() : nullptr; }

}  // namespace

// The row.

void SkinListView::SetPartSO(Ref<QZPartSO> part) {
  m_CurrentPartSO = std::move(part);
  // Clearing comes before building, because GenerateView keeps a row that still exists. A null
  // part just leaves the row cleared.
  ClearAll();
  if (m_CurrentPartSO) GenerateView(m_SelectDefaultItemAtStart);
}

std::vector<Ref<SkinSO>> SkinListView::skins() const {
  const auto module = SkinsOf(m_CurrentPartSO);
  return module ? module->skins() : std::vector<Ref<SkinSO>>{};
}

Ref<SkinSO> SkinListView::currentSkin() const {
  const auto module = SkinsOf(m_CurrentPartSO);
  return module ? module->currentSkin() : nullptr;
}

void SkinListView::SetCurrentSkin(Ref<SkinSO> skin) {
  if (const auto module = SkinsOf(m_CurrentPartSO)) module->SetCurrentSkin(std::move(skin));
}

int SkinListView::currentSkinIndex() const {
  const auto all = skins();
  const auto found = std::ranges::find(all, currentSkin());
  // -1 when there is no part, no current skin or the current skin is not among the part's skins.
  return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

void SkinListView::GenerateView(bool selectDefaultItem) {
  const auto all = skins();
  // Leaving on an empty list also keeps the search from the second skin, further down, within
  // range.
  if (all.empty() || !m_ItemCellPrefab || !m_ItemCellContainer) return;
  // The row is already built: at most the selection is renewed, and no cell is made twice.
  if (m_ItemCells) {
    if (selectDefaultItem) SelectDefaultItem();
    return;
  }
  m_ItemCells.emplace();
  for (const Ref<SkinSO>& skin : all) {
    const Ref<ItemCell> cell = Instantiate(m_ItemCellPrefab, m_ItemCellContainer->object());
    cell->object()->SetLocalScale(kOne);
    cell->onItemClicked.Add(this, &SkinListView::OnCellClicked);
    cell->Initialize(skin, nullptr);
    m_ItemCells->push_back(cell);
  }
  // Fills a short row with empty cells: with a minimum of 6, four skins get two fillers and eight
  // get none. The prefab is tested in the condition so that the loop ends when there is none.
  while (static_cast<int>(m_ItemCells->size() + emptyCells.size()) < minCellAmount && m_EmptyItemCellPrefab) {
    emptyCells.push_back(Instantiate(m_EmptyItemCellPrefab, m_ItemCellContainer->object()));
  }
  // Done at once so that the new cells have their places before one is selected and the row
  // scrolls.
  RebuildLayoutNow(m_ItemCellContainer);
  if (selectDefaultItem) SelectDefaultItem();
  onDatasetChanged.Raise();
  AutoScrollToIndex();
  // A locked skin after the first may be won by videos. Where the offer stands is left open, so no location is sent.
  if (std::any_of(all.begin() + 1, all.end(), [](const Ref<SkinSO>& skin) { return skin && !skin->IsUnlocked(); })) {
    GameEventHandler::Invoke(DesignEvent::RVShow, "UnlockSkin_" + m_CurrentPartSO->GetDisplayName(), std::string());
  }
}

void SkinListView::SelectDefaultItem() {
  const auto skin = currentSkin();
  if (!m_ItemCells || !m_CurrentPartSO || !skin) return;
  // The cell of the current skin is already selected, so it is not selected a second time.
  if (m_CurrentSelectedCell && m_CurrentSelectedCell->item() == skin) return;
  for (const Ref<ItemCell>& cell : *m_ItemCells) {
    if (cell->item() == skin) return OnItemSelected(cell, true);
  }
}

void SkinListView::SelectItem(Ref<ItemCell> itemCell, bool isForceSelect) {
  const Ref<ItemCell> previous = m_CurrentSelectedCell;
  // Deselecting comes first because the previous cell may be the same one; the other way round it
  // would end up deselected.
  if (previous) previous->Deselect();
  m_CurrentSelectedCell = itemCell;
  itemCell->Select(isForceSelect);
  itemCell->UpdateView();
  NotifyEventItemSelected(itemCell);
}

void SkinListView::UseItem(Ref<ItemCell> itemCell) {
  // The part takes the skin before the event goes out, so a listener that asks the part finds the
  // new one.
  SetCurrentSkin(itemCell->item().As<SkinSO>());
  NotifyEventItemUsed(itemCell);
}

void SkinListView::NotifyEventItemPreviewed(Ref<ItemCell> itemCell) {
  Base::NotifyEventItemPreviewed(itemCell);
  // Listeners get the part's manager, the part and the skin, in that order; without a part the
  // manager is null too.
  GameEventHandler::Invoke(PartManagementEventCode::OnSkinPreviewed,
                           m_CurrentPartSO ? m_CurrentPartSO->partManagerSO : nullptr, m_CurrentPartSO,
                           itemCell->item());
}

void SkinListView::ClearAll() {
  Base::ClearAll();
  // The fillers are kept apart from the item cells, so they are removed here. Left in the list,
  // they would count towards the minimum of the next row.
  for (const Ref<SceneObject>& filler : emptyCells)
    if (filler) DestroyNow(filler);
  emptyCells.clear();
}

// Both ways of unlocking end here: the current selection is reset and made anew with force, now
// that the skin is owned.
void SkinListView::ForceSelectCell(Ref<ItemCell> cell) {
  ResetCurrentItemCell();
  OnItemSelected(std::move(cell), true);
}

void SkinListView::AutoScrollToIndex() {
  if (!m_ItemCellContainer) return;
  const Ref<UiRect> container = m_ItemCellContainer;
  const int index = std::max(0, currentSkinIndex());
  // The row moves left by one offset per skin: with an offset of 120 the skin at index 3 puts it
  // at -360. An unknown current skin counts as index 0.
  tween::MoveAnchoredX(container, -_offsetScrollIndex * static_cast<float>(index), 0.05f).OnComplete(this, [this] {
    // Ends whatever scrolling was still under way, which would otherwise carry the row on from the
    // place just reached.
    if (m_ScrollRect) m_ScrollRect->StopMovement();
  });
}

// A cell.

void SkinCell::OnCreate() {
  if (m_CurrencyUnlockButton) m_CurrencyUnlockButton->onClick.Add(this, &SkinCell::OnUnlockItemClicked);
  if (m_RVUnlockButton) m_RVUnlockButton->OnRewardGranted.Add(this, [this] { OnRVRewardGranted(); });
  // Whether the price button is grey depends on the balance, so the cell is redrawn whenever the
  // gems change.
  if (const auto wallet = CurrencyManager::Instance())
    wallet->GetCurrencySO(CurrencyType::Premium)->onValueChanged.Add(this, [this] { UpdateView(); });
}

void SkinCell::OnDestroy() {
  // Cells come and go with each part that is shown, so each takes its listener off the balance
  // before it goes.
  if (const auto wallet = CurrencyManager::Instance())
    wallet->GetCurrencySO(CurrencyType::Premium)->onValueChanged.RemoveAll(this);
}

Ref<SkinSO> SkinCell::Skin() const { return item().As<SkinSO>(); }

int SkinCell::Index() const {
  // The cast is needed because the list looks for a non-const cell; the cell is not changed.
  // Without a list the index is 0.
  return m_SkinListView ? m_SkinListView->FindIndexOf(Ref<ItemCell>(const_cast<SkinCell*>(this))) : 0;
}

std::string SkinCell::GetItemId() const {
  const auto part = m_SkinListView ? m_SkinListView->currentPartSO() : nullptr;
  // The part's name and the cell's place: for a part named Blade, the cell at index 2 gives
  // "Blade_2".
  return part ? fmt::format("{}_{}", part->GetDisplayName(), Index()) : "Skin";
}

ResourceLocation SkinCell::GetLocation() const { return ResourceLocation::UnlockSkin; }

void SkinCell::Initialize(Ref<ItemSO> skin, Ref<ItemManagerSO> manager) {
  if (!skin) return;
  Base::Initialize(skin, manager);
  // Looked up through the parents, so the cell must already stand under the list when this runs;
  // GenerateView creates it inside the container.
  m_SkinListView = object()->GetInParents<SkinListView>();
  SetActive(m_LoadingProgressBar, false);
  // A duration of 0 places the buttons out of the way at once, without a slide.
  SetActiveButonGroup(false, 0.f);
  UpdateView();
}

void SkinCell::UpdateView() {
  const auto skin = Skin();
  if (!skin) return;
  const bool owned = skin->IsUnlocked();
  if (m_ThumbnailLock) m_ThumbnailLock->object()->SetActive(!owned);
  // Both images get the icon, but one is active at a time: the plain one for an owned skin, the
  // labelled one for a locked skin.
  for (const auto& image : {m_ThumbnailImage, m_ThumbnailImageWithLabel}) {
    if (image) image->SetSprite(skin->icon());
  }
  if (m_ThumbnailImage) m_ThumbnailImage->object()->SetActive(owned);
  if (m_ThumbnailImageWithLabel) m_ThumbnailImageWithLabel->object()->SetActive(!owned);
  const bool priced = !owned && skin->IsPricedItem();
  // The price goes first: a skin with both a price and a video requirement shows only the price.
  // An owned skin has neither label nor button.
  const bool byVideo = !owned && !priced && skin->IsRVItem();
  SetActive(m_RequiredGemLabel, priced);
  SetActive(m_RequiredRVLabel, byVideo);
  if (priced) {
    const std::string price = ToRoundedText(skin->GetPrice());
    for (const auto& text : {m_RequiredGemText, m_RequiredGemShadowText})
      if (text) text->SetText(price);
  }
  if (byVideo && m_RequiredRVText) {
    // Shows watched and required videos, as in "2/5".
    m_RequiredRVText->SetText(fmt::format("{}/{}", skin->GetRVWatchedCount(), skin->GetRequiredRVCount()));
  }
  if (m_RVUnlockButton) m_RVUnlockButton->object()->SetActive(byVideo);
  if (m_CurrencyUnlockButton) {
    m_CurrencyUnlockButton->object()->SetActive(priced);
    const auto wallet = CurrencyManager::Instance();
    const bool affordable = priced && wallet && wallet->IsAffordable(skin->GetCurrencyType(), skin->GetPrice());
    // Grey while short, but still pressed: the press says how many gems are missing.
    m_CurrencyUnlockButton->SetInteractable(priced);
    if (const auto grey = m_CurrencyUnlockButton->object()->Get<GrayscaleUI>()) grey->SetGrayscale(!affordable);
  }
}

void SkinCell::Select(bool isForceSelect) {
  Base::Select(isForceSelect);
  const auto skin = Skin();
  if (!skin) return;
  // The buttons slide in only when a locked skin is selected without force; a forced selection
  // leaves them where they are.
  if (!isForceSelect && !skin->IsUnlocked()) SetActiveButonGroup(true, 0.25f);
  // One load is followed at a time, so selecting the cell again while it runs adds no second
  // callback.
  if (loading) return;
  const auto task = skin->GetOrLoadSkinResources();
  if (!task || task->isCompleted()) return;
  // Set before the callback is added, so that a callback which runs at once can still clear it.
  loading = true;
  SetActive(m_LoadingProgressBar, true);
  task->AddCompleted(this, [this] {
    loading = false;
    SetActive(m_LoadingProgressBar, false);
  });
}

void SkinCell::Deselect() {
  Base::Deselect();
  // Only a locked skin can have its buttons out, since unlocking already puts them away.
  if (Skin() && !Skin()->IsUnlocked()) SetActiveButonGroup(false, 0.25f);
}

void SkinCell::SetActiveButonGroup(bool active, float duration) {
  if (!m_ButtonGroupRectTransform) return;
  const Ref<UiRect> group = m_ButtonGroupRectTransform;
  // Stops a slide still under way, or it would go on pulling the group towards the old place.
  tween::Kill(group->object());
  const float x = group->anchoredPosition().x;
  if (duration <= 0) {
    // Out means y at 20 and away means y at the group's own height, so a group 90 high rests at
    // 90. The x stays as it is in both cases.
    group->SetAnchoredPosition({x, active ? 20.f : group->height()});
    return;
  }
  if (active) {
    tween::MoveAnchored(group, Vec2(x, 20.f), duration);
  } else {
    tween::MoveAnchored(group, Vec2(x, group->height()), duration).Ease(Ease::InBack);
  }
}

void SkinCell::OnUnlockItemClicked() {
  const auto skin = Skin();
  if (!skin || skin->IsUnlocked()) return;
  const auto price = skin->GetUnlockRequirement<Requirement_Currency>();
  // A skin without a price in currency, such as one earned by videos, cannot be bought here.
  if (!price) return;
  if (const auto wallet = CurrencyManager::Instance();
      wallet && !wallet->IsAffordable(skin->GetCurrencyType(), skin->GetPrice())) {
    const float owned = wallet->GetCurrencySO(skin->GetCurrencyType())->value();
    // Rounded up so that the notice never names too few: a price of 100 with 62.5 owned lacks 37.5
    // and shows 38.
    const float missing = std::ceil(skin->GetPrice() - owned);
    // On the canvas of the popup that holds the list, above it: the notices' own canvas lies below the popups.
    const Ref<engine::Canvas> canvas = object()->GetInParents<engine::Canvas>();
    ToastUI::Show(
        engine::ReplaceAll(Localization::Translate("Garage_NotEnoughGems"), "{Value}", ToRoundedText(missing)),
        canvas ? canvas->object() : nullptr);
    return;
  }
  // Covers the skin's requirements as a whole, before anything is paid.
  if (!skin->IsMeetUnlockRequirements()) return;
  // Must be set before the transaction is made, which takes its location and item id from this
  // provider.
  price->resourceLocationProvider = ResourceLocationProvider(static_cast<const IResourceLocationProvider&>(*this));
  // Paid first; the unlocked flag is saved in the same commit as the price.
  Wallet::Transaction unlock(price->resourceLocationProvider->GetLocation(),
                             price->resourceLocationProvider->GetItemId());
  price->AddPriceTo(unlock);
  // Requirements are passed over because they were checked above; with the price already taken,
  // the rest of the balance may no longer meet them. The step holds its own reference to the skin.
  unlock.Then([skin] { skin->TryUnlockIgnoreRequirement(true, true); });
  // When the payment fails, the cell stays locked with its buttons out, and the player can press
  // again.
  if (!unlock.Commit()) return;
  if (m_SkinListView) m_SkinListView->ForceSelectCell(this);
  SetActiveButonGroup(false, 0.25f);
  UpdateView();
}

void SkinCell::OnRVRewardGranted() {
  const auto skin = Skin();
  if (!skin || skin->IsUnlocked()) return;
  // Counted before the unlock is tried, so the last video needed opens the skin right away: at 2
  // of 3 this makes 3 and the next step succeeds.
  skin->UpdateRVWatched(1);
  const auto part = m_SkinListView ? m_SkinListView->currentPartSO() : nullptr;
  const std::string name = part ? part->GetDisplayName() : "";
  if (skin->TryUnlockItem(true, true)) {
    if (m_SkinListView) m_SkinListView->ForceSelectCell(this);
    SetActiveButonGroup(false, 0.25f);
    // Sent only when the video unlocked the skin, while the GetSkin event below goes out for each
    // video that is counted.
    GameEventHandler::Invoke(ProgressionEvent::BuySkin, std::string("Start"), fmt::format("{}-{}", name, Index()),
                             std::string("RV"));
  }
  UpdateView();
  GameEventHandler::Invoke(MonetizationEventCode::GetSkin, part ? EnumName(part->PartType()) : std::string(), name,
                           std::to_string(Index()), std::max(0, skin->GetRVWatchedCount()));
}

// Selection responses.

void SkinButtonGroupSelectionResponse::OnCreate() {
  // The group starts in its put-away place, at its own height, until a selection brings it in.
  if (m_ButtonGroupRectTransform)
    m_ButtonGroupRectTransform->SetAnchoredPosition(
        {m_ButtonGroupRectTransform->anchoredPosition().x, m_ButtonGroupRectTransform->height()});
}

void SkinButtonGroupSelectionResponse::Select(bool) {
  if (!m_ButtonGroupRectTransform) return;
  // Only y is animated; the x is read from the group so that its place in the cell is kept.
  tween::MoveAnchored(m_ButtonGroupRectTransform, Vec2(m_ButtonGroupRectTransform->anchoredPosition().x, 10.f), 0.25f);
}

void SkinButtonGroupSelectionResponse::Deselect() {
  if (!m_ButtonGroupRectTransform) return;
  tween::MoveAnchored(m_ButtonGroupRectTransform,
                      Vec2(m_ButtonGroupRectTransform->anchoredPosition().x, m_ButtonGroupRectTransform->height()),
                      0.25f)
      .Ease(Ease::InBack);
}

void SkinOutlineSelectionResponse::Select(bool) {
  // A missing cell or skin counts as not owned and gets the labelled outline.
  const bool owned = m_SkinCell && m_SkinCell->Skin() && m_SkinCell->Skin()->IsUnlocked();
  SetActive(m_Outline, owned);
  SetActive(m_OutlineWithLabel, !owned);
}

void SkinOutlineSelectionResponse::Deselect() {
  // Both are switched off without asking which was on, as the skin may have been unlocked since it
  // was selected.
  SetActive(m_Outline, false);
  SetActive(m_OutlineWithLabel, false);
}

// The setter and the lock.

void QZSkinListSetter::OnCreate() {
  GameEventHandler::AddActionEvent(CharacterUIEventCode::OnGearCardInfoPopUpShow, this, &QZSkinListSetter::OnPopupShow);
}

void QZSkinListSetter::OnDestroy() {
  GameEventHandler::RemoveActionEvent(CharacterUIEventCode::OnGearCardInfoPopUpShow, this);
}

void QZSkinListSetter::OnPopupShow(const EventParams& params) {
  // The part is the event's first parameter; when it is absent the list gets null and is cleared.
  if (skinListView) skinListView->SetPartSO(params.Find<QZPartSO>(0));
}

bool SkinLocker::isMetUnlockCondition() const {
  // Reaching exactly the threshold is enough, and without a tracker the skins count as open.
  return !highestAchievedPPrefFloatTracker || highestAchievedPPrefFloatTracker->value() >= UNLOCK_TROPHY;
}

void SkinLocker::OnCreate() {
  if (isMetUnlockCondition()) {
    SetActive(lockLayer, false);
  } else {
    SetActive(lockLayer, true);
    if (const auto wallet = CurrencyManager::Instance()) {
      // Medals are listened to only while the lock is on; the flag records this so that the
      // listener is taken off just once.
      wallet->GetCurrencySO(CurrencyType::Medal)->onValueChanged.Add(this, &SkinLocker::OnMedalsChanged);
      listening = true;
    }
    if (trophyValueContain) {
      // The label's own text is the template: its placeholder is replaced by the threshold and is
      // gone afterwards.
      trophyValueContain->SetText(
          engine::ReplaceAll(trophyValueContain->text(), "{Value}", std::to_string(UNLOCK_TROPHY)));
    }
  }
  // The lesson is waited for only until it has been given once.
  if (!IsDone(skinUI_FTUE))
    GameEventHandler::AddActionEvent(FTUEEventCode::OnClickMoreButton, this, &SkinLocker::OnClickMoreButton);
}

void SkinLocker::OnDestroy() {
  if (listening) {
    if (const auto wallet = CurrencyManager::Instance())
      wallet->GetCurrencySO(CurrencyType::Medal)->onValueChanged.RemoveAll(this);
  }
  GameEventHandler::RemoveActionEvent(FTUEEventCode::OnClickMoreButton, this);
}

void SkinLocker::OnMedalsChanged() {
  // Runs at each change of the medals and waits until the tracker has reached the threshold.
  if (!isMetUnlockCondition()) return;
  SetActive(lockLayer, false);
  // The lock opens once: with the listener gone, later changes of the medals cannot bring the
  // layer back.
  if (const auto wallet = CurrencyManager::Instance())
    wallet->GetCurrencySO(CurrencyType::Medal)->onValueChanged.RemoveAll(this);
  listening = false;
}

void SkinLocker::OnClickMoreButton() {
  // A press while the skins are still locked is ignored and the listener stays, so a press after
  // the unlock can still start the lesson.
  if (IsDone(skinUI_FTUE) || !isMetUnlockCondition()) return;
  GameEventHandler::Invoke(FTUEEventCode::OnSkinUI_FTUE, object());
  GameEventHandler::RemoveActionEvent(FTUEEventCode::OnClickMoreButton, this);
  // Marks the lesson as given, so OnCreate does not listen for the press again.
  skinUI_FTUE->SetValue(true);
}

}  // namespace qz
