/*
 * Keeps a test match set-up, tells whether it applies and scores the player's side of it.
 * OnChangePlayerScriptBot copies the scripted bot into the stored variables, and GetPlayerScore
 * reads those variables, not the bot. An edit to the bot therefore reaches the score through that
 * copy.
 */
#include "game/cheats/test_match_making_so.h"

#include "game/ai/qz_ai_profile.h"
#include "game/framework/boot/game_data_so.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/stats/robot_stats_calculator.h"

namespace qz {

ENGINE_DESCRIBE(TestMatchMakingSO) {
  FIELD(isTest);
  FIELD(isFakeStats);
  FIELD(playerChassisSO);
  FIELD(playerFrontSO);
  FIELD(playerUpperSO_1);
  FIELD(playerUpperSO_2);
  FIELD(playerWheelSO_1);
  FIELD(playerWheelSO_2);
  FIELD(playerScriptedBot);
  FIELD(enemyScriptedBot);
  FIELD(_AIProfile);
  FIELD(scoreMultiplier);
}

bool TestMatchMakingSO::IsTest() const {
  if (!isTest) return false;
  const Ref<GameDataSO> gameData = GameDataSO::Instance();
  // Without game data the answer is false, so the set-up stays off.
  return gameData && gameData->isDevMode();
}

float TestMatchMakingSO::GetPlayerScore() const {
  const Ref<QZChassisSO> chassis =
      playerChassisSO ? Box(playerChassisSO->value()).As<Ref<QZChassisSO>>() : Ref<QZChassisSO>();
  if (!chassis) return 0.f;
  // The chassis decides how many stored parts count. With one wheel slot and two stored wheels,
  // playerWheelSO_1 is scored and playerWheelSO_2 is ignored.
  int wheels = 0, uppers = 0, fronts = 0;
  for (const BotPartSlot& slot : chassis->slots) {
    switch (slot.PartType()) {
      case QZPartType::Wheels:
        ++wheels;
        break;
      case QZPartType::Upper:
        ++uppers;
        break;
      case QZPartType::Front:
        ++fronts;
        break;
      default:
        break;
    }
  }
  std::vector<Ref<QZPartSO>> parts;
  const auto add = [&](const Ref<PPrefItemSOVariable>& variable, bool hasSlot) {
    // A missing variable or an empty value is skipped, so the score covers just the parts that are
    // there.
    if (!hasSlot || !variable) return;
    if (const Ref<ItemSO> item = variable->value()) parts.push_back(Box(item).As<Ref<QZPartSO>>());
  };
  add(playerWheelSO_1, wheels >= 1);
  add(playerWheelSO_2, wheels >= 2);
  add(playerUpperSO_1, uppers >= 1);
  add(playerUpperSO_2, uppers >= 2);
  add(playerFrontSO, fronts >= 1);
  return RobotStatsCalculator::CalCombinationStatsScore(false, chassis, parts);
}

void TestMatchMakingSO::OnChangePlayerScriptBot() {
  const auto store = [](const Ref<PPrefItemSOVariable>& variable, const Ref<ItemSO>& item) {
    // The item is passed on even when it is empty, so that a part taken out of the bot is not
    // skipped here.
    if (variable) variable->SetValue(item);
  };
  store(playerChassisSO, playerScriptedBot.chassisSO);
  store(playerFrontSO, playerScriptedBot.front);
  store(playerUpperSO_1, playerScriptedBot.upper_1);
  store(playerUpperSO_2, playerScriptedBot.upper_2);
  store(playerWheelSO_1, playerScriptedBot.wheel_1);
  store(playerWheelSO_2, playerScriptedBot.wheel_2);
}

}  // namespace qz
