/*
 * Decides when a timed reward is due from two facts: the last claim, kept as tick text in the
 * preferences, and a period in seconds. The due check, the count-down texts and the counted claim
 * all start from the seconds elapsed since that claim. Claiming only writes a new claim time. The
 * day-based variant also picks a new period at each claim.
 */
#include "game/foundation/timers/time_based_reward_so.h"

#include "engine/core/format.h"

namespace qz {

ENGINE_DESCRIBE(TimeBasedRewardSO) {
  FIELD(coolDownInterval).Note("Seconds; above zero.");
  ACTION(GetReward);
  ACTION(ResetTime);
}

DateTime TimeBasedRewardSO::LastRewardTime() const {
  // Taken before the text is read, so the cached time is never filed under a revision newer than
  // its text.
  const uint64_t revision = Preferences::Revision();
  std::string storedUnder = key();
  // The key and the initial value are compared too, because either can change without a write to
  // the store.
  if (read_.made && read_.revision == revision && read_.key == storedUnder && read_.initial == m_InitialValue) {
    return read_.time;
  }
  DateTime time;
  if (const auto stored = ParseStored(ParseTicks)) {
    time = *stored;
  } else if (const auto initial = ParseTicks(m_InitialValue)) {
    time = *initial;
  } else {
    throw DataError(fmt::format("The initial value of {} is no tick count", name()));
  }
  read_ = {revision, std::move(storedUnder), m_InitialValue, time, true};
  return time;
}

double TimeBasedRewardSO::ElapsedSeconds() const { return (Now() - LastRewardTime()).TotalSeconds(); }

// Strictly more: at exactly the full period the reward is not yet due, though the remaining time
// is already zero.
bool TimeBasedRewardSO::canGetReward() const { return ElapsedSeconds() > CoolDownInterval(); }

TimeSpan TimeBasedRewardSO::RemainingSpan() const {
  return TimeSpan::FromSeconds(CoolDownInterval() - ElapsedSeconds());
}

std::string TimeBasedRewardSO::remainingTime() const {
  const TimeSpan left = RemainingSpan();
  return FormatText("{0:00}h{1:00}m{2:00}s", left.Hours(), left.Minutes(), left.Seconds());
}

std::string TimeBasedRewardSO::remainingTimeInMinute() const {
  const TimeSpan left = RemainingSpan();
  return FormatText("{0:00}:{1:00}", left.Minutes(), left.Seconds());
}

void TimeBasedRewardSO::RemainingTime() const { Log(LogLevel::Info, remainingTime()); }

void TimeBasedRewardSO::GetReward() { SetLastRewardTime(Now()); }

int TimeBasedRewardSO::GetRewardByAmount() {
  const int period = CoolDownInterval();
  // A period of zero would make the remainder below not-a-number.
  if (period <= 0) throw std::logic_error(fmt::format("The period of {} is not above zero", name()));
  const double elapsed = ElapsedSeconds();
  // Keeps the unfinished part: with a period of 60 and 150 seconds elapsed, the claim is set 30
  // seconds back and 2 is returned. The elapsed time is read beforehand because this write changes
  // it.
  SetLastRewardTime(Now().AddSeconds(-std::fmod(elapsed, period)));
  return FloorToInt(static_cast<float>(elapsed / period));
}

void TimeBasedRewardSO::ResetTime() { SetLastRewardTime(DateTime::Min()); }

ENGINE_DESCRIBE(DayBasedRewardSO) { REQUIRED(coolDownIntervalPPref); }

// A period that ended at 23:59:59, or that dropped its fraction, would fall due before midnight, and a claim made then
// would get a period of 0 and fall due again at once: two ends of one day.
void DayBasedRewardSO::GetReward() {
  Base::GetReward();
  // Reads back the claim just stored, so the period counts from that same moment. A claim at
  // 23:59:58.4 leaves 1.6 seconds, which becomes 2.
  const DateTime claimed = LastRewardTime();
  SetCoolDownInterval(CeilToInt((claimed.Date().AddDays(1) - claimed).TotalSeconds()));
}

}  // namespace qz
