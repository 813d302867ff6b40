/*
 * Gives nine value types a concrete, named form of the `VariableReference` template. The classes
 * add nothing but their `ENGINE_TYPE` line, so all behaviour comes from the template and a change
 * there reaches every one of them.
 */
#pragma once

#include <string>

#include "game/foundation/variables/variable.h"

namespace engine {
// A declaration is enough here because `std::shared_ptr` can name an incomplete type. Code that
// creates a curve or reads through the pointer needs the full definition.
class Curve;
}

namespace qz {

// Variables without an authored value. Each only fixes the type.

class BoolVariableReference : public VariableReference<bool> {
  ENGINE_TYPE(BoolVariableReference, VariableReference<bool>);
};

class IntVariableReference : public VariableReference<int> {
  ENGINE_TYPE(IntVariableReference, VariableReference<int>);
};

class FloatVariableReference : public VariableReference<float> {
  ENGINE_TYPE(FloatVariableReference, VariableReference<float>);
};

class StringVariableReference : public VariableReference<std::string> {
  ENGINE_TYPE(StringVariableReference, VariableReference<std::string>);
};

class Vector3VariableReference : public VariableReference<Vec3> {
  ENGINE_TYPE(Vector3VariableReference, VariableReference<Vec3>);
};

class ColorVariableReference : public VariableReference<Color> {
  ENGINE_TYPE(ColorVariableReference, VariableReference<Color>);
};

class GameObjectVariableReference : public VariableReference<Ref<SceneObject>> {
  ENGINE_TYPE(GameObjectVariableReference, VariableReference<Ref<SceneObject>>);
};

class ScriptableObjectVariableReference : public VariableReference<Ref<Asset>> {
  ENGINE_TYPE(ScriptableObjectVariableReference, VariableReference<Ref<Asset>>);
};

// The value is a shared pointer, so copies of it point at one curve, and a change made through one
// copy shows in the others.
class AnimationCurveVariableReference : public VariableReference<std::shared_ptr<Curve>> {
  ENGINE_TYPE(AnimationCurveVariableReference, VariableReference<std::shared_ptr<Curve>>);
};

}  // namespace qz
