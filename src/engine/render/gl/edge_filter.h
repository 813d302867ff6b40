#pragma once

#include "engine/render/gl/handle.h"

namespace engine::gl {

/// Smooths the stairs along the edges of a picture, into the bound target of the same size, by blending each pixel
/// along the edge that its neighbours' brightness shows. A software driver does this for about a quarter of what
/// four samples a pixel cost. Keeps the state that it changes. Needs GL.
void FilterEdges(const Handle& picture);

/// Draws a picture as it is into the bound target of the same size, into each of its samples. Keeps the state.
void CopyPicture(const Handle& picture);

}  // namespace engine::gl
