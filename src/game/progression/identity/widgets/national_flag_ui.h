/*
 * Declares the widget that ties one image to the player's country code, subscribed from OnCreate
 * to OnDestroy.
 */
#pragma once

#include "game/foundation/prelude.h"
#include "game/foundation/variables/variable.h"

namespace engine {
class Image;
}

namespace qz {

class NationalFlagManagerSO;

/// The player's flag, following the stored country.
class NationalFlagUI : public Component {
 private:
  ENGINE_TYPE(NationalFlagUI, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void OnCountryChanged(ValueDataChanged<std::string> change);
  void Show();

  // Supplies both the code to follow and the flag that goes with it.
  Ref<NationalFlagManagerSO> m_NationalFlagManagerSO;
  Ref<Image> m_NationalFlagImage;
};

}  // namespace qz
