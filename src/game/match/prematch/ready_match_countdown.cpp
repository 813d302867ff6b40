/*
 * Runs the three-word countdown that opens a level. StartCountdownLevel starts one routine for the
 * words, which starts a second beside it to time the fight sound event, both on the same clock.
 * When the words are over the label is switched off, then the callback runs and the level start
 * event goes out, unless the tutorial flag isFTUE holds both back.
 */
#include "game/match/prematch/ready_match_countdown.h"

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/match_events.h"

namespace qz {

ENGINE_DESCRIBE(ReadyMatchCountdown) {
  REQUIRED(readyLabel);
  FIELD(readyString);
  FIELD(setString);
  FIELD(fightString);
  FIELD(turnOffSFX);
  FIELD(isFTUE);
}

namespace {
// Three words of 2/3 s make 2 s, the same as kFightSoundSeconds, so the fight sound event falls at
// about the end of the last word. Change both together.
constexpr float kWordSeconds = 2.f / 3.f;
constexpr float kFightSoundSeconds = 2.f;
}  // namespace

// Starts by itself on game time, with the level start event and without a callback.
void ReadyMatchCountdown::OnStart() { StartCountdownLevel(false, true); }

void ReadyMatchCountdown::StartCountdownLevel(bool isIgnoreTimeScale, bool raiseEventLevelStart,
                                              std::function<void()> callback) {
  readyLabel->SetEnabled(true);
  Start(CR_CountdownLevel(isIgnoreTimeScale, raiseEventLevelStart, std::move(callback)));
}

std::string ReadyMatchCountdown::GetString(int textIndex) {
  switch (textIndex) {
    case 3:
      return readyString.Translate();
    case 2:
      // Asking for the second word has this side effect on each call, so GetString is no plain
      // lookup.
      GameEventHandler::Invoke(QZPvPEventCode::OnSwitchFromReadyCamToFightCam);
      return setString.Translate();
    case 1:
      return fightString.Translate();
    default:
      return {};
  }
}

Routine ReadyMatchCountdown::CR_CountdownLevel(bool isIgnoreTimeScale, bool raiseEventLevelStart,
                                               std::function<void()> callback) {
  if (!turnOffSFX) {
    PlaySound(QZSFX::UIReadySetFight);
  }
  // Not awaited, so it runs beside the words. It also runs when turnOffSFX is set, which mutes
  // only the sound above.
  Start(CR_CountdownToFightSound(isIgnoreTimeScale));
  for (int index = 3; index >= 1; --index) {
    const auto label = readyLabel->object();
    // Back to half size before each word, so that it pops up anew; the 0.5 s tween ends before the
    // word's 2/3 s do.
    label->SetLocalScale(Vec3(0.5f));
    readyLabel->SetText(GetString(index));
    tween::Scale(label, 1.f, 0.5f).Ease(Ease::OutBack).Unscaled(isIgnoreTimeScale);
    co_await (isIgnoreTimeScale ? RealSeconds(kWordSeconds) : Seconds(kWordSeconds));
  }
  readyLabel->SetEnabled(false);
  // Neither the callback nor the level start event follows in this case, even if the caller asked
  // for them.
  if (isFTUE) co_return;
  if (callback) callback();
  if (raiseEventLevelStart) GameEventHandler::Invoke(QZLevelEventCode::OnLevelStart);
}

Routine ReadyMatchCountdown::CR_CountdownToFightSound(bool isIgnoreTimeScale) {
  co_await (isIgnoreTimeScale ? RealSeconds(kFightSoundSeconds) : Seconds(kFightSoundSeconds));
  GameEventHandler::Invoke(QZPvPEventCode::OnCountToFightSFX);
}

}  // namespace qz
