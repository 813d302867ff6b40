#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace qz {

/// Shows one object of a list at a time.
class GameObjectSwitcher : public Component {
 public:
  /// An index outside the list hides them all.
  void ChangeObject(int goIndex);

 private:
  ENGINE_TYPE(GameObjectSwitcher, Component);

  std::vector<Ref<SceneObject>> gameObjects;
};

/// Shows one sprite of a list in an image.
class SpriteSwitcher : public Component {
 public:
  /// The index is held within the list; an empty list changes nothing.
  void ChangeSprite(int spriteIndex);
  Ref<Image> ImageTarget() const { return imageTarget; }

 private:
  ENGINE_TYPE(SpriteSwitcher, Component);

  Ref<Image> imageTarget;
  std::vector<Ref<Sprite>> sprites;
};

}  // namespace qz
