#pragma once

namespace engine {

class ShapeFields;
struct Shape;

/// Reads a box, cylinder or other solid into `shape`. Answers false when the fields name none.
bool ReadSolid(ShapeFields& fields, Shape& shape);

}  // namespace engine
