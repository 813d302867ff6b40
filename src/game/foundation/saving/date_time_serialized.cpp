/*
 * Describes the saved date as one field, its tick count.
 */
#include "game/foundation/saving/date_time_serialized.h"

namespace qz {

ENGINE_DESCRIBE(DateTimeSerialized) { FIELD(dateTimeTicks); }

}  // namespace qz
