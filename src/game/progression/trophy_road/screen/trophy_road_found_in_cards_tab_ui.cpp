/*
 * Builds a card for each gacha item found in one arena and switches the cards between a narrow and
 * a wide form. Setup stores the road and the section places, then GenerateFoundInCardUIs fills the
 * card list that SetLocked and SetExpanding pass their state on to, so both reach only cards that
 * already exist. Opening the tab also draws the progress from this arena's threshold to the next
 * one's, if there is a next. The later variants add rarity, kind and stat icons to the cards and
 * leave out boss parts.
 */
#include "game/progression/trophy_road/screen/trophy_road_found_in_cards_tab_ui.h"

#include "engine/render/texture/sprite.h"
#include "engine/scene/instantiate.h"
#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "game/foundation/widgets/looks/greying.h"
#include "game/items/item_manager_so.h"
#include "game/items/item_so.h"
#include "game/items/parts/qz_part_so.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/progression/trophy_road/trophy_road_so.h"

namespace qz {

ENGINE_DESCRIBE(TrophyRoadFoundInCardUI) {
  FIELD(checkmark);
  FIELD(expandContent);
  FIELD(nameText);
  FIELD(itemImage);
  FIELD(lockedView);
}

void TrophyRoadFoundInCardUI::SetLocked(bool locked) {
  if (lockedView) lockedView->SetActive(locked);
}

void TrophyRoadFoundInCardUI::SetExpanding(bool expand) {
  if (expandContent) expandContent->SetActive(expand);
}

// The item is read once, so the check shows whether it was unlocked at this moment and does not
// follow later changes.
void TrophyRoadFoundInCardUI::Setup(Ref<ItemSO> item) {
  if (checkmark) checkmark->SetActive(item->IsUnlocked());
  if (nameText) nameText->SetText(item->GetDisplayName());
  if (itemImage) itemImage->SetSprite(item->GetThumbnailImage());
}

ENGINE_DESCRIBE(QZTrophyRoadFoundInCardUI) {
  FIELD(rarityMaterialTable);
  FIELD(partTypeSpriteTable);
  REQUIRED(rarityImage);
  REQUIRED(partTypeImage);
  REQUIRED(statIconImageBase);
  FIELD(atkSprite);
  FIELD(hpSprite);
}

void QZTrophyRoadFoundInCardUI::Setup(Ref<ItemSO> item) {
  Base::Setup(item);
  // A rarity missing from the table leaves the frame in its present colour.
  if (const Color* color = rarityMaterialTable.Find(item->GetRarityType())) rarityImage->SetColor(*color);
  // The base icon is only a template for the copies. It is hidden before the early return, so an
  // item that is not a part shows no stat icon.
  statIconImageBase->object()->SetActive(false);
  const auto part = item.As<QZPartSO>();
  if (!part) {
    partTypeImage->SetSprite(nullptr);
    return;
  }
  const Ref<Sprite>* kind = partTypeSpriteTable.Find(part->PartType());
  partTypeImage->SetSprite(kind ? *kind : nullptr);
  GenerateStatIcon(part->upgradePath.attackUpgradeSteps, atkSprite);
  GenerateStatIcon(part->upgradePath.hpUpgradeSteps, hpSprite);
}

// Only the first step decides: {3, 5} gives an icon, while {0, 5} and an empty list give none. The
// copy comes from a hidden base and has to be switched on.
void QZTrophyRoadFoundInCardUI::GenerateStatIcon(const std::vector<int>& upgradeSteps, Ref<Sprite> iconSprite) {
  if (upgradeSteps.empty() || upgradeSteps[0] <= 0) return;
  const Ref<Image> icon = Instantiate(statIconImageBase, statIconImageBase->object()->Parent());
  icon->SetSprite(iconSprite);
  icon->object()->SetActive(true);
}

ENGINE_DESCRIBE(TrophyRoadFoundInCardsTabUI) {
  FIELD(arenaBackgroundImage);
  FIELD(arenaIndexText);
  REQUIRED(foundInCardUIPrefab);
  REQUIRED(cardsContainer);
  FIELD(gridLayoutGroup);
  FIELD(expandCellWidth);
  FIELD(progressView);
  FIELD(currentFill);
  FIELD(highestAchievedFill);
  FIELD(currentRequiredMedalsText);
  FIELD(nextRequiredMedalsText);
  FIELD(grayscaleUI);
  FIELD(gachaItemManagerSOs);
}

// The authored cell size must be read before SetExpanding replaces it. The wide cell changes only
// the width and keeps the height.
void TrophyRoadFoundInCardsTabUI::OnCreate() {
  if (!gridLayoutGroup) return;
  defaultCellSize = gridLayoutGroup->cellSize();
  expandCellSize = {expandCellWidth, defaultCellSize.y};
}

// Counts from 1, as foundInArena does: the arena with index 0 matches items marked 1. It takes the
// arena's own index, not the section's place on the road.
int TrophyRoadFoundInCardsTabUI::ArenaNumber() const {
  const auto& sections = trophyRoadSO->ArenaSections();
  return sections[currentSection].arenaSO->index() + 1;
}

// The road and section are stored before the cards are made, because ArenaNumber reads them. Cards
// are only appended, so it expects an empty tab.
void TrophyRoadFoundInCardsTabUI::Setup(Ref<TrophyRoadSO> road, int current, int next) {
  trophyRoadSO = std::move(road);
  currentSection = current;
  nextSection = next;
  const auto& arena = trophyRoadSO->ArenaSections()[currentSection].arenaSO;
  if (arenaBackgroundImage) arenaBackgroundImage->SetSprite(arena->GetThumbnailImage());
  if (arenaIndexText) arenaIndexText->SetText(std::to_string(arena->index() + 1));
  GenerateFoundInCardUIs(gachaItemManagerSOs);
}

void TrophyRoadFoundInCardsTabUI::GenerateFoundInCardUIs(const std::vector<Ref<GachaItemManagerBase>>& managers) {
  for (const auto& manager : managers) {
    for (const Ref<ItemSO>& item : manager->items()) {
      const auto dropped = item.As<GachaItemSO>();
      if (!dropped || dropped->foundInArena != ArenaNumber()) continue;
      const auto card = Instantiate(foundInCardUIPrefab, cardsContainer);
      card->Setup(item);
      cardUIs.push_back(card);
    }
  }
}

// Locks only the cards made so far, so it has to follow Setup.
void TrophyRoadFoundInCardsTabUI::SetLocked(bool locked) {
  if (grayscaleUI) grayscaleUI->SetGrayscale(locked);
  for (const auto& card : cardUIs) card->SetLocked(locked);
}

void TrophyRoadFoundInCardsTabUI::SetExpanding(bool expand) {
  const bool showProgress = expand && nextSection >= 0;
  // Brought up to date before it is shown, so the tab never opens on old medal counts. While it
  // stays open, nothing here refreshes it.
  if (showProgress) UpdateProgressView();
  if (progressView) progressView->SetActive(showProgress);
  if (gridLayoutGroup) gridLayoutGroup->SetCellSize(expand ? expandCellSize : defaultCellSize);
  for (const auto& card : cardUIs) card->SetExpanding(expand);
}

// With thresholds of 100 and 300, 150 medals fill (150 - 100) / 200 = 0.25 and 350 are held at 1.
// Equal thresholds give 0 instead of a division by zero.
void TrophyRoadFoundInCardsTabUI::UpdateProgressView() {
  if (nextSection < 0) return;
  const float a = trophyRoadSO->ArenaSections()[currentSection].GetRequiredMedals();
  const float b = trophyRoadSO->ArenaSections()[nextSection].GetRequiredMedals();
  const auto progress = [&](float medals) { return a == b ? 0.f : Clamp((medals - a) / (b - a), 0.f, 1.f); };
  if (currentFill) currentFill->SetFillAmount(progress(trophyRoadSO->CurrentMedals()));
  if (highestAchievedFill) highestAchievedFill->SetFillAmount(progress(trophyRoadSO->HighestAchievedMedals()));
  if (currentRequiredMedalsText) currentRequiredMedalsText->SetText(fmt::format("{}", a));
  if (nextRequiredMedalsText) nextRequiredMedalsText->SetText(fmt::format("{}", b));
}

ENGINE_DESCRIBE(QZTrophyRoadFoundInCardsTabUI) { FIELD(scrollView); }

void QZTrophyRoadFoundInCardsTabUI::SetExpanding(bool expand) {
  Base::SetExpanding(expand);
  if (scrollView) scrollView->SetEnabled(expand);
}

// Replaces the base loop instead of adding to it; calling the base as well would make each card
// twice. The extra test drops only parts marked as a boss's, and gacha items that are not parts
// still pass.
void QZTrophyRoadFoundInCardsTabUI::GenerateFoundInCardUIs(const std::vector<Ref<GachaItemManagerBase>>& managers) {
  for (const auto& manager : managers) {
    for (const Ref<ItemSO>& item : manager->items()) {
      const auto dropped = item.As<GachaItemSO>();
      if (!dropped || dropped->foundInArena != ArenaNumber()) continue;
      if (const auto part = item.As<QZPartSO>(); part && part->isBossPart) continue;
      const auto card = Instantiate(foundInCardUIPrefab, cardsContainer);
      card->Setup(item);
      cardUIs.push_back(card);
    }
  }
}

}  // namespace qz
