#pragma once

#include <string>

namespace engine {
class Text;
}

namespace qz {

/// The pre-match screens' text of the countdown to the fight, with the seconds left in place of "{second}".
std::string MatchStartsIn(std::string text, int seconds);

/// One second of that countdown on `label`: the last three tick, and nought sounds the start of the fight.
void ShowMatchStartSecond(engine::Text& label, const std::string& text, int seconds);

}  // namespace qz
