#include "game/framework/sound/sound_library_so.h"

namespace qz {

ENGINE_DESCRIBE(SoundLibrarySO) { FIELD(Library); }

}  // namespace qz
