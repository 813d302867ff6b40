/*
 * Shows one arena picture and plays its highlight by setting the frame to a start state and
 * tweening it to its normal look.
 */
#include "game/match/prematch/search/arena_item.h"

#include "engine/render/texture/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"

namespace qz {

ENGINE_DESCRIBE(ArenaItem) {
  REQUIRED(_avatar);
  REQUIRED(_outLine);
}

namespace {
constexpr float kOutlineSeconds = 0.25f;
constexpr float kOutlineStartScale = 1.5f;
}  // namespace

void ArenaItem::SetUp(Ref<engine::Sprite> sprite) { _avatar->SetSprite(sprite); }

Ref<engine::Sprite> ArenaItem::GetAvatar() const { return _avatar->sprite(); }

void ArenaItem::ShowOutline() {
  _outLine->SetEnabled(true);
  // The tweens are given only their end values, so the start alpha here and the start scale below
  // must be set first.
  _outLine->SetColor(_outLine->color().WithAlpha(0.f));
  tween::Fade(_outLine, 1.f, kOutlineSeconds);
  _outLine->object()->SetLocalScale(Vec3(kOutlineStartScale));
  tween::Scale(_outLine->object(), 1.f, kOutlineSeconds);
}

}  // namespace qz
