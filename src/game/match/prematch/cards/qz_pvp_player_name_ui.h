#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace qz {

class PersonalInfo;

/// A contestant's name card: avatar, flag and name.
class QZPvPPlayerNameUI : public Component {
 public:
  void SetPersonalInfo(std::shared_ptr<PersonalInfo> info) {
    personalInfo = std::move(info);
    UpdateView();
  }
  const std::shared_ptr<PersonalInfo>& GetPersonalInfo() const { return personalInfo; }
  /// Without an identity only the flag hides.
  void UpdateView();

 private:
  ENGINE_TYPE(QZPvPPlayerNameUI, Component);

  Ref<engine::Image> avatar;
  Ref<engine::Image> flagIcon;
  Ref<engine::Text> nameLabel;
  std::shared_ptr<PersonalInfo> personalInfo;
};

}  // namespace qz
