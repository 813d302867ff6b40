#pragma once

#include "game/economy/display/currency_ui.h"
#include "game/foundation/ranges/range_progress_so.h"

namespace engine {
class TermParameters;
}  // namespace engine

namespace qz {

class TimeBasedRewardSO;

/// The event-ticket counter: the balance over the cap, and while a ticket is on its way, the time left until it comes.
class QZEventTicketCurrencyUI : public CurrencyUI {
 public:
  /// Empty when a ticket is due; otherwise the time left in the format that fits it.
  std::string GetRemainTime() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateText(float amount) override;

 private:
  ENGINE_TYPE(QZEventTicketCurrencyUI, CurrencyUI);
  Routine CR_Update();

  std::string _timeFormatHours;          ///< {0} whole hours counted over all days, {1} minutes.
  std::string _timeFormatLessThan1Hour;  ///< {0} minutes, {1} seconds.
  std::string _timeFormatLessThan1Min;   ///< {0} seconds.
  Ref<SceneObject> _timerTextGO;
  Ref<TermParameters> _timeParamManager;
  std::string _timeParamName;
  Ref<TimeBasedRewardSO> _timeBasedRewardSO;
  float _updateTimeStep = 0.25f;
  Ref<RangePPrefFloatProgressSO> _eventTicketCountProgressVariable;
  RoutineHandle _updateRun;
};

/// Shows the event-ticket counter when the shop is opened, once the player has held enough medals, and hides it when
/// any other tab is chosen.
class EventTicketActivator : public Component {
 public:
  void OnClickOnAnyButton();
  void OnClickButtonShop();

 private:
  ENGINE_TYPE(EventTicketActivator, Component);
  void OnCreate() override;
  void OnDestroy() override;

  Ref<SceneObject> eventTicketUI;
  Ref<IntVariable> m_RequiredNumOfMedalsToUnlockVariable;
  Ref<FloatVariable> m_HighestAchievedMedalsVariable;
};

}  // namespace qz
