#include "engine/render/gl/driver_allocations.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_LEAK_CHECKS 1
#include <sanitizer/lsan_interface.h>
#endif
#endif

namespace engine::gl {

#ifdef ENGINE_LEAK_CHECKS
DriverAllocations::DriverAllocations() { __lsan_disable(); }
DriverAllocations::~DriverAllocations() { __lsan_enable(); }
#else
DriverAllocations::DriverAllocations() = default;
DriverAllocations::~DriverAllocations() = default;
#endif

}  // namespace engine::gl

#ifdef ENGINE_LEAK_CHECKS
/// The software driver caches compiled state for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\nleak:libEGL_mesa.so\n"; }
/// What the game prints stays the same in every build.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
