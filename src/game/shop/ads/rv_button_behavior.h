#pragma once

#include "game/economy/resource_location_provider.h"
#include "game/foundation/prelude.h"
#include "game/shop/ads_types.h"

namespace engine {
class Button;
}  // namespace engine

namespace qz {

/// What a paid-out video carries: nothing, so far.
struct RewardGrantedEventData {
  ENGINE_RECORD(RewardGrantedEventData);
};

/// The settings of every video button.
struct RVButtonBehaviorConfigs {
  static constexpr float RV_TICKET_CONVERSION_RATE = 1.f;  ///< Tickets spent in place of one video.
  static constexpr bool IS_CHECK_INTERNET = false;
  static constexpr bool IS_SHOW_DEFAULT_RV_NOT_AVAILABLE_NOTICE = false;
};

/// A button that pays for a reward with a video ticket, or else with a watched video. Its owner grants the reward when
/// `OnRewardGranted` is raised.
class RVButtonBehavior : public Component {
 public:
  virtual void HandleButtonClicked();
  /// Whatever the listeners pay for the video reaches the disk in one commit.
  void GrantReward();

  bool interactable() const;
  void SetInteractable(bool interactable);
  AdsLocation Location() const { return location; }
  void SetLocation(AdsLocation value) { location = value; }
  const std::vector<std::string>& Params() const { return parameters; }
  void SetParams(std::vector<std::string> value) { parameters = std::move(value); }
  const ResourceLocationProvider& TicketSinkLocationProvider() const { return ticketSinkLocationProvider; }
  void SetTicketSinkLocationProvider(ResourceLocationProvider value) { ticketSinkLocationProvider = std::move(value); }

  Event<> OnStartWatchAds;
  Event<RewardGrantedEventData> OnRewardGranted;
  Event<> OnFailedWatchAds;

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(RVButtonBehavior, Component);

  Ref<Button> button;
  AdsLocation location = AdsLocation::None;
  std::vector<std::string> parameters;
  ResourceLocationProvider ticketSinkLocationProvider;
};

}  // namespace qz
