#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Sprite;
}

namespace qz {

/// What is known of a country. Content writes just the flag.
struct CountryInfo {
  Ref<Sprite> nationalFlag;

  ENGINE_RECORD(CountryInfo);
};

/// A two-letter country code with its country.
using CountryEntry = std::pair<std::string, CountryInfo>;

}  // namespace qz
