/*
 * Builds analytics calls into JSON lines and appends them to a file in batches. A Line collects
 * its arguments as ready-made JSON text, and Write adds the finished line to a buffer in the run's
 * shared state. Flush, hooked to the Commit and Close phases, writes that buffer with one append
 * and then passes the same text to the listeners of onWritten. A failed write costs the batch but
 * does not stop the game.
 */
#include "game/analytics/record/analytics_record.h"

#include <climits>
#include <cmath>
#include <optional>

#include "engine/core/phases.h"
#include "engine/scene/application.h"
#include "engine/storage/preferences.h"
#include "engine/storage/rolling_file.h"

namespace qz {

namespace {

/// This run's side of the record: the lines of the frame, and the file they go to.
struct RecordState {
  std::string pending;
  std::string writing;  ///< The frame's lines while they are being written.
  // Empty until the first flush that has lines, and tried again at later flushes if opening it
  // threw.
  std::optional<RollingFile> file;
  // Increased before use, so the first line is number 1. Lines that are later dropped keep their
  // numbers, which leaves a gap in the file.
  int64_t lines = 0;
  // Zero means that this run has not been counted yet; counted runs start at 1.
  int run = 0;
  // Never reset, so repeated write failures give one warning per run.
  bool warned = false;
  Event<std::string_view> written;
};

RecordState& State() { return PerRun<RecordState>(); }

/// The length of the UTF-8 sequence that starts `text`, or 0 when it is none.
size_t Utf8Length(std::string_view text) {
  // The text must not be empty, since its first byte is read unchecked; the loop in JsonQuoted
  // sees to that. The cast matters because a plain char may be negative for bytes from 0x80 up.
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto follows = [&](size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
  const unsigned char first = byte(0);
  if (first < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII. The bytes C3
  // A9 give 2, while C3 at the end of the text gives 0.
  if (first >= 0xC2 && first <= 0xDF) return follows(1) ? 2 : 0;
  if (first >= 0xE0 && first <= 0xEF) {
    if (!follows(1) || !follows(2)) return 0;
    const unsigned char second = byte(1);
    if ((first == 0xE0 && second < 0xA0) || (first == 0xED && second > 0x9F)) return 0;  // overlong, surrogate
    return 3;
  }
  if (first >= 0xF0 && first <= 0xF4) {
    if (!follows(1) || !follows(2) || !follows(3)) return 0;
    const unsigned char second = byte(1);
    // Below 0x90 after 0xF0 the form is overlong, and above 0x8F after 0xF4 it lies past U+10FFFF,
    // the last code point.
    if ((first == 0xF0 && second < 0x90) || (first == 0xF4 && second > 0x8F)) return 0;
    return 4;
  }
  return 0;
}

}  // namespace

std::string JsonQuoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  while (!text.empty()) {
    const size_t length = Utf8Length(text);
    if (length == 0) {
      // These bytes are U+FFFD, the replacement character. Just one input byte is consumed, so
      // valid text after a broken sequence survives: E2 82 41 becomes two replacement characters
      // and then "A".
      quoted += "\xEF\xBF\xBD";
      text.remove_prefix(1);
      continue;
    }
    const char each = text[0];
    switch (each) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(each) < 0x20 || each == 0x7F) {
          quoted += fmt::format("\\u{:04x}", static_cast<unsigned char>(each));
        } else {
          quoted.append(text.substr(0, length));
        }
    }
    text.remove_prefix(length);
  }
  quoted += '"';
  return quoted;
}

