#pragma once

#include <functional>

#include "game/analytics/level_analytics.h"
#include "game/foundation/singleton.h"

namespace qz {

/// Hands each event of the game's analytics families to its services, in list order. A service that is switched off,
/// or does not implement the family's `ILogger`, receives nothing. Nothing is caught: a failing service ends the
/// delivery of that event, and the failure reaches the caller.
class QZAnalyticsManager : public Singleton<QZAnalyticsManager> {
 public:
  /// `castFunc` gives the service as a `T`, or null when it is none; `callback` then receives it.
  template <class T>
  void LogEvent(const std::function<T*(AnalyticsService&)>& castFunc, const std::function<void(T&)>& callback) const {
    ForEachEnabled([&](AnalyticsService& service) {
      if (T* view = castFunc(service); view && callback) callback(*view);
    });
  }
  /// The same, viewing each service as a `T` by its type.
  template <class T>
  void LogEvent(const std::function<void(T&)>& callback) const {
    LogEvent<T>([](AnalyticsService& service) { return dynamic_cast<T*>(&service); }, callback);
  }

  std::vector<Ref<AnalyticsService>> services;  ///< In the order of delivery.

 private:
  ENGINE_TYPE(QZAnalyticsManager, Singleton<QZAnalyticsManager>);
  void ForEachEnabled(const std::function<void(AnalyticsService&)>& each) const;
};

namespace QZAnalyticsEvents {

/// Delivers one call of a family's `ILogger` method: what every operation of the families does.
template <class Logger, class... Params, class... Args>
void Deliver(const Ref<QZAnalyticsManager>& manager, void (Logger::*method)(Params...), const Args&... arguments) {
  manager->LogEvent<Logger>([&](Logger& logger) { (logger.*method)(arguments...); });
}

}  // namespace QZAnalyticsEvents

}  // namespace qz
