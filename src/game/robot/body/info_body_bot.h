#pragma once

#include "game/foundation/collections/serialized_dictionary.h"
#include "game/items/part_types.h"

namespace qz {

/// Where each part slot of a robot body holds its part.
class InfoBodyBot : public Component {
 public:
  const SerializedDictionary<QZPartSlot, Ref<SceneObject>>& InfoPart() const { return infoPart; }

 private:
  ENGINE_TYPE(InfoBodyBot, Component);

  SerializedDictionary<QZPartSlot, Ref<SceneObject>> infoPart;
};

}  // namespace qz
