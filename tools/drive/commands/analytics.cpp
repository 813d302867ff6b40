// The analytics record.
#include "drive/command.h"
#include "drive/screen_view.h"
#include "engine/core/reflection/data_node.h"
#include "game/analytics/record/analytics_record.h"

namespace qz::drive {
namespace {

/// Every line that reached the record during the script, restarts included, and where `mark events` was.
class RecordWatch : public Watcher {
 public:
  std::vector<std::string> lines;
  size_t mark = 0;

 private:
  void OnRunBegan(Driver&) override {
    AnalyticsRecord::onWritten().Add(&owner_.emplace(), [this](std::string_view written) {
      while (!written.empty()) {
        const size_t end = written.find('\n');
        lines.emplace_back(written.substr(0, end));
        written.remove_prefix(end == std::string_view::npos ? written.size() : end + 1);
      }
    });
  }

  std::optional<Object> owner_;
};

DRIVE_WATCHER(RecordWatch);

/// A value as the script writes it: a text without its quotes, a number or truth value as written.
std::string Shown(const DataNode& value) {
  if (value.IsScalar()) return value.AsText();
  if (value.IsNull()) return "null";
  return value.ToJson();
}

/// What `expect event` names a line by: a design's id, the joined ids of a progression, a resource's or purchase's
/// item id, an ad's placement, a named event's name, or the status of a mission or mini level.
std::string IdOf(const DataNode& line) {
  const std::string& call = line.At("call").AsText();
  const auto text = [&](std::string_view key) { return line.Find(key) ? Shown(line.At(key)) : std::string(); };
  if (call == "design") return text("eventId");
  if (call == "progression") {
    std::string id = text("progression01");
    for (const char* key : {"progression02", "progression03"}) {
      if (line.Find(key)) id += ":" + text(key);
    }
    return id;
  }
  if (call == "resource" || call == "business") return text("itemId");
  if (call == "ad") return text("adPlacement");
  if (call == "named") return text("eventName");
  if (call == "setup") return text("library");
  return text("status");
}

/// A key of the line, or else of its named parameters.
const DataNode* FindValue(const DataNode& line, std::string_view key) {
  if (const DataNode* value = line.Find(key)) return value;
  const DataNode* parameters = line.Find("parameters");
  return parameters && parameters->IsMap() ? parameters->Find(key) : nullptr;
}

}  // namespace

DRIVE_COMMAND("mark events", "counts analytics from here: `expect event` looks at the record's lines written since") {
  driver.Game();
  AnalyticsRecord::Flush();
  RecordWatch& watch = driver.Get<RecordWatch>();
  watch.mark = watch.lines.size();
}

DRIVE_COMMAND("expect event CALL ID [KEY=VALUE...]",
              "a line of the analytics record since `mark events`: its call (design, progression, resource, ad, "
              "business, named, mission, mini level, setup), its id (see docs/analytics.md; * for anything), and "
              "values of its keys or named parameters") {
  driver.Game();
  AnalyticsRecord::Flush();
  const RecordWatch& watch = driver.Get<RecordWatch>();
  const std::string& call = arguments.Text(0);
  const std::string& id = arguments.Text(1);
  std::vector<std::pair<std::string, std::string>> wanted;
  for (size_t i = 2; i < arguments.size(); ++i) {
    const std::string& pair = arguments.Text(i);
    const size_t equals = pair.find('=');
    if (equals == std::string::npos) Fail("{} is no KEY=VALUE", pair);
    wanted.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
  }
  std::vector<std::string> sameCall;
  for (size_t i = watch.mark; i < watch.lines.size(); ++i) {
    const DataNode line = DataNode::ParseJson(watch.lines[i], "analytics/events.jsonl");
    if (Shown(line.At("call")) != call) continue;
    sameCall.push_back(watch.lines[i]);
    if (!Matches(IdOf(line), id)) continue;
    const bool all = std::ranges::all_of(wanted, [&](const auto& pair) {
      const DataNode* value = FindValue(line, pair.first);
      return value && Matches(Shown(*value), pair.second);
    });
    if (all) return;
  }
  std::string seen;
  for (const std::string& line : sameCall) seen += "\n  " + line;
  Fail("no {} line {} since the mark{}", call, id, sameCall.empty() ? std::string(" (none of that call)") : ":" + seen);
}

}  // namespace qz::drive
