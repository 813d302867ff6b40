/*
 * Fills an arena's banner on the trophy road with its pictures, number, name and medal
 * requirement, and greys it while it is locked. The derived banner replaces the base's Setup but
 * builds on its SetLocked. Its Setup has to come before SetLocked, which looks at the arena
 * remembered there.
 */
#include "game/progression/trophy_road/screen/trophy_road_arena_banner_ui.h"

#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/widgets/looks/greying.h"
#include "game/items/modules/image_item_module.h"
#include "game/items/modules/presentation_modules.h"
#include "game/items/requirements.h"
#include "game/match/arenas/qz_empty_pvp_arena_so.h"
#include "game/match/arenas/qz_pvp_arena_so.h"

namespace qz {

ENGINE_DESCRIBE(TrophyRoadArenaBannerUI) {
  FIELD(arenaBackgroundImage);
  FIELD(infoBackgroundImage);
  FIELD(arenaIndexText);
  FIELD(requiredAmountText);
  FIELD(grayscaleUI);
}

ENGINE_DESCRIBE(QZTrophyRoadArenaBannerUI) {
  FIELD(darkLayer);
  FIELD(commingSoonText);
  FIELD(nameArenaText);
}

namespace {

void ShowRequirement(Ref<Text> text, const Ref<PvPArenaSO>& arena, bool withTemplate) {
  if (!text) return;
  const Requirements requirements = arena->GetUnlockRequirements();
  // An arena that asks for nothing hides the text's parent, so what surrounds the amount goes with
  // it.
  if (requirements.empty()) {
    if (text->object()->Parent()) text->object()->Parent()->SetActive(false);
    return;
  }
  // With a template, the text must still hold "{value}" when this runs: the amount overwrites it,
  // and a later call would find nothing to replace.
  const std::string blueprint = text->text();
  for (const auto& requirement : requirements) {
    const auto currency = std::dynamic_pointer_cast<Requirement_Currency>(requirement);
    // Requirements other than medals are passed over, and without a medal one the text stays as
    // authored.
    if (!currency || currency->currencyType != CurrencyType::Medal) continue;
    const std::string amount = fmt::format("{}", currency->requiredAmountOfCurrency);
    if (!withTemplate) {
      text->SetText(amount);
    } else if (const size_t at = blueprint.find("{value}"); at != std::string::npos) {
      // The replacement works on a copy, so the blueprint stays whole for the next round of the
      // loop. "{value}" is 7 characters long.
      text->SetText(std::string(blueprint).replace(at, 7, amount));
    }
  }
}

}  // namespace

void TrophyRoadArenaBannerUI::SetLocked(bool isLocked) {
  if (grayscaleUI) grayscaleUI->SetGrayscale(isLocked);
}

void TrophyRoadArenaBannerUI::Setup(float height, Ref<PvPArenaSO> arena) {
  UiRect::Of(object())->SetHeight(height);
  if (arenaBackgroundImage) arenaBackgroundImage->SetSprite(arena->GetThumbnailImage());
  if (infoBackgroundImage) {
    if (const auto tint = arena->GetModule<SingleImageItemModule>())
      infoBackgroundImage->SetColor(tint->thumbnailTintColor());
  }
  if (arenaIndexText) arenaIndexText->SetText(std::to_string(arena->index() + 1));
  ShowRequirement(requiredAmountText, arena, false);
}

void QZTrophyRoadArenaBannerUI::SetLocked(bool isLocked) {
  Base::SetLocked(isLocked);
  // The arena that is not built yet stays dark even when it is not locked.
  if (darkLayer) darkLayer->SetEnabled(isLocked || arenaSO.As<QZEmptyPvPArenaSO>());
}

// Repeats the base's steps instead of calling it, because the base writes the bare amount over the
// text and the "{value}" template would be lost. The info background also takes a sprite here,
// where the base only tints it.
void QZTrophyRoadArenaBannerUI::Setup(float height, Ref<PvPArenaSO> arena) {
  arenaSO = arena;
  UiRect::Of(object())->SetHeight(height);
  if (arenaBackgroundImage) arenaBackgroundImage->SetSprite(arena->GetThumbnailImage());
  const auto playable = arena.As<QZPvPArenaSO>();
  // An arena that is not a QZPvPArenaSO has no board sprite, so a null one replaces whatever was
  // there.
  if (infoBackgroundImage) infoBackgroundImage->SetSprite(playable ? playable->BoardSpriteArena() : nullptr);
  if (arenaIndexText) arenaIndexText->SetText(std::to_string(arena->index() + 1));
  if (commingSoonText) commingSoonText->object()->SetActive(static_cast<bool>(arena.As<QZEmptyPvPArenaSO>()));
  if (nameArenaText && arena->GetModule<NameItemModule>()) nameArenaText->SetText(arena->GetDisplayName());
  // The blueprint's "{value}" takes the medals; "{0}" writes them as a plain number.
  ShowRequirement(requiredAmountText, arena, true);
  // The arena that is not built yet asks for an amount that nobody reaches: it says "Coming soon" instead.
  if (requiredAmountText && arena.As<QZEmptyPvPArenaSO>() && requiredAmountText->object()->Parent()) {
    requiredAmountText->object()->Parent()->SetActive(false);
  }
}

}  // namespace qz
