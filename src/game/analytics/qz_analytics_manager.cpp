#include "game/analytics/qz_analytics_manager.h"

namespace qz {

ENGINE_DESCRIBE(QZAnalyticsManager) { FIELD(services); }

void QZAnalyticsManager::ForEachEnabled(const std::function<void(AnalyticsService&)>& each) const {
  // By index, as a service may change the list while it is handed an event.
  for (size_t i = 0; i < services.size(); ++i) {
    const Ref<AnalyticsService> service = services[i];
    if (service && service->EnableAnalyticsLogging) each(*service);
  }
}

}  // namespace qz
