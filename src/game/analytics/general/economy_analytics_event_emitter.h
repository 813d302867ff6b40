#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace qz {

enum class CurrencyType : int;
enum class ResourceLocation : int;

/// Reports every logged currency change as a resource event.
class EconomyAnalyticsEventEmitter : public Component {
 public:
  static constexpr const char* k_Standard = "Money";
  static constexpr const char* k_Premium = "Gem";

  void OnAcquireResource(const EventParams& parameters);
  void OnComsumeResource(const EventParams& parameters);
  /// "Money", "Gem", else the currency's own name.
  static std::string CurrencyTypeToResourceString(CurrencyType currency);

 private:
  ENGINE_TYPE(EconomyAnalyticsEventEmitter, Component);
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace qz
