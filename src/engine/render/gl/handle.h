#pragma once

#include <utility>

namespace engine::gl {

/// Owns one GL object. It tests false once its context is gone, so that its holder makes a new one.
class Handle {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

  Handle() = default;
  explicit Handle(Kind kind);
  Handle(Handle&& other) noexcept { *this = std::move(other); }
  Handle& operator=(Handle&& other) noexcept;
  ~Handle();

  explicit operator bool() const;
  unsigned id() const { return id_; }

 private:
  Kind kind_ = Kind::Buffer;
  unsigned id_ = 0;
  int context_ = 0;
};

}  // namespace engine::gl
