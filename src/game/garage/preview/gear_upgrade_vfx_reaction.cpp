/*
 * Listens for part-upgrade events and spawns a short-lived particle burst on the robot found in
 * the loaded scenes. The tab button supplies the slot to look for, the chassis asset confirms that
 * slot exists, and the live chassis supplies the mount's position. Each lookup that fails leaves
 * the burst at the chassis object instead. The button and the robot are looked up on first need
 * and then kept for later events.
 */
#include "game/garage/preview/gear_upgrade_vfx_reaction.h"

#include "engine/effects/particle_effect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/garage/tabs/gear_tab_button.h"
#include "game/garage/tabs/gear_tab_selection.h"
#include "game/items/item_variables.h"
#include "game/items/items_events.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(GearUpgradeVFXReaction) {
  REQUIRED(m_UpgradeParticlePrefab);
  FIELD(m_CurrentChassisInUse);
}

bool GearUpgradeVFXReaction::IsWheel(QZPartSlot slot) { return GetPartTypeOfPartSlot(slot) == QZPartType::Wheels; }

void GearUpgradeVFXReaction::OnCreate() {
  GameEventHandler::AddActionEvent(PartManagementEventCode::OnPartUpgraded, this,
                                   &GearUpgradeVFXReaction::OnPartUpgraded);
}

void GearUpgradeVFXReaction::OnDestroy() {
  GameEventHandler::RemoveActionEvent(PartManagementEventCode::OnPartUpgraded, this);
}

void GearUpgradeVFXReaction::OnPartUpgraded(const EventParams& params) {
  if (params.empty()) return;
  if (!_caheGearTabButton) {
    if (const auto tabs = ObjectFindCache<GearTabSelection>::Get()) _caheGearTabButton = tabs->SelectedGearTabButton();
  }
  if (!_cacheQzRobot) _cacheQzRobot = FindInScenes<QZRobot>();
  // The upgraded part is the event's parameter at index 1; without it, a robot or a built chassis,
  // no burst is spawned.
  const auto part = params.Find<QZPartSO>(1);
  if (!part || !_cacheQzRobot || !_cacheQzRobot->ChassisInstance()) return;
  const Ref<QZChassis> robotChassis = _cacheQzRobot->ChassisInstance();
  Ref<SceneObject> at = robotChassis->object();
  const auto chassis = m_CurrentChassisInUse ? m_CurrentChassisInUse->value().As<QZChassisSO>() : nullptr;
  if (chassis && _caheGearTabButton && part->PartType() != QZPartType::Body) {
    const QZPartSlot tabSlot = _caheGearTabButton->PartSlot();
    for (const BotPartSlot& slot : chassis->slots) {
      if (slot.PartSlotType != tabSlot) continue;
      const QZChassis::PartContainer* container = robotChassis->FindContainer(slot.PartSlotType);
      // Leaving the loop here keeps the chassis object as the burst's place.
      if (!container || container->Containers.empty()) break;
      at = container->Containers.front();
      // For wheels, the first mount whose name contains FL or BL replaces the front one; if no
      // name matches, the front one stays.
      if (IsWheel(slot.PartSlotType)) {
        for (const Ref<SceneObject>& mount : container->Containers) {
          if (mount &&
              (mount->name().find("FL") != std::string::npos || mount->name().find("BL") != std::string::npos)) {
            at = mount;
            break;
          }
        }
      }
      break;
    }
  }
  const Ref<SceneObject> burst = Instantiate(m_UpgradeParticlePrefab, at->Position(), Quat(1, 0, 0, 0));
  if (const auto effect = burst->Get<ParticleEffect>()) effect->Play();
  // The burst is a fresh instance for each upgrade, so it is removed after one second to keep them
  // from piling up.
  Destroy(burst, 1.f);
}

}  // namespace qz
