/*
 * Builds a scaled-down display robot from one chassis asset and takes it down again. BuildRobot
 * clears any earlier build, instantiates the chassis under this object, then adds a part for each
 * filled slot; RemoveRobot undoes this through the same chassis reference and part list.
 */
#include "game/garage/pilots/character_model_robot.h"

#include "game/items/modules/presentation_modules.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"

namespace qz {

ENGINE_DESCRIBE(CharacterModelRobot) { FIELD(m_QZCharacterChassisSO); }

void CharacterModelRobot::RemoveRobot() {
  if (const Ref<QZChassis> chassis = ChassisInstance()) Destroy(chassis->object());
  for (const Part& entry : BuiltParts()) {
    for (const Ref<QZPart>& part : entry.Parts) {
      if (part) Destroy(part->object());
    }
  }
  // Emptying the list and the chassis reference lets BuildRobot start afresh; it takes a set
  // chassis as the sign of an earlier build.
  BuiltParts().clear();
  SetChassisInstance(nullptr);
}

Ref<QZRobot> CharacterModelRobot::BuildRobot(bool) {
  if (!m_QZCharacterChassisSO) return nullptr;
  // The old robot goes before the new template is checked, so a failed build leaves no robot
  // standing.
  if (ChassisInstance()) RemoveRobot();
  const Ref<ModelTemplateItemModule> model = m_QZCharacterChassisSO->GetModule<ModelTemplateItemModule>();
  const Ref<SceneObject> chassisTemplate = model ? model->GetModelTemplateAsSceneObject() : nullptr;
  if (!chassisTemplate || !chassisTemplate->Get<QZChassis>()) {
    LogError("Chassis {} has no template with a chassis", m_QZCharacterChassisSO->GetDisplayName());
    return nullptr;
  }
  object()->SetLocalScale(Vec3(0.3f));
  const Ref<QZChassis> chassis = Instantiate(chassisTemplate, object())->Get<QZChassis>();
  chassis->object()->SetLayerWithChildren(object()->layer());
  if (const Ref<CarPhysics> car = chassis->CarPhysics()) {
    car->CarTopSpeedMultiplier = m_QZCharacterChassisSO->GetSpeed();
    car->SetIsPreview(isPreview);
  }
  chassis->SetPartSO(m_QZCharacterChassisSO);
  SetChassisInstance(chassis);
  BuiltParts().push_back({QZPartSlot::Body, {chassis}});
  for (const BotPartSlot& slot : m_QZCharacterChassisSO->slots) {
    // Slots with nothing fitted get no entry in the list.
    if (!slot.PartVariableSO || !slot.PartVariableSO->value()) continue;
    BuiltParts().push_back({slot.PartSlotType, {}});
    BuildPart(slot.PartSlotType);
  }
  return this;
}

}  // namespace qz
