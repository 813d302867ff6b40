#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/objects/event.h"
#include "game/analytics/analytics_parameters.h"

namespace qz {

/// The calls of the game-analytics library. This machine has no such library, so each call becomes a line of the
/// analytics record, addressed to the service that made it.
class GameAnalyticsLibrary {
 public:
  enum class ProgressionStatus { Undefined, Start, Complete, Fail };
  enum class FlowType { Source, Sink };
  enum class AdAction { Show, RewardReceived };
  enum class AdType { Interstitial, RewardedVideo };

  explicit GameAnalyticsLibrary(std::string_view service) : service_(service) {}

  void Initialize() const;
  void Progression(ProgressionStatus status, std::string_view progression01,
                   std::optional<std::string_view> progression02 = {},
                   std::optional<std::string_view> progression03 = {}, std::optional<int> score = {}) const;
  void Design(std::string_view eventId, std::optional<float> value = {}) const;
  void Resource(FlowType flowType, std::string_view currency, float amount, std::string_view itemType,
                std::string_view itemId) const;
  void Ad(AdAction adAction, AdType adType, std::string_view adSdkName, std::string_view adPlacement) const;
  void Business(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId,
                std::string_view cartType) const;

 private:
  std::string service_;
};

/// The analytics calls of the publisher's kit, recorded the same way.
class PublisherLibrary {
 public:
  explicit PublisherLibrary(std::string_view service) : service_(service) {}

  /// The kit's notice that the tracking prompt may (true) or may not be shown. No kit is here to give it.
  static engine::Event<bool>& TrackingNotice();

  void Initialize() const;
  /// Shows the prompt that asks the player to allow tracking.
  void RequestTracking() const;
  /// A named event; `parameters` may be none.
  void LogEvent(std::string_view eventName, const AnalyticsParameters* parameters, bool timed, bool sdkInternal) const;
  void MissionStarted(int missionID, const AnalyticsParameters& parameters) const;
  void MissionComplete(const AnalyticsParameters& parameters) const;
  void MissionFailed(const AnalyticsParameters& parameters) const;
  void MiniLevelStarted(int miniLevel, const AnalyticsParameters& parameters) const;
  void MiniLevelCompleted() const;
  void MiniLevelFailed() const;

 private:
  std::string service_;
};

}  // namespace qz
