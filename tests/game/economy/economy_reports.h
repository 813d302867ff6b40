#pragma once

#include <string>
#include <vector>

#include "game/economy/currency_type.h"
#include "game/economy/economy_events.h"
#include "game/economy/resource_location.h"
#include "game/foundation/events/game_event_handler.h"

namespace qz {

/// Every economy event raised while it lives, as "+AMOUNT CURRENCY at LOCATION ITEM" ("-" for a spend).
class EconomyReports {
 public:
  EconomyReports() {
    GameEventHandler::OnInvoke().Add(&owner_, [this](EnumValue code, const EventParams& params) {
      const bool acquired = code == EconomyEventCode::AcquireResource;
      if (!acquired && code != EconomyEventCode::ConsumeResource) return;
      lines.push_back(fmt::format("{}{} {} at {} {}", acquired ? '+' : '-', params.GetNumber(1),
                                  EnumName(params.Get<CurrencyType>(0)), EnumName(params.Get<ResourceLocation>(2)),
                                  params.Get<std::string>(3)));
    });
  }

  std::vector<std::string> lines;

 private:
  Object owner_;
};

}  // namespace qz
