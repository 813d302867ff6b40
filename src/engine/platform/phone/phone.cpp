#include "engine/platform/phone/phone.h"

#include "engine/core/run_state.h"

namespace engine {

Phone& Phone::Get() { return PerRun<Phone>(); }

void Phone::UseDesktop() {
  network = MakeDesktopNetwork();
  browser = MakeDesktopBrowser();
  prompts = MakeDesktopPrompts();
}

}  // namespace engine
