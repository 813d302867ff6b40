// Preferences and the state hash.
#include <charconv>
#include <map>

#include "drive/command.h"
#include "engine/core/math/random.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"

namespace qz::drive {
namespace {

// The whole text must be a number that T can hold: as an int, "12" gives 12, while "12a", "5.0",
// an empty text and digits beyond the range give nothing.
template <class T>
std::optional<T> ReadAs(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Backslashes are doubled before quotes are escaped. The other way round, the backslash put before
// a quote would be doubled too, and the quote would end the text early.
std::string Quoted(const std::string& text) {
  return '"' + ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\"", "\\\"") + '"';
}

// Texts come out bare, and a float without a fraction loses its point: 5.f shows as 5. AllAsLines
// therefore formats both itself.
std::string Show(const Preferences::Value& value) {
  return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

// Null when the key is unset. The game is booted first, so start-up has had its chance to write.
// The pointer reaches into the preferences themselves, so use it before anything changes them.
const Preferences::Value* FindPreference(Driver& driver, const std::string& key) {
  driver.Game();
  const auto found = Preferences::All().find(key);
  return found == Preferences::All().end() ? nullptr : &found->second;
}

/// Every preference as a `set-pref` line, in key order.
std::string AllAsLines() {
  std::string lines;
  for (const auto& [key, value] : Preferences::All()) {
    std::string shown = Show(value);
    if (const auto* text = std::get_if<std::string>(&value)) shown = Quoted(*text);
    // The point must stay, or `set-pref` would read the value back as an integer: 5.f is written
    // as 5.0.
    if (const auto* real = std::get_if<float>(&value)) shown = fmt::format("{:#}", *real);
    lines += fmt::format("set-pref {} {}\n", Quoted(key), shown);
  }
  return lines;
}

/// Prints the preferences after each frame that changed them, under the frame's number as `moment` counts it, so that
/// a script can list every state the game passes through, also inside one long `until`.
class PreferenceLog : public Watcher {
 public:
  bool prints = false;

 private:
  // Compares the full listing with the last one printed, so a value that changes and returns
  // within one frame goes unseen. As last_ starts empty, the first frame after `prefs on` prints
  // whatever is set. It outlives `prefs off`, so after a pause only a listing that differs from it
  // is printed.
  void AfterFrame(Driver& driver, double) override {
    if (!prints) return;
    std::string lines = AllAsLines();
    if (lines == last_) return;
    fmt::print("-- {}\n{}", driver.Frames(), lines);
    last_ = std::move(lines);
  }

  std::string last_;
};

DRIVE_WATCHER(PreferenceLog);

/// The numbers that `mark pref` noted, for `expect gain` to measure from, and how far each marked preference has
/// gone up since, its falls left out, for `expect rise`.
class PreferenceMarks : public Watcher {
 public:
  // `last` is the value seen after the latest frame, or at the mark; `total` adds up the upward
  // steps alone.
  struct Rises {
    double last = 0;
    double total = 0;
  };

  // A mark stays as noted until the next `mark pref` of its key, while its entry in `rises` moves
  // on with each frame.
  std::map<std::string, double> marks;
  std::map<std::string, Rises> rises;

 private:
  void AfterFrame(Driver&, double) override {
    for (auto& [key, each] : rises) {
      const auto found = Preferences::All().find(key);
      // An unset preference or a text counts as 0 here and fails nothing. A key that is deleted
      // for a frame and then set back to 10 thus adds a rise of 10.
      double now = 0;
      if (found != Preferences::All().end()) {
        if (const auto* real = std::get_if<float>(&found->second)) now = *real;
        if (const auto* whole = std::get_if<int>(&found->second)) now = *whole;
      }
      // Marked at 10 and then 15, 12 and 14 on later frames, a preference adds 5, 0 and 2: a total
      // of 7, though its net gain is 4. Steps within one frame are seen only as their sum.
      each.total += std::max(now - each.last, 0.0);
      each.last = now;
    }
  }
};

DRIVE_WATCHER(PreferenceMarks);

/// A number held by a preference; an unset one counts as 0, as the game reads it.
double NumberOf(Driver& driver, const std::string& key) {
  const Preferences::Value* value = FindPreference(driver, key);
  if (!value) return 0.0;
  if (const auto* real = std::get_if<float>(value)) return *real;
  if (const auto* whole = std::get_if<int>(value)) return *whole;
  Fail("it is the text {}", Show(*value));
}

/// FNV-1a.
class Hash {
 public:
  uint64_t value() const { return value_; }
  // Bytes are taken as unsigned, so that those above 127 are not sign-extended into the upper
  // bits. The product wraps at 64 bits, as the hash intends.
  void AddText(std::string_view bytes) {
    for (const unsigned char byte : bytes) value_ = (value_ ^ byte) * 0x100000001B3;
  }
  // Hashes the bytes as they lie in memory, so T must have no pointers or padding, or equal values
  // could hash differently. For the same reason 0.f and -0.f differ.
  template <class T>
  void AddBits(const T& plain) {
    AddText({reinterpret_cast<const char*>(&plain), sizeof plain});
  }
  // Goes depth first, in the order of the children. The child count is hashed before them, so that
  // the same objects nested in another way give another hash.
  void AddTree(const SceneObject& object) {
    AddText(object.name());
    AddBits(object.IsActiveSelf());
    AddBits(object.LocalPosition());
    AddBits(object.LocalRotation());
    AddBits(object.LocalScale());
    AddBits(object.ChildCount());
    for (const Ref<SceneObject>& child : object.Children()) AddTree(*child);
  }

 private:
  uint64_t value_ = 0xCBF29CE484222325;
};

}  // namespace

DRIVE_COMMAND("set-pref KEY VALUE",
              "5 is an integer, 5.0 a float, \"5\" a text; before the first frame, it precedes start-up") {
  // Opens the storage without booting, so that a value set at the top of a script is there when
  // start-up reads it. FindPreference would boot the game.
  driver.Open();
  const std::string& key = arguments.Text(0);
  const std::string& value = arguments.Text(1);
  // Digits beyond an integer's range are a text, such as a date's ticks.
  const bool hasFraction = value.find('.') != std::string::npos;
  if (arguments.IsQuoted(1)) return Preferences::SetString(key, value);
  if (const auto whole = ReadAs<int>(value)) return Preferences::SetInt(key, *whole);
  // A number without a point falls through to a text even if it reads as a float: 99999999999
  // does, and so does 5e3. 1.2.3 has points but is no number, so it is a text too.
  if (const auto real = ReadAs<float>(value); real && hasFraction) return Preferences::SetFloat(key, *real);
  Preferences::SetString(key, value);
}

DRIVE_COMMAND("pref KEY", "prints a preference") {
  const Preferences::Value* value = FindPreference(driver, arguments.Text(0));
  fmt::print("{} {}\n", arguments.Text(0), value ? Show(*value) : "(unset)");
}

DRIVE_COMMAND("prefs", "prints them all, as `set-pref` lines") {
  driver.Game();
  fmt::print("{}", AllAsLines());
}

DRIVE_COMMAND("prefs on|off", "after each frame that changes them, prints `-- FRAME` and them all") {
  // Needs no running game, since the watchers are made with the driver; switched on before the
  // first frame, it logs that one too.
  driver.Get<PreferenceLog>().prints = arguments.Switch(0);
}

DRIVE_COMMAND("expect pref KEY VALUE", "fails unless the preference holds that value") {
  const Preferences::Value* value = FindPreference(driver, arguments.Text(0));
  if (!value) Fail("it is not set");
  const float* real = std::get_if<float>(value);
  // A float is compared as a number, so 5, 5.0 and 5.00 all match 5.f, and a word that is no
  // number never matches. Other types are compared by their shown text: an integer 5 matches 5 but
  // not 5.0, and the text "5" matches as well.
  if (real ? ReadAs<float>(arguments.Text(1)) != *real : arguments.Text(1) != Show(*value)) {
    Fail("it is {}", Show(*value));
  }
}

DRIVE_COMMAND("expect unset KEY", "fails when the preference is set") {
  if (const Preferences::Value* value = FindPreference(driver, arguments.Text(0))) Fail("it is {}", Show(*value));
}

DRIVE_COMMAND("mark pref KEY", "notes the number a preference holds now, for `expect gain` and `expect rise`") {
  // Read before either map is touched, so that failing on a text leaves an earlier mark as it was.
  const double now = NumberOf(driver, arguments.Text(0));
  auto& marks = driver.Get<PreferenceMarks>();
  marks.marks[arguments.Text(0)] = now;
  // Marking again restarts the count of rises at 0 from the present value.
  marks.rises[arguments.Text(0)] = {now, 0};
}

DRIVE_COMMAND(
    "expect gain KEY N [M]",
    "fails unless the preference rose by N since its `mark pref`, or by N to M, for a prize drawn at random") {
  const auto& marks = driver.Get<PreferenceMarks>().marks;
  const auto mark = marks.find(arguments.Text(0));
  if (mark == marks.end()) Fail("it has no mark");
  const auto least = ReadAs<double>(arguments.Text(1));
  if (!least) Fail("{} is no number", arguments.Text(1));
  // Without M both bounds are N, so the gain must be exactly that. From a mark of 100 to 130, `30`
  // and `20 40` pass, and `20` fails.
  const auto most = arguments.size() > 2 ? ReadAs<double>(arguments.Text(2)) : least;
  if (!most) Fail("{} is no number", arguments.Text(2));
  const double gain = NumberOf(driver, arguments.Text(0)) - mark->second;
  if (gain < *least || gain > *most) Fail("it rose by {}", gain);
}

DRIVE_COMMAND("expect rise KEY OTHER [TIMES]",
              "fails unless the preference rose since its mark by as much as OTHER went up, frame by frame, since its "
              "mark, or by TIMES as much: crowns won are the medals won, whatever the losses took") {
  auto& marks = driver.Get<PreferenceMarks>();
  const auto mark = marks.marks.find(arguments.Text(0));
  if (mark == marks.marks.end()) Fail("{} has no mark", arguments.Text(0));
  const auto other = marks.rises.find(arguments.Text(1));
  if (other == marks.rises.end()) Fail("{} has no mark", arguments.Text(1));
  const auto times = arguments.size() > 2 ? ReadAs<double>(arguments.Text(2)) : 1.0;
  if (!times) Fail("{} is no number", arguments.Text(2));
  const double gain = NumberOf(driver, arguments.Text(0)) - mark->second;
  // KEY counts by its net gain, OTHER by its rises alone. If KEY went from 50 to 60 while OTHER
  // rose by 5 in all, TIMES must be 2. The tolerance absorbs the rounding of fractions.
  if (std::abs(gain - *times * other->second.total) > 1e-6) {
    Fail("it rose by {}, {} went up by {}", gain, arguments.Text(1), other->second.total);
  }
}

DRIVE_COMMAND("repeat FILE TIMES KEY N",
              "includes the script again and again until the preference holds N or more, for as many duels as it "
              "takes whatever they end in; fails when it does not after TIMES runs") {
  const std::string& key = arguments.Text(2);
  const auto goal = ReadAs<double>(arguments.Text(3));
  if (!goal) Fail("{} is no number", arguments.Text(3));
  const auto times = ReadAs<int>(arguments.Text(1));
  if (!times || *times < 1) Fail("{} is no count", arguments.Text(1));
  const std::vector<Word> include{{"include"}, {arguments.Path(0).string(), true}};
  // The goal is tested before each run, so nothing is run if it is already met; the check after
  // the loop judges the last run.
  for (int run = 0; run < *times && NumberOf(driver, key) < *goal; ++run) RunCommand(driver, include, {});
  if (const double now = NumberOf(driver, key); now < *goal) Fail("after {} runs it holds {}", *times, now);
}

DRIVE_COMMAND("hash", "prints a hash of every object's pose, the preferences and the random source") {
  driver.Game();
  Hash hash;
  for (const Ref<SceneObject>& root : Scenes::AllRoots()) hash.AddTree(*root);
  // Show drops the type, so an integer 5 and a float 5.0 under the same key hash alike.
  for (const auto& [key, value] : Preferences::All()) hash.AddText(key + '=' + Show(value));
  // The bits are drawn from a copy, so that taking a hash does not shift the numbers that the game
  // draws next.
  hash.AddBits(RandomSource(Random()).NextBits());
  fmt::print("hash {:016x}\n", hash.value());
}

}  // namespace qz::drive
