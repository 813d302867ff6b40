/*
 * Raises resets for shop content on a new arena, a new day or a new week. The arena strategy
 * passes on a game event, while the other two check once a second and rewrite their countdown
 * texts. They do not move their own deadline: a reset is raised at each check until a listener
 * claims the day's reward or sets the next Monday.
 */
#include "game/shop/offers/reset_strategies.h"

#include "engine/core/format.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/localization_helper.h"
#include "game/framework/localization_term.h"
#include "game/match/match_events.h"

namespace qz {

namespace {

std::string ResetIn() { return LocalizationHelper::TranslateTerm(LocalizationTerm::Text_LinkReward_ResetIn); }

void Write(TextAdapter& text, const std::string& value) { text.SetText(value); }

/// "1D 2H 5M 9S", leading parts that are zero left out, at most four parts.
std::string PartsOf(TimeSpan span) {
  // A span already past counts as zero and reads "0S".
  const int64_t total = std::max<int64_t>(0, static_cast<int64_t>(span.TotalSeconds()));
  const int64_t parts[] = {total / 86400, (total % 86400) / 3600, (total % 3600) / 60, total % 60};
  const char* units[] = {"{0}D ", "{0}H ", "{0}M ", "{0}S"};
  std::string text;
  bool started = false;
  for (int i = 0; i < 4; ++i) {
    // The seconds are kept even when zero, so the text is not empty. Zeros after the first part
    // shown stay too: 93909 seconds read "1D 2H 5M 9S" and 3609 read "1H 0M 9S".
    if (!started && parts[i] == 0 && i < 3) continue;
    started = true;
    text += FormatText(units[i], parts[i]);
  }
  return text;
}

}  // namespace

void ForEachResetStrategy(const SceneObject& object, const std::function<void(IResetStrategy&)>& visit) {
  for (const auto& strategy : object.GetAll<ResetEveryArena>()) visit(*strategy);
  for (const auto& strategy : object.GetAll<ResetEveryDay>()) visit(*strategy);
  for (const auto& strategy : object.GetAll<ResetEveryWeek>()) visit(*strategy);
}

ENGINE_DESCRIBE(ResetEveryArena) { ACTION(ResetData); }

// Listens from creation to destruction, so an arena unlocked while the component is disabled still
// raises the reset.
void ResetEveryArena::OnCreate() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnNewArenaUnlocked, this, [this] { m_OnReset.Raise(); });
}

void ResetEveryArena::OnDestroy() { GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnNewArenaUnlocked, this); }

ENGINE_DESCRIBE(ResetEveryDay) {
  REQUIRED(m_NextDayRewardSO);
  FIELD(m_TimeLeftBeforeResetText);
  FIELD(m_TimeLeftBeforeResetShadowText);
  ACTION(ResetData);
}

void ResetEveryDay::OnEnable() {
  // Stopping the old routine first keeps a single countdown running, however often the component
  // is enabled.
  routine_.Stop();
  routine_ = Start(EverySecond());
}

void ResetEveryDay::OnDisable() { routine_.Stop(); }

// Real seconds, so the countdown goes on while an ad holds the game.
Routine ResetEveryDay::EverySecond() {
  while (true) {
    Check();
    co_await RealSeconds(1.f);
  }
}

void ResetEveryDay::Check() {
  if (!object()->IsActive()) return;
  // Raised before the texts are written, so that they already show the new day's time when a
  // listener claims the reward.
  if (m_NextDayRewardSO->canGetReward()) m_OnReset.Raise();
  Write(m_TimeLeftBeforeResetText, CountdownText(true));
  // The shadow gets the same words without the colour tag, which would override its own colour.
  Write(m_TimeLeftBeforeResetShadowText, CountdownText(false));
}

void ResetEveryDay::OnFrame() {
  const DateTime last = m_NextDayRewardSO->LastRewardTime();
  const DateTime now = m_NextDayRewardSO->Now();
  // Catches a clock that was set back: a last reward on day 120 with today at day 118 raises the
  // reset. A last reward later on the same day does not.
  if (last > now && last.DayOfYear() != now.DayOfYear()) m_OnReset.Raise();
}

std::string ResetEveryDay::CountdownText(bool withColour) const {
  // Minutes round up, and a full hour of them carries over: just under five hours reads 5H 0M, never 4H 60M.
  const double hours = m_NextDayRewardSO->RemainingSpan().TotalHours();
  auto whole = static_cast<int>(std::floor(hours));
  // With 4.51 hours left, whole is 4 and 30.6 minutes round up to 31, giving 4H 31M.
  auto minutes = static_cast<int>(std::ceil((hours - whole) * 60.0));
  if (minutes >= 60) {
    whole += minutes / 60;
    minutes %= 60;
  }
  return FormatText(withColour ? "{0} <color=#FFFFFF>{1}H {2}M</color>" : "{0} {1}H {2}M", ResetIn(), whole, minutes);
}

ENGINE_DESCRIBE(ResetEveryWeek) {
  FIELD(m_TimeLeftBeforeResetText);
  FIELD(m_TimeLeftBeforeResetShadowText);
  REQUIRED(m_NextMondayTimeVar);
  ACTION(ResetData);
}

void ResetEveryWeek::OnEnable() {
  routine_.Stop();
  routine_ = Start(EverySecond());
}

void ResetEveryWeek::OnDisable() { routine_.Stop(); }

Routine ResetEveryWeek::EverySecond() {
  while (true) {
    Check();
    co_await RealSeconds(1.f);
  }
}

void ResetEveryWeek::Check() {
  if (!object()->IsActive()) return;
  const DateTime next = m_NextMondayTimeVar->value();
  if (DateTime::Now() >= next) m_OnReset.Raise();
  // The variable is read again, not taken from next, because a listener to the reset may just have
  // moved it to the following week.
  const std::string left = PartsOf(m_NextMondayTimeVar->value() - DateTime::Now());
  Write(m_TimeLeftBeforeResetText, ResetIn() + " <color=#FFFFFF>" + left + "</color>");
  Write(m_TimeLeftBeforeResetShadowText, ResetIn() + " " + left);
}

}  // namespace qz
