#include "capture_service.h"

namespace qz {

ENGINE_DESCRIBE(CaptureService) {}

}  // namespace qz
