#pragma once

#include <string_view>

namespace qz {

/// Makes the developer's cheat panel once the first scene has loaded, in developer mode only. The panel stays for the
/// run.
class CheatMode {
 public:
  static constexpr std::string_view kTemplate = "Cheat";

  static void AutoInstantiate_Resources();
};

}  // namespace qz
