#pragma once

#include "game/progression/identity/personal_info.h"

namespace qz {

class ItemManagerSO;
class NationalFlagManagerSO;
class PPrefFloatVariable;
class PPrefStringVariable;

/// The player's own identity. It copies nothing: every read goes to the stored values, so a rename or a new avatar
/// shows everywhere at once.
class LocalPlayerPersonalInfo final : public PersonalInfo {
 public:
  LocalPlayerPersonalInfo(Ref<PPrefStringVariable> playerNameVariable,
                          Ref<PPrefFloatVariable> playerNumOfPointsVariable, Ref<ItemManagerSO> avatarManagerSO,
                          Ref<ItemManagerSO> frameManagerSO, Ref<NationalFlagManagerSO> nationalFlagManagerSO);

  bool isLocal() const override { return true; }
  std::string name() const override;
  Ref<Sprite> avatar() const override;
  Ref<Sprite> avatarFrame() const override;
  std::string countryCode() const override;
  Ref<Sprite> nationalFlag() const override;
  float GetTotalNumOfPoints() const override;
  void SetTotalNumOfPoints(float amount) override;

 private:
  ENGINE_TYPE(LocalPlayerPersonalInfo, PersonalInfo);

  Ref<PPrefStringVariable> m_PlayerNameVariable;
  Ref<PPrefFloatVariable> m_PlayerNumOfPointsVariable;
  Ref<ItemManagerSO> m_AvatarManagerSO;
  Ref<ItemManagerSO> m_FrameManagerSO;
  Ref<NationalFlagManagerSO> m_NationalFlagManagerSO;
};

}  // namespace qz
