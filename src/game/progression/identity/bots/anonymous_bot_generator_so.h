#pragma once

#include "game/progression/identity/bots/ai_bot_info.h"

namespace qz {

class ItemManagerSO;
class PlayerDatabaseSO;

/// Makes up a bot for one match: a random name, avatar, country and a few medals.
class AnonymousBotGeneratorSO : public Asset {
 public:
  CountryEntry RandomCountryInfo() const;
  /// Uniform over the sprites and the manager's items together.
  Ref<Sprite> RandomAvatarOrFrame(const std::vector<Ref<Sprite>>& sprites, Ref<ItemManagerSO> itemManager) const;
  Ref<Sprite> RandomAvatar() const;
  Ref<Sprite> RandomAvatarFrame() const;
  /// A whole number from 0 to 100.
  float RandomNumOfMedals() const;
  DifficultyType CreateBossTypes(DifficultyType difficulty) const { return difficulty; }
  std::shared_ptr<AIBotInfo> GetRandomBotInfo(DifficultyType difficulty) const;

 private:
  ENGINE_TYPE(AnonymousBotGeneratorSO, Asset);

  Ref<PlayerDatabaseSO> m_PlayerDatabaseSO;
  std::vector<Ref<Sprite>> m_Avatars;
  std::vector<Ref<Sprite>> m_AvatarFrames;
};

}  // namespace qz
