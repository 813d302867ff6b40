/*
 * Compiles two shader sources into a linked program and sets its uniforms. The constructor
 * attaches, links and detaches in turn, and throws if a compile or the link fails; `program_` is
 * already built by then, so its destructor still deletes the program. Each uniform is set through
 * `Location`, which asks the driver once for a name and remembers the answer.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/run_state.h"

namespace engine::gl {
namespace {

struct Compilations {
  int count = 0;
};

GLuint AttachShader(GLuint program, GLenum stage, std::string_view name, std::string_view source) {
  const std::string text = fmt::format("#version 300 es\nprecision highp float;\n#line 1\n{}", source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // Once the program lets it go.

  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return shader;
  char message[2048] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  throw std::runtime_error(
      fmt::format("{} shader '{}': {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", name, message));
}

}  // namespace

Program::Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : program_(Handle::Kind::Program) {
  const GLuint vertex = AttachShader(program_.id(), GL_VERTEX_SHADER, name, vertexSource);
  const GLuint fragment = AttachShader(program_.id(), GL_FRAGMENT_SHADER, name, fragmentSource);
  glLinkProgram(program_.id());
  // Counted before the link is checked, so a program that fails to link counts too, while one
  // whose shader fails to compile does not.
  ++PerRun<Compilations>().count;
  // A linked program needs its shaders no more, and the driver holds each one's compiled form until it is let go.
  glDetachShader(program_.id(), vertex);
  glDetachShader(program_.id(), fragment);

  GLint linked = 0;
  glGetProgramiv(program_.id(), GL_LINK_STATUS, &linked);
  if (linked) return;
  char message[2048] = "";
  glGetProgramInfoLog(program_.id(), sizeof message, nullptr, message);
  throw std::runtime_error(fmt::format("shader '{}': {}", name, message));
}

int Program::CompiledCount() { return PerRun<Compilations>().count; }

void Program::Use() const { glUseProgram(program_.id()); }

int Program::Location(const char* name) {
  // Compares pointers and not text, so `name` must live as long as the program. The same text at
  // another address gets an entry of its own. A missing uniform is kept as -1, which the glUniform
  // calls skip.
  for (const auto& [known, location] : locations_) {
    if (known == name) return location;
  }
  return locations_.emplace_back(name, glGetUniformLocation(program_.id(), name)).second;
}

void Program::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void Program::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void Program::Set(const char* name, Vec2 value) { glUniform2fv(Location(name), 1, &value.x); }
void Program::Set(const char* name, Vec3 value) { glUniform3fv(Location(name), 1, &value.x); }
void Program::Set(const char* name, Vec4 value) { glUniform4fv(Location(name), 1, &value.x); }
void Program::Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x); }

void Program::Set(const char* name, std::span<const Vec4> values) {
  // An empty span has no first element to take the address of.
  if (!values.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values[0].x);
}

}  // namespace engine::gl
