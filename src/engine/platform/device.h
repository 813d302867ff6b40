#pragma once

#include <string>

namespace engine {

/// What the device says of itself. Either text may hold anything, separators of paths included.
struct Device {
  /// The name its owner gave it; "Unknown" when it has none.
  static std::string Name();
  /// The maker's name for the machine; "Unknown" when it tells none.
  static std::string Model();
};

}  // namespace engine
