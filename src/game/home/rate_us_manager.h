#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class EventParams;
class HighestAchievedPPrefFloatTracker;
class PPrefBoolVariable;
class PPrefFloatVariable;

/// When the player may first be asked to rate the game.
class RateUsConfigSO : public Asset {
 public:
  float FirstShowTrophyThreshold() const { return RU_Firstshow_Trophy; }
  float FirstShowTimeThreshold() const { return RU_Firstshow_PlayTime; }

 private:
  ENGINE_TYPE(RateUsConfigSO, Asset);

  float RU_Firstshow_Trophy = 100;
  float RU_Firstshow_PlayTime = 600;
};

/// Asks once per install for a rating, after a won match, once the player has played long enough and held enough
/// medals. Play time counts, across runs, only until it is enough.
class RateUsManager : public Component {
 public:
  bool isEnoughTime() const;
  bool isEnoughTrophy() const;
  void OnShowGameOverUI(const EventParams& parameters);

 private:
  ENGINE_TYPE(RateUsManager, Component);
  void OnCreate() override;
  void OnDestroy() override;
  Routine CountPlayTime();

  Ref<RateUsConfigSO> rateUsConfigSO;
  Ref<HighestAchievedPPrefFloatTracker> highestTrophyAchieved;
  Ref<PPrefFloatVariable> timeCumulative;
  Ref<PPrefBoolVariable> firstTimeShow;
};

}  // namespace qz
