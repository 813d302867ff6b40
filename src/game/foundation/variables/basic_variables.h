#pragma once

#include <string>

#include "game/foundation/variables/variable.h"

namespace qz {

// The variables that content can name. Each only fixes the type of the value.

class BoolVariable : public Variable<bool> {
  ENGINE_TYPE(BoolVariable, Variable<bool>);
};

class IntVariable : public Variable<int> {
  ENGINE_TYPE(IntVariable, Variable<int>);
};

class FloatVariable : public Variable<float> {
  ENGINE_TYPE(FloatVariable, Variable<float>);
};

class StringVariable : public Variable<std::string> {
  ENGINE_TYPE(StringVariable, Variable<std::string>);
};

class Vector3Variable : public Variable<Vec3> {
  ENGINE_TYPE(Vector3Variable, Variable<Vec3>);
};

}  // namespace qz
