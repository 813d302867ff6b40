#pragma once

#include <span>

#include "engine/render/gl/program.h"

namespace engine {

struct Lighting;
struct Shadows;
struct Surface;
struct View;

// These hand values to the programs of `Shaders`; the program must be in use.

void SetSceneUniforms(gl::Program& program, const View& view, const Lighting& lighting, const Shadows& shadows);
/// The colours and finishes of neighbouring slots, from `firstSlot` of the call's table on.
void SetSlotUniforms(gl::Program& program, std::span<const Surface> surfaces, int firstSlot);
/// Texture, pattern and blending: what a surface that is not plain needs besides.
void SetSurfaceUniforms(gl::Program& program, const Surface& surface);
void SetDissolveUniforms(gl::Program& program, const Surface& surface, const Bounds& localBounds);
void BindTextureOf(const Surface& surface);
/// Its texture is a pattern's mask, which mixes the pattern's colour into the surface's, rather than a picture.
bool PaintsMask(const Surface& surface);

}  // namespace engine
