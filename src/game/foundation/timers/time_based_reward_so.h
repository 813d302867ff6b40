#pragma once

#include "game/foundation/variables/ppref_variables.h"

namespace qz {

/// A reward that falls due a fixed time after it was last claimed, by the device's local clock. Its value is the tick
/// count of that claim, as text.
class TimeBasedRewardSO : public PPrefStringVariable {
 public:
  /// Unless content says otherwise, the first reward is due at once.
  TimeBasedRewardSO() { m_InitialValue = "0"; }

  /// The period, in seconds.
  virtual int CoolDownInterval() const { return coolDownInterval; }
  virtual void SetCoolDownInterval(int seconds) { coolDownInterval = seconds; }
  /// The stored text.
  std::string lastRewardTime() const { return value(); }
  virtual DateTime LastRewardTime() const;
  void SetLastRewardTime(DateTime time) { SetValue(std::to_string(time.ticks())); }
  virtual DateTime Now() const { return DateTime::Now(); }

  /// More than a period has passed. A clock that was set back has to catch up first.
  virtual bool canGetReward() const;
  /// Negative once the reward is due.
  TimeSpan RemainingSpan() const;
  /// "01h05m09s"; whole days are dropped.
  virtual std::string remainingTime() const;
  /// "05:09"; hours are dropped.
  virtual std::string remainingTimeInMinute() const;
  /// Writes `remainingTime` to the log.
  void RemainingTime() const;

  /// Records a claim now.
  virtual void GetReward();
  /// Claims all whole periods that have passed and answers how many; the period in progress stays elapsed.
  virtual int GetRewardByAmount();
  /// Makes a reward due at once.
  virtual void ResetTime();

 private:
  ENGINE_TYPE(TimeBasedRewardSO, PPrefStringVariable);
  double ElapsedSeconds() const;

  int coolDownInterval = 0;
  /// The last claim as last read, kept while nothing in the store has changed since: timers are asked each frame.
  struct Read {
    uint64_t revision = 0;
    std::string key, initial;
    DateTime time;
    bool made = false;
  };
  mutable Read read_;
};

/// A reward that falls due once the calendar day of its last claim is over, so that it comes once a day even to a
/// player who claims it in the last second before midnight.
class DayBasedRewardSO : public TimeBasedRewardSO {
 public:
  int CoolDownInterval() const override { return coolDownIntervalPPref->value(); }
  void SetCoolDownInterval(int seconds) override { coolDownIntervalPPref->SetValue(seconds); }
  /// The period becomes the seconds left until midnight, rounded up.
  void GetReward() override;

 private:
  ENGINE_TYPE(DayBasedRewardSO, TimeBasedRewardSO);

  Ref<PPrefIntVariable> coolDownIntervalPPref;
};

}  // namespace qz
