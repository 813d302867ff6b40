#include "game/garage/preview/gear_slot_number_ui.h"

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"
#include "game/framework/motion/vorovi.h"

namespace qz {

ENGINE_DESCRIBE(GearSlotNumberUI) {
  FIELD(badgeAnimation);
  REQUIRED(objectNumberSlot);
  REQUIRED(valueSlot);
  ACTION(PlayAnimation);
}

void GearSlotNumberUI::PlayAnimation() {
  if (badgeAnimation) return badgeAnimation->Play();
  // The badge itself follows the robot; its number pulses.
  if (valueSlot) tween::PunchScale(valueSlot->object(), Vec3(0.3f), 0.8f, 4, 1.f).Loops(-1);
}

}  // namespace qz
