#pragma once

#include "engine/render/model/shape.h"

namespace engine {

class ShapeFields;

/// Reads where a shape stands: scaled, turned and placed, then repeated, set around, mirrored and jittered.
void ReadCopies(ShapeFields& fields, Shape& shape);

}  // namespace engine
