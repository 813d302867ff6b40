/*
 * Raises a stored tap count and reports it with the button's name; the count belongs to the name,
 * so emitters with equal names share one.
 */
#include "game/analytics/general/button_click_analytics_emitter.h"

#include "engine/storage/preferences.h"
#include "engine/ui/controls/button.h"
#include "game/analytics/families/game_moments.h"
#include "game/analytics/stored_counts.h"

namespace qz {

ENGINE_DESCRIBE(ButtonClickAnalyticsEmitter) { REQUIRED(buttonName); }

int ButtonClickAnalyticsEmitter::clickTimes() const { return ReadCount(Key()); }

void ButtonClickAnalyticsEmitter::SetClickTimes(int times) { Preferences::SetInt(Key(), times); }

void ButtonClickAnalyticsEmitter::OnStart() {
  if (const Ref<Button> button = Get<Button>()) button->onClick.Add(this, &ButtonClickAnalyticsEmitter::OnButtonClick);
}

void ButtonClickAnalyticsEmitter::OnDestroy() {
  // The button is looked up again because OnStart keeps no reference to it.
  if (const Ref<Button> button = Get<Button>())
    button->onClick.Remove(this, &ButtonClickAnalyticsEmitter::OnButtonClick);
}

void ButtonClickAnalyticsEmitter::OnButtonClick() {
  // Stored first, then read back for the report: a stored 4 goes out as 5.
  SetClickTimes(clickTimes() + 1);
  QZAnalyticsEvents::ClickButtonEvent::ClickButton(QZAnalyticsManager::Instance(), buttonName, clickTimes());
}

}  // namespace qz
