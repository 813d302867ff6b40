#pragma once

#include "engine/core/math/math.h"

namespace engine::gl {

/// Which triangles are left out. A front face runs clockwise.
enum class Cull { None, Back, Front };

/// The fixed-function state of a draw. Whoever draws sets all of it first.
struct State {
  /// The shader gives premultiplied colour; with zero alpha it adds light.
  bool blend = false;
  bool depthTest = false;
  bool depthWrite = false;
  /// Passes only where the depth already held is nearer.
  bool depthBehind = false;
  Cull cull = Cull::None;
};

void SetState(const State& state);
/// Clears the colour and the depth of the bound target.
void Clear(Color color);
void ClearDepth();
/// Hands the driver what has been drawn so far, so that it works on that while more is sent.
void SendDrawn();

/// Puts back the target, program, vertices and state, so that one picture can be drawn in the middle of another.
class StateScope {
 public:
  StateScope();
  StateScope(const StateScope&) = delete;
  ~StateScope();

 private:
  State state_;
  int framebuffer_ = 0, program_ = 0, layout_ = 0;
  int viewport_[4] = {};
};

/// The draws since the frame began, as `PerRun` state.
struct Counters {
  int drawCalls = 0;
  int triangles = 0;
};
void CountDraw(int triangles);

}  // namespace engine::gl
