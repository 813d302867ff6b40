#include "game/economy/currency_so.h"

#include "engine/render/texture/sprite.h"
#include "game/economy/economy_events.h"
#include "game/foundation/events/game_event_handler.h"

namespace qz {

ENGINE_DESCRIBE(CurrencySO) {
  FIELD(icon);
  FIELD(emittedIcon);
  FIELD(currencyType);
  FIELD(spriteAssetID);
}

bool CurrencySO::Spend(float amount, ResourceLocation location, const std::string& itemId, bool logEvent) {
  if (!IsAffordable(amount)) return false;
  SetValue(value() - amount);
  if (logEvent) GameEventHandler::Invoke(EconomyEventCode::ConsumeResource, currencyType, amount, location, itemId);
  return true;
}

void CurrencySO::Acquire(float amount, ResourceLocation location, const std::string& itemId, bool logEvent) {
  SetValue(value() + amount);
  if (logEvent) GameEventHandler::Invoke(EconomyEventCode::AcquireResource, currencyType, amount, location, itemId);
}

void CurrencySO::SetHiddenValue(float amount) {
  hiddenValue = amount;
  OnHiddenValueChange.Raise();
}

ENGINE_DESCRIBE(CurrencyDictionarySO) {}

}  // namespace qz