std::string JsonNumber(float value) {
  // JSON has no notation for infinity or NaN.
  if (!std::isfinite(value)) return "null";
  std::string text = fmt::format("{}", value);
  // Keeps floats distinguishable from integers in the file: 3 is written as 3.0, while 0.5 and
  // 1e+20 stay as they are.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

AnalyticsRecord::Line::Line(std::string_view to, std::string_view call) : to_(to), call_(call) {}

void AnalyticsRecord::Line::Key(std::string_view key) {
  // The comma can always lead, because Write puts the arguments after the "to" and "call" members.
  arguments_ += ',';
  arguments_ += JsonQuoted(key);
  arguments_ += ':';
}

AnalyticsRecord::Line& AnalyticsRecord::Line::Text(std::string_view key, std::string_view value) {
  Key(key);
  arguments_ += JsonQuoted(value);
  return *this;
}

AnalyticsRecord::Line& AnalyticsRecord::Line::Int(std::string_view key, int64_t value) {
  Key(key);
  arguments_ += fmt::format("{}", value);
  return *this;
}

AnalyticsRecord::Line& AnalyticsRecord::Line::Number(std::string_view key, float value) {
  Key(key);
  arguments_ += JsonNumber(value);
  return *this;
}

AnalyticsRecord::Line& AnalyticsRecord::Line::Flag(std::string_view key, bool value) {
  Key(key);
  arguments_ += value ? "true" : "false";
  return *this;
}

AnalyticsRecord::Line& AnalyticsRecord::Line::Parameters(std::string_view key, const AnalyticsParameters* parameters) {
  Key(key);
  // A missing set is written as null, which keeps it apart from an empty one, written as {}.
  if (!parameters) {
    arguments_ += "null";
    return *this;
  }
  arguments_ += '{';
  bool first = true;
  for (const auto& [name, value] : *parameters) {
    if (!first) arguments_ += ',';
    first = false;
    arguments_ += JsonQuoted(name);
    arguments_ += ':';
    std::visit(
        [this](const auto& held) {
          using T = std::decay_t<decltype(held)>;
          if constexpr (std::same_as<T, int>) {
            arguments_ += fmt::format("{}", held);
          } else if constexpr (std::same_as<T, float>) {
            arguments_ += JsonNumber(held);
          } else if constexpr (std::same_as<T, bool>) {
            arguments_ += held ? "true" : "false";
          } else {
            arguments_ += JsonQuoted(held);
          }
        },
        value.held());
  }
  arguments_ += '}';
  return *this;
}

void AnalyticsRecord::Line::Write() {
  // While the stored progress cannot be read the game writes nothing at all, so as to leave the player's files alone.
  if (Preferences::health() == Preferences::Health::Unreadable) return;
  RecordState& state = State();
  if (state.run == 0) {
    // The run is counted when it writes its first line; a stored count out of its range starts again from it.
    state.run = Preferences::GetInt(kRunKey, 0, 0, INT_MAX - 1) + 1;
    Preferences::SetInt(kRunKey, state.run);
  }
  std::string& out = state.pending;
  // Doubled braces are fmt's escape for a single one. A finished line looks like
  // {"n":1,"run":42,"t":3.500,"to":"svc","call":"Upgrade","level":2}, with a newline that
  // separates it from the next.
  out += fmt::format(R"({{"n":{},"run":{},"t":{:.3f},"to":)", ++state.lines, state.run, Time::Now());
  out += JsonQuoted(to_);
  out += R"(,"call":)";
  out += JsonQuoted(call_);
  out += arguments_;
  out += "}\n";
}

std::filesystem::path AnalyticsRecord::Path() { return App::Config().dataDir / "analytics" / "events.jsonl"; }

void AnalyticsRecord::Flush() {
  RecordState* state = PerRunIfMade<RecordState>();
  // A frame without lines neither opens nor touches the file.
  if (!state || state->pending.empty()) return;
  // Swapped, not moved, so that both buffers keep their room from frame to frame.
  std::swap(state->pending, state->writing);
  std::string& lines = state->writing;
  try {
    if (!state->file) state->file.emplace(Path(), kRollOverBytes);
    state->file->Append(lines);
  } catch (const std::exception& failure) {
    if (!state->warned) LogWarning("Analytics lines are dropped, as the record cannot be written: {}", failure.what());
    state->warned = true;
    // The batch is given up, not retried, so the buffer is empty for the next swap and cannot grow
    // while writing keeps failing.
    lines.clear();
    return;
  }
  // Reached only after a successful append. Lines that a listener writes here go to the other
  // buffer and wait for the next flush. The view is good only during the call, as the text is
  // cleared right after.
  state->written.Raise(lines);
  lines.clear();
}

Event<std::string_view>& AnalyticsRecord::onWritten() { return State().written; }

namespace {

void FlushAnalyticsRecord() { AnalyticsRecord::Flush(); }

}  // namespace

ENGINE_PHASE_HOOK(Phase::Commit, 0, FlushAnalyticsRecord);
// Picks up lines written after the last Commit; with nothing pending it does nothing.
ENGINE_PHASE_HOOK(Phase::Close, 0, FlushAnalyticsRecord);

}  // namespace qz
