#pragma once

#include "engine/core/date_time.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"

namespace qz {

/// Keeps the installation time, which several analytics events carry. The first one created on a device stores it.
class DateTimeUtils : public Component {
 public:
  /// Valid once a `DateTimeUtils` was created in this run; until then the earliest date.
  static DateTime appInstalledTime();
  /// Whole days from the installation to now; a clock set back gives a count at or below 0.
  static int DaysSinceInstalled();

 private:
  ENGINE_TYPE(DateTimeUtils, Component);
  void OnCreate() override;

  Ref<PPrefDatetimeVariable> pprefAppInstalledTime;
};

/// The names of the tutorial steps that tutorial-step events carry.
struct FTUEType {
  static constexpr const char* FightButton = "FightButton";
  static constexpr const char* Control = "Control";
  static constexpr const char* Reverse = "Reverse";
  static constexpr const char* OpenBox1 = "Open box1";
  static constexpr const char* OpenBox = "Open Box";
  static constexpr const char* Equip_1 = "Equip1";
  static constexpr const char* Power = "Power";
  static constexpr const char* Upgrade = "Upgrade";
  static constexpr const char* SelectSingleMode = "SelectSingleMode";
  static constexpr const char* PvP = "PlaySingle";
  static constexpr const char* OpenBox2 = "Open box2";
  static constexpr const char* BuildTab = "BuildTab";
  static constexpr const char* Equip_2 = "Equip2";
  static constexpr const char* SelectBossMode = "SelectBossMode";
  static constexpr const char* EnterBossUI = "EnterBossUI";
  static constexpr const char* PlayBossFight = "PlayBossFight";
  static constexpr const char* SkinUI = "SkinUI";
  static constexpr const char* SelectBattleMode = "SelectBattleMode";
  static constexpr const char* PlayBattle = "PlayBattle";
  static constexpr const char* PreludeSeason = "PreludeSeason";
  static constexpr const char* League = "League";
  static constexpr const char* ActiveSkillEnter = "ActiveSkill_Enter";
  static constexpr const char* ActiveSkillClaim = "ActiveSkill_Claim";
  static constexpr const char* ActiveSkillEquip = "ActiveSkill_Equip";
  static constexpr const char* ActiveSkillIngame = "ActiveSkill_Ingame";
};

/// The state of a tutorial step.
struct FTUEProgressState {
  static constexpr int Start = 0;
  static constexpr int Completed = 1;
};

/// The status texts of design events.
struct DesignEventStatus {
  static constexpr const char* Start = "Start";
  static constexpr const char* Complete = "Complete";
  static constexpr const char* Skip = "Skip";
};

/// The status texts of progression events.
struct ProgressionEventStatus {
  static constexpr const char* Start = "Start";
  static constexpr const char* Complete = "Complete";
  static constexpr const char* Fail = "Fail";
};

/// The key of the error line that a failed analytics raise writes.
struct LogErrorKeyGA {
  static constexpr const char* Key = "LogErrorKey-Korvalo";
};

/// Raises an analytics code so that a failure never stops the caller: it is logged as the exception, then as the
/// error "<key>-<exception>". A code chosen at run time is checked when it is raised.
template <RuntimeCode Code, class... Args>
void RaiseAnalytics(const Code& code, const Args&... arguments) {
  try {
    GameEventHandler::Invoke(code, arguments...);
  } catch (const std::exception& exception) {
    LogException(exception);
    LogError("{}-{}", LogErrorKeyGA::Key, exception.what());
  }
}
/// A code named in the source is checked as it compiles.
template <class... Args>
void RaiseAnalytics(payload::StaticCode<payload::Raised<std::type_identity_t<Args>...>> code,
                    const Args&... arguments) {
  RaiseAnalytics(EnumValue(code), arguments...);
}

}  // namespace qz
