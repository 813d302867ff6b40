#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Image;
}

namespace qz {

class ItemManagerSO;

/// The player's avatar in its frame, changing as soon as another one is put on.
class PlayerAvatarUI : public Component {
 public:
  /// [manager, item now in use]
  void OnAvatarInUseChanged(const EventParams& parameters);
  void OnFrameInUseChanged(const EventParams& parameters);

 private:
  ENGINE_TYPE(PlayerAvatarUI, Component);
  void OnStart() override;
  void OnDestroy() override;
  static void ShowItem(const EventParams& parameters, const Ref<Image>& image);

  Ref<Image> m_AvatarImage;
  Ref<Image> m_FrameImage;
  Ref<ItemManagerSO> m_AvatarManagerSO;
  Ref<ItemManagerSO> m_FrameManagerSO;
};

}  // namespace qz
