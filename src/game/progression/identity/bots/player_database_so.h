#pragma once

#include "game/foundation/saving/saved_data_so.h"
#include "game/foundation/variables/list_variable.h"
#include "game/progression/identity/bots/ai_bot_info.h"

namespace qz {

class AnonymousBotGeneratorSO;
class ItemManagerSO;
class LocalPlayerPersonalInfo;
class NationalFlagManagerSO;
class PlayerDatabaseSO;
class PPrefFloatVariable;
class PPrefStringVariable;

/// The stored point totals of the roster, one record for each name.
class PlayerDatabaseSavedDataSO;
struct PlayerDatabaseSaveData : SavedData {
  std::vector<std::shared_ptr<AIBotInfo::SaveData>> m_BotInfosSaveData;

  ENGINE_RECORD(PlayerDatabaseSaveData, SavedData);
};

class PlayerDatabaseSavedDataSO : public SavedDataSO<PlayerDatabaseSaveData> {
 public:
  using SaveData = PlayerDatabaseSaveData;
  /// Every roster bot's record, in roster order.
  SaveData defaultData() override;

 private:
  ENGINE_TYPE(PlayerDatabaseSavedDataSO, SavedDataSO<PlayerDatabaseSaveData>);
  Ref<PlayerDatabaseSO> m_PlayerDatabaseSO;
};

/// Everyone the player meets: the named bots of the roster, then the player. Bots keep their medals in the roster's
/// save file; one-off bots from the generator keep nothing.
class PlayerDatabaseSO : public ListVariable<std::shared_ptr<PersonalInfo>> {
 public:
  /// Made once. A player without a stored name gets a random one at that moment.
  std::shared_ptr<LocalPlayerPersonalInfo> localPlayerPersonalInfo();
  /// The roster in its order, then the player; made on the first read and the same list after.
  std::vector<std::shared_ptr<PersonalInfo>>& value() override;

  /// Three times in ten a roster bot, otherwise a one-off Medium bot, to which the test does not apply.
  std::shared_ptr<AIBotInfo> GetRandomBotInfo(const std::function<bool(const AIBotInfo&)>& accepts = {});
  std::shared_ptr<AIBotInfo> GetRandomBotInfo(DifficultyType difficulty);
  /// A roster bot that the test accepts, or the last one drawn when none is found in time.
  std::shared_ptr<AIBotInfo> GetRandomBotInfoOnTopRank(const std::function<bool(const AIBotInfo&)>& accepts = {});
  std::shared_ptr<AIBotInfo> GetRandomAnonymousBotInfo(DifficultyType difficulty);
  /// Exact and case-sensitive; empty when no roster bot has it.
  std::shared_ptr<AIBotInfo> GetBotByName(const std::string& name) const;
  bool IsAnonymousBot(const std::shared_ptr<AIBotInfo>& bot) const;
  /// "PLAYER#" with two capital letters and four digits.
  static std::string GenerateRandomName();

  Ref<PPrefStringVariable> playerNameVariable() const { return m_PlayerNameVariable; }
  Ref<ItemManagerSO> avatarManagerSO() const { return m_AvatarManagerSO; }
  Ref<ItemManagerSO> frameManagerSO() const { return m_FrameManagerSO; }
  Ref<NationalFlagManagerSO> nationalFlagManagerSO() const { return m_NationalFlagManagerSO; }
  const std::vector<std::shared_ptr<AIBotInfo>>& botInfos() const { return m_BotInfos; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Gives each roster bot its stored record, adding one for a name the file does not have yet.
  virtual void OnDataLoaded();

 private:
  ENGINE_TYPE(PlayerDatabaseSO, ListVariable<std::shared_ptr<PersonalInfo>>);

  Ref<PPrefStringVariable> m_PlayerNameVariable;
  Ref<PPrefFloatVariable> m_PlayerNumOfPointsVariable;
  Ref<ItemManagerSO> m_AvatarManagerSO;
  Ref<ItemManagerSO> m_FrameManagerSO;
  Ref<NationalFlagManagerSO> m_NationalFlagManagerSO;
  Ref<PlayerDatabaseSavedDataSO> m_SavedDataSO;
  Ref<AnonymousBotGeneratorSO> m_AnonymousBotGeneratorSO;
  std::vector<std::shared_ptr<AIBotInfo>> m_BotInfos;
  std::shared_ptr<LocalPlayerPersonalInfo> m_LocalPlayerPersonalInfo;
};

}  // namespace qz
