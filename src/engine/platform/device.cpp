/*
 * Asks the system for the host name and the model, and answers "Unknown" when it gets nothing.
 */
#include "engine/platform/device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

namespace engine {

std::string Device::Name() {
  // The zeroed array and the length one short of it keep the text terminated.
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "Unknown";
  return name;
}

std::string Device::Model() {
  std::string model;
  if (std::ifstream product("/sys/devices/virtual/dmi/id/product_name"); product) std::getline(product, model);
  if (!model.empty()) return model;
  utsname system{};
  if (uname(&system) == 0 && system.machine[0] != '\0') return system.machine;
  return "Unknown";
}

}  // namespace engine
