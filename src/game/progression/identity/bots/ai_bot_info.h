#pragma once

#include "game/ai/difficulty_type.h"
#include "game/progression/identity/country/country_info.h"
#include "game/progression/identity/personal_info.h"

namespace qz {

/// The identity of a computer contestant: one of the roster, a boss, or one made up for a single match.
class AIBotInfo final : public PersonalInfo {
 public:
  /// The bot's live point total. The roster's save file shares it with the bot.
  struct SaveData {
    std::string userId;
    float totalNumOfPoints = 0;

    ENGINE_RECORD(SaveData);
  };

  AIBotInfo() = default;
  AIBotInfo(std::string name, Ref<Sprite> avatar, const CountryEntry& country, float totalNumOfPoints,
            DifficultyType difficultyType);

  bool isLocal() const override { return false; }
  std::string name() const override { return m_Name; }
  Ref<Sprite> avatar() const override { return m_Avatar; }
  Ref<Sprite> avatarFrame() const override { return nullptr; }
  std::string countryCode() const override { return m_CountryCode; }
  Ref<Sprite> nationalFlag() const override { return m_CountryFlag; }
  float GetTotalNumOfPoints() const override { return GetSaveData()->totalNumOfPoints; }
  void SetTotalNumOfPoints(float amount) override { GetSaveData()->totalNumOfPoints = amount; }
  DifficultyType difficultyType() const { return m_DifficultyType; }

  void InjectSaveData(std::shared_ptr<SaveData> record) { m_SaveData = std::move(record); }
  /// A bot written without a flag shows that of its country.
  void AfterRead() override;
  /// Until a record is injected, one seeded from the authored points.
  const std::shared_ptr<SaveData>& GetSaveData() const;

 private:
  ENGINE_TYPE(AIBotInfo, PersonalInfo);

  std::string m_Name;
  Ref<Sprite> m_Avatar;
  std::string m_CountryCode;
  Ref<Sprite> m_CountryFlag;
  float m_TotalNumOfPoints = 0;
  DifficultyType m_DifficultyType = DifficultyType::Noob;
  mutable std::shared_ptr<SaveData> m_SaveData;
};

}  // namespace qz
