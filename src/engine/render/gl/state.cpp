/*
 * Sets the fixed-function state of GL and keeps a copy of the last one set in this run.
 * `ClearBuffers` and `StateScope` read that copy instead of asking the driver, so they do not see
 * a change made past `SetState`.
 */
#include "engine/render/gl/state.h"

#include <GLES3/gl3.h>

#include "engine/core/run_state.h"

namespace engine::gl {
namespace {

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void ClearBuffers(GLbitfield buffers) {
  // glClear obeys the depth mask: under a state that does not write depth, the old depth would
  // stay.
  glDepthMask(GL_TRUE);
  glClear(buffers);
  glDepthMask(PerRun<State>().depthWrite);
}

}  // namespace

void SetState(const State& state) {
  PerRun<State>() = state;
  Switch(GL_BLEND, state.blend);
  Switch(GL_DEPTH_TEST, state.depthTest);
  glDepthMask(state.depthWrite);
  glDepthFunc(state.depthBehind ? GL_GREATER : GL_LEQUAL);
  Switch(GL_CULL_FACE, state.cull != Cull::None);
  glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
}

void Clear(Color color) {
  // Premultiplied: red 1 at alpha 0.5 is cleared to red 0.5.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  ClearBuffers(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ClearDepth() { ClearBuffers(GL_DEPTH_BUFFER_BIT); }

void SendDrawn() { glFlush(); }

StateScope::StateScope() : state_(PerRun<State>()) {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
  glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &layout_);
  glGetIntegerv(GL_VIEWPORT, viewport_);
}

StateScope::~StateScope() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // The program may have been deleted within the scope, and using a name that is no program is a
  // GL error.
  glUseProgram(glIsProgram(program_) ? program_ : 0);
  glBindVertexArray(layout_);
  glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
  SetState(state_);
}

void CountDraw(int triangles) {
  Counters& counters = PerRun<Counters>();
  ++counters.drawCalls;
  counters.triangles += triangles;
}

}  // namespace engine::gl
