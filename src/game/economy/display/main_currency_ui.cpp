#include "game/economy/display/main_currency_ui.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"

namespace qz {

ENGINE_DESCRIBE(MainCurrencyUI) {
  FIELD(isWorldSpace);
  FIELD(currencyIcons);
  FIELD(fadeTime);
  ACTION(Show);
  ACTION(Hide);
}

std::optional<Vec3> MainCurrencyUI::GetIconPostion(CurrencyType currencyType) const {
  const Ref<UiRect>* icon = currencyIcons.Find(currencyType);
  if (!icon || !*icon) return std::nullopt;
  const Vec3 position = (*icon)->WorldCenter();
  if (!isWorldSpace) return position;
  const Ref<Camera> camera = Camera::Main();
  return camera ? std::optional(camera->WorldToScreen(position)) : std::nullopt;
}

void MainCurrencyUI::Show() {
  const Ref<UiGroup> group = Get<UiGroup>();
  if (!group) return object()->SetActive(true);
  tween::Kill(group);
  group->SetInteractable(true);
  tween::Fade(group, 1.f, fadeTime);
}

void MainCurrencyUI::Hide() {
  const Ref<UiGroup> group = Get<UiGroup>();
  if (!group) return object()->SetActive(false);
  tween::Kill(group);
  group->SetInteractable(false);
  tween::Fade(group, 0.f, fadeTime);
}

}  // namespace qz
