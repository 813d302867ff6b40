#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/preference_store.h"

namespace engine {

/// Small values that last between runs. Each key holds one integer, float or text; reading it as another kind gives
/// the fallback. Reads come from memory.
///
/// A frame's changes reach the disk together, at its end. A counter's changes (play time), which come too often to
/// write each time, wait for the next commit, for at most `kCounterDelay` seconds, or until the game pauses or quits.
struct Preferences {
  using Value = std::variant<int, float, std::string>;
  using Health = PreferenceStore::Health;
  enum class Pace { Frame, Counter };

  static constexpr float kCounterDelay = 5.f;  ///< Seconds of real time; also between retries on a refusing disk.

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.f);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  /// Checked reads, for values that have a range: one out of it reads as the nearest bound, a float that is not finite
  /// as the fallback, with one warning a run naming the key. What is stored stays as it is until it is written.
  static int GetInt(std::string_view key, int fallback, int lowest, int highest);
  static float GetFloat(std::string_view key, float fallback, float lowest, float highest);
  static void SetInt(std::string_view key, int value, Pace pace = Pace::Frame);
  static void SetFloat(std::string_view key, float value, Pace pace = Pace::Frame);
  static void SetString(std::string_view key, std::string_view value, Pace pace = Pace::Frame);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  /// Rises with every change to the values.
  static uint64_t Revision();
  /// For tools.
  static const std::map<std::string, Value, std::less<>>& All();
  /// Writes the changes now, counters too, without waiting for the end of the frame.
  static void Commit();

  /// Whether what is stored could be read, and whether changes reach the disk.
  static Health health();
  /// Why not, in the words of the system; empty while all is sound.
  static std::string problem();
};

}  // namespace engine
