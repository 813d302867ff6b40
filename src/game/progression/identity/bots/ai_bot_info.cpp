/*
 * Fills in a bot's identity and, on first need, creates the record that holds its live points. The
 * authored m_TotalNumOfPoints only seeds that record, so later point changes leave the field as it
 * was.
 */
#include "game/progression/identity/bots/ai_bot_info.h"

#include "engine/render/texture/sprite.h"

namespace qz {

ENGINE_DESCRIBE(AIBotInfo::SaveData) {
  FIELD(userId);
  FIELD(totalNumOfPoints);
}

ENGINE_DESCRIBE(AIBotInfo) {
  REQUIRED(m_Name);
  FIELD(m_Avatar);
  FIELD(m_CountryCode);
  FIELD(m_CountryFlag);
  FIELD(m_TotalNumOfPoints);
  FIELD(m_DifficultyType);
}

AIBotInfo::AIBotInfo(std::string name, Ref<Sprite> avatar, const CountryEntry& country, float totalNumOfPoints,
                     DifficultyType difficultyType)
    : m_Name(std::move(name)),
      m_Avatar(avatar),
      m_CountryCode(country.first),
      m_CountryFlag(country.second.nationalFlag),
      m_TotalNumOfPoints(totalNumOfPoints),
      m_DifficultyType(difficultyType) {}

void AIBotInfo::AfterRead() {
  // A flag that was read is kept; the country code only fills a gap.
  if (!m_CountryFlag && !m_CountryCode.empty()) m_CountryFlag = Sprite::Flag(m_CountryCode);
}

const std::shared_ptr<AIBotInfo::SaveData>& AIBotInfo::GetSaveData() const {
  // A record injected later replaces this one, and points set on it in the meantime go with it.
  if (!m_SaveData) m_SaveData = std::make_shared<SaveData>(SaveData{userId(), m_TotalNumOfPoints});
  return m_SaveData;
}

}  // namespace qz
