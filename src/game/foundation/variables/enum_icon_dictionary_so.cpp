/*
 * Registers the icon dictionary type, whose behaviour comes from its base templates.
 */
#include "game/foundation/variables/enum_icon_dictionary_so.h"

namespace qz {

ENGINE_DESCRIBE(EnumIconDictionarySO) {}

}  // namespace qz
