#pragma once

#include "game/progression/identity/personal_info.h"

namespace qz {

/// Who fights, without a roster: a name, whether it is the player, and a fixed point total.
class TestPersonalInfo final : public PersonalInfo {
 public:
  TestPersonalInfo(std::string name, bool local, float points = 0.f)
      : name_(std::move(name)), local_(local), points_(points) {}
  bool isLocal() const override { return local_; }
  std::string name() const override { return name_; }
  Ref<Sprite> avatar() const override { return nullptr; }
  Ref<Sprite> avatarFrame() const override { return nullptr; }
  std::string countryCode() const override { return "US"; }
  Ref<Sprite> nationalFlag() const override { return nullptr; }
  float GetTotalNumOfPoints() const override { return points_; }
  void SetTotalNumOfPoints(float) override {}

 private:
  std::string name_;
  bool local_;
  float points_;
};

}  // namespace qz
