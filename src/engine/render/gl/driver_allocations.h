#pragma once

namespace engine::gl {

/// While one lives, the leak checker of sanitised builds ignores new allocations. The graphics driver keeps some of
/// what it allocates while it loads until the process ends, and then unloads the code that could name it.
class DriverAllocations {
 public:
  DriverAllocations();
  ~DriverAllocations();
  DriverAllocations(const DriverAllocations&) = delete;
  DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace engine::gl
