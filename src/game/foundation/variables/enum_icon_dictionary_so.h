#pragma once

#include "engine/render/texture/sprite.h"
#include "game/foundation/events/serialized_enum.h"
#include "game/foundation/variables/dictionary_variable.h"

namespace qz {

/// An icon for members of any enumerations: `icons->Get(QZPartType::Front)`, empty when none was authored.
class EnumIconDictionarySO : public DictionaryVariable<SerializedEnum<>, Ref<Sprite>> {
  ENGINE_TYPE(EnumIconDictionarySO, DictionaryVariable<SerializedEnum<>, Ref<Sprite>>);
};

}  // namespace qz
