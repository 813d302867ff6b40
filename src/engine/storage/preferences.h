#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Small values that last between runs. Each key holds one integer, float or text; reading it as another kind gives
/// the fallback. Reads come from memory. A frame's changes reach the disk together, at its end.
struct Preferences {
  using Value = std::variant<int, float, std::string>;

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.f);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  /// For tools.
  static const std::map<std::string, Value, std::less<>>& All();
  /// Writes the changes now, without waiting for the end of the frame.
  static void Commit();
};

}  // namespace engine
