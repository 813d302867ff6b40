/*
 * Ties the bots of the roster to their stored records and hands out opponents and the local
 * player's identity. Enabling subscribes OnDataLoaded to the save data, and once that has loaded,
 * the bots are matched to their records by userId. The list of people and the player's identity
 * are built at the first request and kept. Random picks choose between the roster and the
 * generator of one-off bots.
 */
#include "game/progression/identity/bots/player_database_so.h"

#include "engine/core/math/random.h"
#include "game/foundation/helpers/random_helper.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/items/item_manager_so.h"
#include "game/progression/identity/bots/anonymous_bot_generator_so.h"
#include "game/progression/identity/country/national_flag_manager_so.h"
#include "game/progression/identity/local_player_personal_info.h"

namespace qz {

ENGINE_DESCRIBE(PlayerDatabaseSaveData) { FIELD(m_BotInfosSaveData); }

ENGINE_DESCRIBE(PlayerDatabaseSavedDataSO) { REQUIRED(m_PlayerDatabaseSO); }

ENGINE_DESCRIBE(PlayerDatabaseSO) {
  REQUIRED(m_PlayerNameVariable);
  REQUIRED(m_PlayerNumOfPointsVariable);
  REQUIRED(m_AvatarManagerSO);
  // Not required: LocalPlayerPersonalInfo checks the frame manager for null before it reads the
  // frame in use.
  FIELD(m_FrameManagerSO);
  REQUIRED(m_NationalFlagManagerSO);
  REQUIRED(m_SavedDataSO);
  REQUIRED(m_AnonymousBotGeneratorSO);
  FIELD(m_BotInfos);
}

PlayerDatabaseSaveData PlayerDatabaseSavedDataSO::defaultData() {
  SaveData record;
  for (const auto& bot : m_PlayerDatabaseSO->botInfos()) record.m_BotInfosSaveData.push_back(bot->GetSaveData());
  return record;
}

void PlayerDatabaseSO::OnEnable() {
  Base::OnEnable();
  m_SavedDataSO->onDataLoaded.Add(this, &PlayerDatabaseSO::OnDataLoaded);
}

void PlayerDatabaseSO::OnDisable() {
  m_SavedDataSO->onDataLoaded.Remove(this, &PlayerDatabaseSO::OnDataLoaded);
  Base::OnDisable();
}

void PlayerDatabaseSO::OnDataLoaded() {
  // Held by reference, so that records appended below land in the save data itself.
  auto& stored = m_SavedDataSO->data().m_BotInfosSaveData;
  for (const auto& bot : m_BotInfos) {
    // Empty records in the stored list are passed over by the null test.
    const auto found =
        std::ranges::find_if(stored, [&](const auto& record) { return record && record->userId == bot->userId(); });
    std::shared_ptr<AIBotInfo::SaveData> record;
    if (found != stored.end()) {
      record = *found;
    } else {
      record = bot->GetSaveData();
      // Appended at once, so a second bot with the same userId finds this record and shares it.
      // The push may invalidate found, which is not read again after this point.
      stored.push_back(record);
    }
    bot->InjectSaveData(record);
  }
}

std::shared_ptr<LocalPlayerPersonalInfo> PlayerDatabaseSO::localPlayerPersonalInfo() {
  if (!m_LocalPlayerPersonalInfo) {
    if (!m_PlayerNameVariable->hasKey()) m_PlayerNameVariable->SetValue(GenerateRandomName());
    m_LocalPlayerPersonalInfo =
        std::make_shared<LocalPlayerPersonalInfo>(m_PlayerNameVariable, m_PlayerNumOfPointsVariable, m_AvatarManagerSO,
                                                  m_FrameManagerSO, m_NationalFlagManagerSO);
  }
  return m_LocalPlayerPersonalInfo;
}

std::vector<std::shared_ptr<PersonalInfo>>& PlayerDatabaseSO::value() {
  // Later changes to m_BotInfos do not reach a list that is already built, since it holds its own
  // copy of the pointers.
  if (!m_RuntimeValue) {
    std::vector<std::shared_ptr<PersonalInfo>> everyone(m_BotInfos.begin(), m_BotInfos.end());
    everyone.push_back(localPlayerPersonalInfo());
    m_RuntimeValue = std::move(everyone);
  }
  return *m_RuntimeValue;
}

std::shared_ptr<AIBotInfo> PlayerDatabaseSO::GetRandomBotInfo(const std::function<bool(const AIBotInfo&)>& accepts) {
  if (RandomHelper::RandomRange(0, 10) < 3) return GetRandomBotInfoOnTopRank(accepts);
  return GetRandomAnonymousBotInfo(DifficultyType::Medium);
}

std::shared_ptr<AIBotInfo> PlayerDatabaseSO::GetRandomBotInfo(DifficultyType difficulty) {
  // The difficulty becomes a test on roster bots, so it has no say when the draw goes to the
  // generator.
  return GetRandomBotInfo([difficulty](const AIBotInfo& bot) { return bot.difficultyType() == difficulty; });
}

std::shared_ptr<AIBotInfo> PlayerDatabaseSO::GetRandomBotInfoOnTopRank(
    const std::function<bool(const AIBotInfo&)>& accepts) {
  // An empty roster has no one to offer: a one-off bot stands in.
  if (m_BotInfos.empty()) return GetRandomAnonymousBotInfo(DifficultyType::Medium);
  // The upper bound is excluded: four bots give an index from 0 to 3. An empty test accepts
  // everyone.
  const int index = RandomHelper::RandomRange(0, static_cast<int>(m_BotInfos.size()), [&](int i) {
    return !accepts || accepts(*m_BotInfos[static_cast<size_t>(i)]);
  });
  return m_BotInfos[static_cast<size_t>(index)];
}

std::shared_ptr<AIBotInfo> PlayerDatabaseSO::GetRandomAnonymousBotInfo(DifficultyType difficulty) {
  return m_AnonymousBotGeneratorSO->GetRandomBotInfo(difficulty);
}

std::shared_ptr<AIBotInfo> PlayerDatabaseSO::GetBotByName(const std::string& name) const {
  // Compares userId, the key of the stored records, which PersonalInfo takes from the name by
  // default.
  const auto found = std::ranges::find_if(m_BotInfos, [&](const auto& bot) { return bot->userId() == name; });
  return found == m_BotInfos.end() ? nullptr : *found;
}

bool PlayerDatabaseSO::IsAnonymousBot(const std::shared_ptr<AIBotInfo>& bot) const {
  // Compares pointers, not names: a one-off bot that shares a roster bot's name still counts as
  // anonymous, and so does null.
  return !bot || std::ranges::find(m_BotInfos, bot) == m_BotInfos.end();
}

std::string PlayerDatabaseSO::GenerateRandomName() {
  // The x and Z characters are placeholders, and the prefix contains neither, so it survives the
  // loop. Draws of 2, 7, 4, 0, 9, 1 give PLAYER#CH4091.
  std::string name = "PLAYER#xxZZZZ";
  for (char& letter : name) {
    if (letter == 'Z')
      letter = static_cast<char>('0' + RandomHelper::RandomRange(0, 10));
    else if (letter == 'x')
      letter = static_cast<char>('A' + RandomHelper::RandomRange(0, 26));
  }
  return name;
}

}  // namespace qz
