#pragma once

#include <optional>

#include "game/foundation/prelude.h"

namespace engine {
class Button;
class TextField;
}  // namespace engine

namespace qz {

class DayBasedRewardSO;
class HotOffersManagerSO;
class PiggyBankManagerSO;
class PPrefBoolVariable;
class PPrefIntVariable;
class QZLinkRewardManagerSO;
class TimeBasedRewardSO;
class WinStreakManagerSO;

/// A whole number of seconds as a developer types it, or none.
std::optional<int> ParseCheatSeconds(std::string_view text);

/// Ends the league's division at its next check.
class CheatLeagueEndDivisionNow : public Component {
 public:
  void EndNow();

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CheatLeagueEndDivisionNow, Component);

  Ref<engine::Button> _button;
  Ref<DayBasedRewardSO> _timeLeftUntilEndDivision;
};

/// A field of seconds: the next free box comes that long after the typing.
class CheatResetTimeFreeBox : public Component {
 public:
  void OnTextChanged(const std::string& text);

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CheatResetTimeFreeBox, Component);

  Ref<engine::TextField> m_InputField;  ///< Its own object's, unless set.
  Ref<TimeBasedRewardSO> m_timeBasedRewardSO;
};

/// A field of seconds for the starter pack: it counts as due by matches and wins, unbought, on offer for that long
/// from the typing, and appears again after that long.
class CheatResetTimeStarterPack : public Component {
 public:
  void OnTextChanged(const std::string& text);

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CheatResetTimeStarterPack, Component);

  Ref<engine::TextField> m_InputField;  ///< Its own object's, unless set.
  Ref<PPrefIntVariable> m_PPrefWin;
  Ref<PPrefIntVariable> m_PPrefMatch;
  Ref<TimeBasedRewardSO> m_timeBasedRewardSO;
  Ref<TimeBasedRewardSO> m_timeAprear;
  Ref<PPrefBoolVariable> m_PPrefStarterPackBuy;
};

/// Ends the hot offers' period now.
class CheatResetHotOffers : public Component {
 public:
  void ResetNow();

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CheatResetHotOffers, Component);

  Ref<engine::Button> Button;
  Ref<HotOffersManagerSO> m_HotOffersManagerSO;
};

/// Ends the link rewards' period now.
class CheatResetLinkRewards : public Component {
 public:
  void ResetNow();

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CheatResetLinkRewards, Component);

  Ref<engine::Button> Button;
  Ref<QZLinkRewardManagerSO> m_LinkRewardManagerSO;
};

/// Two buttons of the win streak: one ends its period now, the other adds a win to the streak.
class CheatWinStreakButton : public Component {
 public:
  void ResetNow();
  void AddWin();

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CheatWinStreakButton, Component);

  Ref<engine::Button> Button;
  Ref<engine::Button> Button_2;
  Ref<WinStreakManagerSO> m_WinStreakManagerSO;
  Ref<PPrefIntVariable> WinStreak;
};

/// Drops 50 gems into the piggy bank, never beyond full.
class CheatPiggyBank : public Component {
 public:
  void AddGems();

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CheatPiggyBank, Component);

  Ref<engine::Button> m_Button;
  Ref<PiggyBankManagerSO> m_PiggyBankManagerSO;
};

}  // namespace qz
