#pragma once

#include <string_view>

namespace engine {

/// What was chosen when the build was configured; see cmake/settings.cmake.
struct BuildSettings {
  std::string_view productName;
  std::string_view version;
  std::string_view
      savePassword;  ///< Save files are encrypted with a key drawn from it; empty: plain text. Never log it.
  std::string_view geolocationUrl;  ///< Empty: the player's country is not looked up.
  bool developerMode;
};

extern const BuildSettings kBuildSettings;

}  // namespace engine
