#pragma once

#include "game/match/revive/revive_data_so.h"

namespace qz {

class ReviveUI;

/// Brings destroyed robots back: answers whether a revive is still possible, finds a safe spot and hands the rebuild
/// to the strategy on its own object. In a boss fight the player's wrecked robot is offered a revive on `ReviveUI`:
/// the fight stands still while the offer is open.
class ReviveSystem : public Component {
 public:
  bool isAbleToRevive() const { return m_ReviveDataSO && m_ReviveDataSO->isAbleToRevive(); }
  Ref<ReviveDataSO> dataSO() const { return m_ReviveDataSO; }
  std::pair<Vec3, Quat> FindValidPointToRevive(Ref<QZRobot> playerRobot, Ref<QZRobot> bossRobot);
  void ReviveLocalPlayer(std::function<void()> callback);
  /// Halts the match clock and the fight, and opens the offer a moment later; without a revive left, answers no at
  /// once.
  void ShowReviveUI(std::function<void(bool)> callback);
  /// The offer's answer, once for each death: passes it on, tells the dying robot, closes the offer, and on yes spends
  /// a revive and revives the player, who may drive again once it is back. The match clock runs again after it.
  void MakeDecision(bool isRevive);
  /// Whether an offer waits for its answer.
  bool IsOffering() const { return static_cast<bool>(decisionCallback); }
  /// Where the robot stands, whatever the revive data says.
  void ReviveBot(Ref<QZRobot> robot, std::function<void()> callback);
  Ref<QZRobot> PlayerRobot();
  Ref<QZRobot> EnemyRobot();

  /// True: the robot is revived.
  Event<bool> onReviveDecisionMade;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(ReviveSystem, Component);
  bool TryFindValidPointBySurroundingPoints(Vec3 centerPoint, Quat rotation, Vec3& validPoint);
  std::vector<Vec3> GenerateSurroundingPoints(Vec3 centerPoint, Quat rotation, int count, float radius);
  bool IsValidPoint(Vec3 point, Quat rotation);
  Vec3 SnapToGround(Vec3 point);
  void Revive(Ref<QZRobot> robot, Vec3 position, Quat rotation, std::function<void()> callback);
  Routine AwaitDecision();
  void ResumeMatchClock();

  std::function<void(bool)> decisionCallback;

  Ref<ReviveDataSO> m_ReviveDataSO;
  Ref<ReviveUI> m_ReviveUI;  ///< Without it an offer waits for `MakeDecision` from elsewhere.
  Ref<QZRobot> m_PlayerRobot;
  Ref<QZRobot> m_EnemyRobot;
};

}  // namespace qz
