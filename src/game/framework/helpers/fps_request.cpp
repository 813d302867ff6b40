/*
 * Hands the cap to the engine once, on creation; later changes of `targetFPS` are not passed on.
 */
#include "game/framework/helpers/fps_request.h"

#include "engine/render/screen.h"

namespace qz {

ENGINE_DESCRIBE(FPSRequest) { FIELD(targetFPS); }

void FPSRequest::OnCreate() {
  Screen::SetFrameRateCap(targetFPS);
  Screen::SetVerticalSync(false);
}

}  // namespace qz
