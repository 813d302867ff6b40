/*
 * Lifts chosen objects over a full-screen image by raising the sorting order of a canvas on each,
 * then undoes it. ForceClick writes each object's earlier canvas settings into its entry and keeps
 * the entries in currentForce, from which DisableForceClick restores them, so the two must change
 * together.
 */
#include "game/framework/messages/force_click_ui.h"

namespace qz {

ENGINE_DESCRIBE(ForceClickUI) {
  FIELD(forceClickHand);
  FIELD(player);
  ACTION(DisableForceClick);
}

void ForceClickUI::OnCreate() {
  canvas = Get<Canvas>();
  if (canvas) {
    canvas->SetOverridesSorting(true);
    canvas->SetSortingOrder(998);
  }
  image = Get<Image>();
}

void ForceClickUI::ForceClick(std::vector<Data> data, std::optional<ForceClickHandData> forceClickHandData,
                              bool isPauseGame) {
  if (IsActive() || !image) return;
  image->SetEnabled(true);
  if (player) player->SetEnabled(false);
  // Entry i sorts at this order + i + 1: over 998 the first gets 999 and the second 1000. An entry
  // without an object is skipped but still uses up its number.
  const int overlayOrder = canvas ? canvas->sortingOrder() : 998;
  for (size_t i = 0; i < data.size(); ++i) {
    Data& entry = data[i];
    if (!entry.targetObject) continue;
    Ref<Canvas> lifted = entry.targetObject->Get<Canvas>();
    entry.defaultHasCanvas = static_cast<bool>(lifted);
    if (lifted) {
      entry.defaultOverrideSorting = lifted->overridesSorting();
      entry.defaultSortOrderValue = lifted->sortingOrder();
      entry.defaultHasGraphicRayCaster = lifted->hitTesting();
    } else {
      lifted = entry.targetObject->Add<Canvas>();
      lifted->SetHitTesting(false);  // A canvas takes fingers only where it is asked to.
    }
    lifted->SetOverridesSorting(true);
    // The canvas keeps this while its object is inactive, so one lifted before it shows sorts right when it does.
    lifted->SetSortingOrder(overlayOrder + static_cast<int>(i) + 1);
    if (entry.clickable && !entry.defaultHasGraphicRayCaster) lifted->SetHitTesting(true);
  }
  if (forceClickHandData && forceClickHand) {
    forceClickHand->SetAnchoredPosition(forceClickHandData->position);
    if (forceClickHandData->isFlip) forceClickHand->object()->SetLocalEuler({0.f, 180.f, 0.f});
  }
  if (isPauseGame) wasPaused = true;
  currentForce = std::move(data);
}

void ForceClickUI::DisableForceClick() {
  // A kept list also proves that the image exists, since ForceClick returns early without one;
  // that is why it is used unchecked below.
  if (!currentForce) return;
  image->SetEnabled(false);
  if (player) player->SetEnabled(true);
  for (const Data& entry : *currentForce) {
    if (!entry.targetObject) continue;
    const Ref<Canvas> lifted = entry.targetObject->Get<Canvas>();
    if (!lifted) continue;
    if (entry.defaultHasCanvas) {
      lifted->SetOverridesSorting(entry.defaultOverrideSorting);
      lifted->SetSortingOrder(entry.defaultSortOrderValue);
      lifted->SetHitTesting(entry.defaultHasGraphicRayCaster);
    } else {
      // The canvas was added by ForceClick, so it goes altogether rather than being reset.
      DestroyComponentNow(lifted);
    }
  }
  wasPaused = false;
  if (forceClickHand) forceClickHand->object()->SetActive(false);
  currentForce.reset();
}

}  // namespace qz
