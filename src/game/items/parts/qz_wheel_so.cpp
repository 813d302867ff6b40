#include "game/items/parts/qz_wheel_so.h"

namespace qz {

ENGINE_DESCRIBE(QZWheelSO) { FIELD(speed); }

}  // namespace qz
