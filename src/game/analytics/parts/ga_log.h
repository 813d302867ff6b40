#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class CardItemModule;
class PvPMatch;
class QZPartManagerSO;
class QZPartSO;
class ItemManagerSO;
class ItemSO;

/// Tells the shooter-mode analytics what happens to the player's parts: each upgrade level started (the cards for it
/// are owned) and completed, each part unlocked, and how many slots a match starts with empty. The start and the
/// completion of a level are told once per part and level, ever.
class GALog : public Component {
 public:
  void OnCheckDefaultPart();
  void OnInitCardOnChanged();
  void CardItemModule_OnNumOfCardsChanged(Ref<CardItemModule> module, int change);
  void OnPartUpgraded(Ref<ItemManagerSO> manager, Ref<ItemSO> part);
  void OnGearUnlocked(Ref<ItemManagerSO> manager, Ref<ItemSO> part);
  void OnMatchStarted(std::shared_ptr<PvPMatch> match);

  /// "{status}-LogCalcUpgrade{display name} - {level}"
  static std::string LevelKey(std::string_view status, const QZPartSO& part, int level);

 private:
  ENGINE_TYPE(GALog, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  /// Raises the level's upgrade code unless it was raised before for the part's name and level.
  void RaiseOnce(std::string_view status, Ref<QZPartSO> part, int level);
  std::vector<Ref<QZPartSO>> Parts() const;

  std::vector<Ref<QZPartManagerSO>> m_PartInventorySOs;
  std::vector<Ref<CardItemModule>> listenedCards;
};

}  // namespace qz
