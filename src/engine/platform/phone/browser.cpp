/*
 * `Open` lets an address through to the overridable `Launch` only if it passes `IsWebAddress`, and
 * warns about the rest.
 */
#include "engine/platform/phone/browser.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

/// SDL starts the system's opener with the address as its one argument.
class DesktopBrowser : public Browser {
  bool Launch(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }
};

}  // namespace

bool IsWebAddress(std::string_view url) {
  if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return false;
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (url.size() > scheme.size() && SDL_strncasecmp(url.data(), scheme.data(), scheme.size()) == 0) {
      return url[scheme.size()] != '/';
    }
  }
  return false;
}

bool Browser::Open(const std::string& url) {
  if (IsWebAddress(url) && Launch(url)) return true;
  LogWarning("Cannot open '{}' as a web page", url);
  return false;
}

bool Browser::Launch(const std::string& url) {
  LogInfo("Simulated browser: {}", url);
  return true;
}

std::unique_ptr<Browser> MakeDesktopBrowser() { return std::make_unique<DesktopBrowser>(); }

}  // namespace engine
