#pragma once

#include <memory>

#include "engine/platform/phone/ad_network.h"
#include "engine/platform/phone/browser.h"
#include "engine/platform/phone/network.h"
#include "engine/platform/phone/prompts.h"
#include "engine/platform/phone/remote_settings.h"

namespace engine {

/// What a phone gives the game: `Phone::Get().network->IsReachable()`. A run starts with stand-ins that touch nothing
/// outside the process; a host or a test replaces those it cares about.
struct Phone {
  static Phone& Get();

  /// The real network and browser, and prompts that a player can see.
  void UseDesktop();

  std::unique_ptr<Network> network = std::make_unique<SimulatedNetwork>();
  std::unique_ptr<Browser> browser = std::make_unique<Browser>();
  std::unique_ptr<Prompts> prompts = std::make_unique<Prompts>();
  std::unique_ptr<RemoteSettings> remoteSettings = std::make_unique<RemoteSettings>();
  std::unique_ptr<AdNetwork> ads = std::make_unique<AdNetwork>();
};

}  // namespace engine
