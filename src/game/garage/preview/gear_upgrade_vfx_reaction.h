#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"
#include "game/items/part_types.h"

namespace qz {

class GearTabButton;
class ItemSOVariable;
class QZRobot;

/// Plays a burst on the build screen's robot where a part was just upgraded: at the first mount of the browsed tab's
/// family, or at the chassis for a body.
class GearUpgradeVFXReaction : public Component {
 public:
  static bool IsWheel(QZPartSlot slot);
  void OnPartUpgraded(const EventParams& params);

 private:
  ENGINE_TYPE(GearUpgradeVFXReaction, Component);
  void OnCreate() override;
  void OnDestroy() override;

  Ref<SceneObject> m_UpgradeParticlePrefab;
  Ref<ItemSOVariable> m_CurrentChassisInUse;
  Ref<GearTabButton> _caheGearTabButton;
  Ref<QZRobot> _cacheQzRobot;
};

}  // namespace qz
