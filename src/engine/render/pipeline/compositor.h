#pragma once

#include "engine/render/gl/target.h"

namespace engine {

/// Draws all cameras and the overlay, and answers the screen's buffer. Needs GL; does not wait for it.
const gl::Target& ComposeFrame();

}  // namespace engine
