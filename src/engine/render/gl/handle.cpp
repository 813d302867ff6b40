/*
 * Makes GL objects and deletes them when their owner ends, noting the number of the context that
 * each was made in. The bool test compares that number with the current one, and the destructor
 * relies on it: an object whose context is gone is dropped without a GL call.
 */
#include "engine/render/gl/handle.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/render/gl/context.h"

namespace engine::gl {

Handle::Handle(Kind kind) : kind_(kind), context_(ContextNumber()) {
  if (!HasContext()) throw std::logic_error("GL objects can only be made while drawing");
  switch (kind) {
    case Kind::Buffer:
      glGenBuffers(1, &id_);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &id_);
      break;
    case Kind::Texture:
      glGenTextures(1, &id_);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &id_);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &id_);
      break;
    case Kind::Program:
      id_ = glCreateProgram();
      break;
  }
}

// Swapping hands this handle's old object to `other`, whose destructor deletes it. The move
// constructor comes here with default members, so it leaves `other` empty.
Handle& Handle::operator=(Handle&& other) noexcept {
  std::swap(kind_, other.kind_);
  std::swap(id_, other.id_);
  std::swap(context_, other.context_);
  return *this;
}

Handle::~Handle() {
  if (!*this) return;
  switch (kind_) {
    case Kind::Buffer:
      glDeleteBuffers(1, &id_);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &id_);
      break;
    case Kind::Texture:
      glDeleteTextures(1, &id_);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &id_);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &id_);
      break;
    case Kind::Program:
      glDeleteProgram(id_);
      break;
  }
}

Handle::operator bool() const { return id_ != 0 && context_ == ContextNumber(); }

}  // namespace engine::gl
