/*
 * Listens for the two economy events and repeats each as a ResourceEvent. The handlers unpack
 * values by position: 0 is the currency, 1 the amount, 2 the location and 3 the item id. Listening
 * lasts from OnCreate to OnDestroy, and no totals are kept.
 */
#include "game/analytics/general/economy_analytics_event_emitter.h"

#include "game/analytics/families/resource_ad_iap.h"
#include "game/economy/currency_type.h"
#include "game/economy/economy_events.h"
#include "game/economy/resource_location.h"
#include "game/foundation/events/game_event_handler.h"

namespace qz {

// The body is empty because the class has no data fields.
ENGINE_DESCRIBE(EconomyAnalyticsEventEmitter) {}

void EconomyAnalyticsEventEmitter::OnCreate() {
  GameEventHandler::AddActionEvent(EconomyEventCode::AcquireResource, this,
                                   &EconomyAnalyticsEventEmitter::OnAcquireResource);
  GameEventHandler::AddActionEvent(EconomyEventCode::ConsumeResource, this,
                                   &EconomyAnalyticsEventEmitter::OnComsumeResource);
}

// Mirrors OnCreate: each removal names the same code, object and method as its registration.
void EconomyAnalyticsEventEmitter::OnDestroy() {
  GameEventHandler::RemoveActionEvent(EconomyEventCode::AcquireResource, this,
                                      &EconomyAnalyticsEventEmitter::OnAcquireResource);
  GameEventHandler::RemoveActionEvent(EconomyEventCode::ConsumeResource, this,
                                      &EconomyAnalyticsEventEmitter::OnComsumeResource);
}

std::string EconomyAnalyticsEventEmitter::CurrencyTypeToResourceString(CurrencyType currency) {
  if (currency == CurrencyType::Standard) return k_Standard;
  if (currency == CurrencyType::Premium) return k_Premium;
  // A currency added later needs no branch here; it is reported under its enumerator's name.
  return EnumName(currency);
}

void EconomyAnalyticsEventEmitter::OnAcquireResource(const EventParams& parameters) {
  // An empty event is dropped without a report. Any other has to bring all four values, as they
  // are read without a further check.
  if (parameters.size() == 0) return;
  QZAnalyticsEvents::ResourceEvent::AcquireResource(
      QZAnalyticsManager::Instance(), EnumName(parameters.Get<ResourceLocation>(2)), parameters.Get<std::string>(3),
      CurrencyTypeToResourceString(parameters.Get<CurrencyType>(0)), parameters.Get<float>(1));
}

void EconomyAnalyticsEventEmitter::OnComsumeResource(const EventParams& parameters) {
  if (parameters.size() == 0) return;
  QZAnalyticsEvents::ResourceEvent::ConsumeResource(
      QZAnalyticsManager::Instance(), EnumName(parameters.Get<ResourceLocation>(2)), parameters.Get<std::string>(3),
      CurrencyTypeToResourceString(parameters.Get<CurrencyType>(0)), parameters.Get<float>(1));
}

}  // namespace qz
