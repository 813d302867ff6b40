#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace qz {

class QZRobotStatsSO;

/// The card of the chassis the player fights with: its picture and name.
class QZPvPPlayerInfoUI : public Component {
 public:
  static constexpr const char* Placeholder = "{value}";

  void UpdateView();
  const std::string& formBlueprintText();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(QZPvPPlayerInfoUI, Component);

  Ref<QZRobotStatsSO> m_RobotStatsOfMine;
  Ref<Image> m_ThumbnailImage;
  Ref<Text> m_NameText;
  Ref<Text> m_FormText;
  std::string m_FormBlueprintText;
};

}  // namespace qz
