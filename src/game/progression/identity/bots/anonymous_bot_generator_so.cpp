/*
 * Makes up a throwaway bot by drawing each trait separately at random. Names, countries and
 * item-based pictures come through the player database, while loose sprites listed here widen the
 * choice of pictures. The bot gets no frame: RandomAvatarFrame is a separate draw.
 */
#include "game/progression/identity/bots/anonymous_bot_generator_so.h"

#include "engine/render/texture/sprite.h"
#include "game/foundation/helpers/random_helper.h"
#include "game/items/item_manager_so.h"
#include "game/progression/identity/bots/player_database_so.h"
#include "game/progression/identity/country/national_flag_manager_so.h"

namespace qz {

ENGINE_DESCRIBE(AnonymousBotGeneratorSO) {
  REQUIRED(m_PlayerDatabaseSO);
  FIELD(m_Avatars);
  FIELD(m_AvatarFrames);
}

CountryEntry AnonymousBotGeneratorSO::RandomCountryInfo() const {
  return m_PlayerDatabaseSO->nationalFlagManagerSO()->GetRandomCountryInfo();
}

Ref<Sprite> AnonymousBotGeneratorSO::RandomAvatarOrFrame(const std::vector<Ref<Sprite>>& sprites,
                                                         Ref<ItemManagerSO> itemManager) const {
  const int spriteCount = static_cast<int>(sprites.size());
  const int itemCount = itemManager ? itemManager->itemCount() : 0;
  // Nothing to choose from gives no picture, and the range below is never empty.
  if (spriteCount + itemCount == 0) return nullptr;
  // One index spans both lists: with 3 sprites and 5 items it runs from 0 to 7, and 4 means the
  // item at position 1.
  const int index = RandomHelper::RandomRange(0, spriteCount + itemCount);
  if (index < spriteCount) return sprites[static_cast<size_t>(index)];
  const Ref<ItemSO> item = itemManager->items()[static_cast<size_t>(index - spriteCount)];
  return item ? item->GetThumbnailImage() : nullptr;
}

Ref<Sprite> AnonymousBotGeneratorSO::RandomAvatar() const {
  return RandomAvatarOrFrame(m_Avatars, m_PlayerDatabaseSO->avatarManagerSO());
}

Ref<Sprite> AnonymousBotGeneratorSO::RandomAvatarFrame() const {
  return RandomAvatarOrFrame(m_AvatarFrames, m_PlayerDatabaseSO->frameManagerSO());
}

float AnonymousBotGeneratorSO::RandomNumOfMedals() const {
  // The upper bound is exclusive, so 101 lets 100 come up.
  return static_cast<float>(RandomHelper::RandomRange(0, 101));
}

std::shared_ptr<AIBotInfo> AnonymousBotGeneratorSO::GetRandomBotInfo(DifficultyType difficulty) const {
  // Separate statements fix the order of the random draws; as arguments of one call, their order
  // would be unspecified.
  std::string name = PlayerDatabaseSO::GenerateRandomName();
  const Ref<Sprite> avatar = RandomAvatar();
  const CountryEntry country = RandomCountryInfo();
  const float points = RandomNumOfMedals();
  return std::make_shared<AIBotInfo>(std::move(name), avatar, country, points, difficulty);
}

}  // namespace qz
