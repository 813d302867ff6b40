/*
 * Writes the seconds left into the countdown's text and plays the sound that belongs to them.
 */
#include "game/match/prematch/match_start_countdown.h"

#include <string_view>

#include "engine/core/strings.h"
#include "engine/text/text.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"

namespace qz {

std::string MatchStartsIn(std::string text, int seconds) {
  return ReplaceFirst(std::move(text), "{second}", std::to_string(seconds));
}

// Meant for one call per second, as each call from 3 down to 0 plays its sound again. `text` must
// still hold the placeholder, so pass the template and not the label's last text.
void ShowMatchStartSecond(engine::Text& label, const std::string& text, int seconds) {
  if (seconds >= 1 && seconds <= 3) PlaySound(QZSFX::UICountdown);
  if (seconds == 0) PlaySound(QZSFX::UIStartFight);
  label.SetText(MatchStartsIn(text, seconds));
}

}  // namespace qz
