#include "engine/render/gl/context.h"

#include "engine/render/gl/driver_allocations.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <stdexcept>
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace engine::gl {
namespace {

// The driver's state is the process's, so these outlast a run.
int currentNumber = 0;
int lastNumber = 0;

EGLDisplay OpenDisplay() {
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
  display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
  throw std::runtime_error("cannot draw off screen: EGL has no display");
}

/// A software driver allocates and frees megabytes in each frame. Were they handed back to the system each time,
/// faulting them in again would take a third of the frame.
void KeepFreedMemory() {
#ifdef M_TRIM_THRESHOLD
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  mallopt(M_MMAP_THRESHOLD, 8 << 20);
#endif
}

}  // namespace

bool HasContext() { return currentNumber != 0; }
int ContextNumber() { return currentNumber; }

void EnsureContext() {
  if (HasContext()) return;
  const DriverAllocations loadingTheDriver;
  EGLDisplay display = OpenDisplay();
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    throw std::runtime_error("cannot draw off screen: the driver gives no OpenGL ES 3 context");
  }
  ContextOpened();
}

void ContextOpened() {
  currentNumber = ++lastNumber;
  KeepFreedMemory();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ContextClosed() { currentNumber = 0; }

}  // namespace engine::gl
