#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// An http or https address with a host, free of blanks and control characters.
bool IsWebAddress(std::string_view url);

/// Opens web pages outside the game. This base only notes them in the log.
class Browser {
 public:
  virtual ~Browser() = default;

  /// False, with a warning, when `url` is no web address or could not be opened.
  bool Open(const std::string& url);

 protected:
  virtual bool Launch(const std::string& url);
};

/// Hands addresses to the desktop's own browser, without a shell.
std::unique_ptr<Browser> MakeDesktopBrowser();

}  // namespace engine
