#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace qz {

class CardItemModule;
class CurrentHighestArenaVariable;
class ItemSO;
class PPrefItemSOVariable;
class QZAnalyticsManager;
class QZPartManagerSO;

/// Reports what happens to the player's parts: unlocked, upgraded, and the levels that the owned cards would pay for;
/// after every opened pack and every upgrade it also names what upgrades would cost now.
class QZGachaItemAnalyticsEventEmitter : public Component {
 public:
  void OnGearUnlocked(const EventParams& parameters);
  void OnGearUpgraded(const EventParams& parameters);
  void OnPartCardChanged(const EventParams& parameters);
  void CardItemModule_OnNumOfCardsChanged(Ref<CardItemModule> module, int change);

  /// Parts unlocked that were not given at the start.
  int CalTotalNumOfUnlockedGears() const;
  int GetMissionIDCurrent() const;
  /// The coins of the next level of every unlocked part that can be upgraded now.
  static int AllItemAvailableUpgrade(const Ref<QZPartManagerSO>& manager);
  /// The next level's coins; -1 when it cannot be upgraded now; 0 for no part or no price.
  static int CurrentItemAvailableUpgrade(const Ref<ItemSO>& item);

 private:
  ENGINE_TYPE(QZGachaItemAnalyticsEventEmitter, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void Subscribe(bool listen);
  int Arena() const;
  Ref<QZAnalyticsManager> Manager() const;

  std::vector<Ref<QZPartManagerSO>> m_PartInventorySOs;
  Ref<PPrefItemSOVariable> chassisSO;
  Ref<PPrefItemSOVariable> frontSO;
  Ref<PPrefItemSOVariable> upper_1;
  Ref<PPrefItemSOVariable> upper_2;
  Ref<QZPartManagerSO> m_BodyManager;
  Ref<QZPartManagerSO> m_FrontManager;
  Ref<QZPartManagerSO> m_UpperManager;
  Ref<CurrentHighestArenaVariable> m_CurrentHighestArenaVariable;

  std::vector<Ref<CardItemModule>> listenedCards;
};

}  // namespace qz
