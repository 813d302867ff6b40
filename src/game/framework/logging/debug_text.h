#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace qz {

/// The text form of anything a logger is handed. Null writes nothing.
struct DebugText {
  DebugText() = default;
  DebugText(std::nullptr_t) {}
  DebugText(const char* text) : text(text ? text : "") {}
  DebugText(std::string_view text) : text(text) {}
  DebugText(const std::string& text) : text(text) {}
  template <class T>
    requires(!std::convertible_to<const T&, std::string_view> && fmt::is_formattable<T>::value)
  DebugText(const T& value) : text(fmt::format("{}", value)) {}

  std::string text;
};

}  // namespace qz
