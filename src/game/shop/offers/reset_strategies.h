#pragma once

#include <functional>

#include "game/foundation/prelude.h"
#include "game/foundation/widgets/text/text_adapter.h"

namespace qz {

class DayBasedRewardSO;
class PPrefDatetimeVariable;

/// When a shop section renews its content. A section finds the strategy on its own object and listens to `onReset`;
/// it moves its own period on in its handler, since the strategy keeps raising while the period is over.
class IResetStrategy {
 public:
  virtual ~IResetStrategy() = default;
  virtual Event<>& onReset() = 0;
  /// Raises at once.
  virtual void ResetData() = 0;
};

/// Each strategy on the object, whatever period it keeps.
void ForEachResetStrategy(const SceneObject& object, const std::function<void(IResetStrategy&)>& visit);

/// Renews whenever a new arena opens, on screen or not.
class ResetEveryArena : public Component, public IResetStrategy {
 public:
  Event<>& onReset() override { return m_OnReset; }
  void ResetData() override { m_OnReset.Raise(); }

 private:
  ENGINE_TYPE(ResetEveryArena, Component);
  void OnCreate() override;
  void OnDestroy() override;

  Event<> m_OnReset;
};

/// Renews once the day of its timer's last claim is over, checked each real second while shown, and when the clock
/// was set back to another day; writes the time left under the section.
class ResetEveryDay : public Component, public IResetStrategy {
 public:
  Event<>& onReset() override { return m_OnReset; }
  void ResetData() override { m_OnReset.Raise(); }
  /// "5H 30M": the time left, its minutes rounded up.
  std::string CountdownText(bool withColour) const;

 private:
  ENGINE_TYPE(ResetEveryDay, Component);
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  Routine EverySecond();
  void Check();

  Event<> m_OnReset;
  Ref<DayBasedRewardSO> m_NextDayRewardSO;
  TextAdapter m_TimeLeftBeforeResetText;
  TextAdapter m_TimeLeftBeforeResetShadowText;
  RoutineHandle routine_;
};

/// Renews at a saved time each week, checked each real second while shown; writes the time left under the section.
class ResetEveryWeek : public Component, public IResetStrategy {
 public:
  Event<>& onReset() override { return m_OnReset; }
  void ResetData() override { m_OnReset.Raise(); }

 private:
  ENGINE_TYPE(ResetEveryWeek, Component);
  void OnEnable() override;
  void OnDisable() override;
  Routine EverySecond();
  void Check();

  Event<> m_OnReset;
  TextAdapter m_TimeLeftBeforeResetText;
  TextAdapter m_TimeLeftBeforeResetShadowText;
  Ref<PPrefDatetimeVariable> m_NextMondayTimeVar;
  RoutineHandle routine_;
};

}  // namespace qz
