#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/analytics/analytics_parameters.h"
#include "game/foundation/prelude.h"

namespace qz {

/// The local record of every call that the analytics services make to their outside libraries, which this machine does
/// not have: `analytics/events.jsonl` in the data folder, one JSON object a line. Each line starts with `n` (its number
/// in this run, from 1), `run` (the game's starts on this install, from 1), `t` (game seconds), `to` (the service) and
/// `call`, then the call's arguments in the order the call takes them. Lines gather during a frame and reach the file
/// at its end, at a pause and when the game quits. The game never reads the record back.
class AnalyticsRecord {
 public:
  static constexpr uint64_t kRollOverBytes = 4 * 1024 * 1024;  ///< Past this the file becomes its one backup.
  static constexpr std::string_view kRunKey = "AnalyticsRecord_Run";

  /// One line being written: the call's arguments, in the order they are added.
  class Line {
   public:
    Line(std::string_view to, std::string_view call);

    Line& Text(std::string_view key, std::string_view value);
    Line& Int(std::string_view key, int64_t value);
    /// A number that is not finite is written as null, which JSON has in place of it.
    Line& Number(std::string_view key, float value);
    Line& Flag(std::string_view key, bool value);
    /// An object with the entries in their order, or null for none.
    Line& Parameters(std::string_view key, const AnalyticsParameters* parameters);

    /// Hands the line over; it reaches the file at the end of the frame.
    void Write();

   private:
    void Key(std::string_view key);

    std::string to_;
    std::string call_;
    std::string arguments_;
  };

  /// The file, in the data folder of this run.
  static std::filesystem::path Path();
  /// Writes what was gathered. The engine calls this at the end of every frame, after a pause and at the end.
  static void Flush();
  /// Hears the text of whole lines once they are in the file: for tools that watch the record.
  static Event<std::string_view>& onWritten();
};

/// `text` as a JSON string, quotes included. Bytes that are not UTF-8 become U+FFFD, so the file stays UTF-8.
std::string JsonQuoted(std::string_view text);
/// `value` as a JSON number that reads back as a number with a fraction: 5 is written `5.0`.
std::string JsonNumber(float value);

}  // namespace qz
