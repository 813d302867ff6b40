/*
 * Shows one entry of an authored list, chosen by index. Objects are switched on or off across the
 * whole list, while a sprite is placed in a single image.
 */
#include "game/foundation/widgets/looks/switchers.h"

#include "engine/render/texture/sprite.h"
#include "engine/ui/graphics/image.h"

namespace qz {

ENGINE_DESCRIBE(GameObjectSwitcher) {
  FIELD(gameObjects);
  ACTION(ChangeObject);
}

ENGINE_DESCRIBE(SpriteSwitcher) {
  REQUIRED(imageTarget);
  FIELD(sprites);
  ACTION(ChangeSprite);
}

void GameObjectSwitcher::ChangeObject(int goIndex) {
  for (int i = 0; i < static_cast<int>(gameObjects.size()); ++i) {
    // An empty slot is skipped but still counts as an index.
    if (gameObjects[i]) gameObjects[i]->SetActive(i == goIndex);
  }
}

void SpriteSwitcher::ChangeSprite(int spriteIndex) {
  if (sprites.empty()) return;
  // With three sprites, -1 picks the first and 7 the last. The empty check above keeps the upper
  // bound from falling to -1.
  imageTarget->SetSprite(sprites[Clamp(spriteIndex, 0, static_cast<int>(sprites.size()) - 1)]);
}

}  // namespace qz
