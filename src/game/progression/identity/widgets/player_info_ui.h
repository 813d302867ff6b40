#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace qz {

class PlayerInfoVariable;

/// The base of a widget that shows one contestant: name, avatar and flag.
class PlayerInfoUI : public Component {
 public:
  virtual void ShowInfo();

 protected:
  Ref<Text> m_PlayerName;
  Ref<Image> m_AvatarImage;
  Ref<Image> m_NationalFlagImage;
  Ref<PlayerInfoVariable> m_InfoVariableOfMine;

 private:
  ENGINE_TYPE(PlayerInfoUI, Component);
};

}  // namespace qz
