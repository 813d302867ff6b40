#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/math.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

/// A pair of GLSL ES 3.00 shaders. The version line and `precision highp float` are put before both.
class Program {
 public:
  /// Needs GL. Throws the compiler's message, with `name` and the line.
  Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);

  void Use() const;
  // For the program in use. `name` is a literal, found by its address. A uniform that it lacks is ignored.
  void Set(const char* name, int value);
  void Set(const char* name, float value);
  void Set(const char* name, Vec2 value);
  void Set(const char* name, Vec3 value);
  void Set(const char* name, Vec4 value);
  void Set(const char* name, Color value) { Set(name, value.ToVec4()); }
  void Set(const char* name, const Mat4& value);
  void Set(const char* name, std::span<const Vec4> values);

  /// How many were compiled in this run.
  static int CompiledCount();

 private:
  int Location(const char* name);

  Handle program_;
  std::vector<std::pair<const char*, int>> locations_;
};

}  // namespace engine::gl
