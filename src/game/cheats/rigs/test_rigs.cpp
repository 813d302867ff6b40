/*
 * Turns key presses, pointer input and a described action into visible effects for trying things
 * out by hand. One component raises the unpack event for its pack, one launches icons between two
 * rectangles, and one makes an object follow the pointer and shrink on a press. They share no
 * state and work through the references listed in their descriptions.
 */
#include "game/cheats/rigs/test_rigs.h"

#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/display/currency_icons_emitter.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/widgets/placement/lazy_transform.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/packs_events.h"

namespace qz {

ENGINE_DESCRIBE(TestOpenGachaPack) {
  REQUIRED(pack);
  ACTION(Open);
}

void TestOpenGachaPack::OnFrame() {
  if (Input::KeyPressed(Key::U)) Open();
}

void TestOpenGachaPack::Open() {
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, std::vector<Ref<GachaCard>>{},
                           std::vector<Ref<GachaPack>>{pack}, std::vector<Ref<GachaPack>>{});
}

ENGINE_DESCRIBE(TestCurrecyEmitter) {
  REQUIRED(currencyIconsEmitter);
  REQUIRED(source);
  REQUIRED(destination);
  ACTION(Play);
}

void TestCurrecyEmitter::Play() {
  currencyIconsEmitter
      ->CreateEmission(CurrencyType::Premium, source->WorldCenter(), destination->WorldCenter(), 50, 1.f, 0.5f, 200.f,
                       0.f)
      ->RadiateEmit();
}

ENGINE_DESCRIBE(VideoRecordingFingerController) {
  REQUIRED(lazyTransform);
  FIELD(mouseDownScale);
}

void VideoRecordingFingerController::OnFrame() {
  const Ref<SceneObject> finger = lazyTransform->object();
  const Ref<SceneObject> parent = finger->Parent();
  const Ref<UiRect> area = parent ? parent->Get<UiRect>() : nullptr;
  if (area) {
    // Local positions are relative to the parent, so the pointer is converted into the parent's
    // rectangle first. If that gives no point, the finger stays where it was.
    if (const std::optional<Vec2> local = area->ScreenToLocal(Input::PointerPosition())) {
      lazyTransform->SetLocalPosition(Vec3(*local, 0.f));
    }
  }
  if (Input::PointerPressed()) lazyTransform->SetLocalScale(Vec3(mouseDownScale));
  // Tested after the press, so a click that begins and ends within one frame leaves the scale at
  // 1.
  if (Input::PointerReleased()) lazyTransform->SetLocalScale(Vec3(1.f));
}

}  // namespace qz
