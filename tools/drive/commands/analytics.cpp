// The analytics record.
#include <fstream>
#include <regex>

#include "drive/command.h"
#include "drive/screen_view.h"
#include "drive/script.h"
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

/// What JSON kind a value is, as a table names it.
std::string KindOf(const DataNode& value) {
  if (value.IsNull()) return "null";
  if (value.IsMap()) return "object";
  if (value.IsList()) return "list";
  if (value.IsQuoted()) return "text";
  const std::string& text = value.AsText();
  if (text == "true" || text == "false") return "bool";
  return text.find_first_of(".eE") == std::string::npos ? "int" : "float";
}

/// The keys of a line after its call, with their kinds: `key:kind`, and `.key:kind` for its named parameters, which
/// stand where `parameters` does.
std::string ShapeOf(const DataNode& line) {
  std::string shape;
  bool afterCall = false;
  for (const auto& [key, value] : line.Members()) {
    if (!afterCall) {
      afterCall = key.AsText() == "call";
      continue;
    }
    if (key.AsText() == "parameters" && value.IsMap()) {
      for (const auto& [name, parameter] : value.Members())
        shape += fmt::format(" .{}:{}", name.AsText(), KindOf(parameter));
    } else {
      shape += fmt::format(" {}:{}", key.AsText(), KindOf(value));
    }
  }
  return shape.empty() ? shape : shape.substr(1);
}

/// A text that still holds a placeholder such as {0} or $(name), which a finished line never does.
bool HoldsPlaceholder(const DataNode& value) {
  static const std::regex placeholder(R"(\{[0-9]+\}|\$\()");
  if (value.IsMap()) {
    return std::ranges::any_of(value.Members(), [](const auto& member) { return HoldsPlaceholder(member.value); });
  }
  return value.IsScalar() && value.IsQuoted() && std::regex_search(value.AsText(), placeholder);
}

/// One row of a record table: `CALL ID KEY:KIND... [KEY=VALUE...] [once] [ordered]`. In the id and the values, {int}
/// stands for a whole number, {text} for a text without ":" that is not empty, and * for anything.
struct Row {
  int line = 0;
  std::string call;
  std::regex id;
  std::string shape;
  std::vector<std::pair<std::string, std::regex>> values;  ///< What a line's keys must hold for the row to fit it.
  bool once = false;
  bool ordered = false;
  int matched = 0;

  bool Fits(const DataNode& line, std::string_view lineCall, const std::string& lineId) const {
    if (call != lineCall || !std::regex_match(lineId, id)) return false;
    return std::ranges::all_of(values, [&](const auto& wanted) {
      const DataNode* value = FindValue(line, wanted.first);
      return value && std::regex_match(Shown(*value), wanted.second);
    });
  }
};

std::regex IdPattern(const std::string& pattern) {
  std::string expression;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern.compare(i, 5, "{int}") == 0) {
      expression += "-?[0-9]+";
      i += 4;
    } else if (pattern.compare(i, 6, "{text}") == 0) {
      expression += "[^:]+";
      i += 5;
    } else if (pattern[i] == '*') {
      expression += ".*";
    } else {
      if (std::string_view(R"(\^$.|?+()[]{})").find(pattern[i]) != std::string_view::npos) expression += '\\';
      expression += pattern[i];
    }
  }
  return std::regex(expression);
}

std::vector<Row> ReadTable(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<Row> rows;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    std::vector<Word> words;
    try {
      words = SplitWords(text);
    } catch (const std::exception& failure) {
      Fail("{}:{}: {}", file.string(), number, failure.what());
    }
    if (words.empty()) continue;
    if (words.size() < 2) {
      Fail("{}:{}: a row is CALL ID KEY:KIND... [KEY=VALUE...] [once] [ordered]", file.string(), number);
    }
    Row& row = rows.emplace_back();
    row.line = number;
    row.call = words[0].text;
    row.id = IdPattern(words[1].text);
    for (size_t i = 2; i < words.size(); ++i) {
      const std::string& word = words[i].text;
      if (word == "once" && !words[i].quoted) {
        row.once = true;
      } else if (word == "ordered" && !words[i].quoted) {
        row.ordered = true;
      } else if (const size_t equals = word.find('='); equals != std::string::npos) {
        row.values.emplace_back(word.substr(0, equals), IdPattern(word.substr(equals + 1)));
      } else {
        row.shape += (row.shape.empty() ? "" : " ") + word;
      }
    }
  }
  return rows;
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

DRIVE_COMMAND("expect record TABLE",
              "every line of the analytics record since `mark events` fits a row of TABLE (CALL ID KEY:KIND... with "
              "KEY=VALUE, once and ordered): the first row whose call, id and values fit gives its keys and kinds; a "
              "once row fits one "
              "line at most, ordered rows come in their order; no text holds a placeholder") {
  driver.Game();
  AnalyticsRecord::Flush();
  const std::filesystem::path table = arguments.Path(0);
  std::vector<Row> rows = ReadTable(table);
  const RecordWatch& watch = driver.Get<RecordWatch>();
  std::vector<std::string> faults;
  const Row* lastOrdered = nullptr;
  for (size_t i = watch.mark; i < watch.lines.size(); ++i) {
    const std::string& text = watch.lines[i];
    const DataNode line = DataNode::ParseJson(text, "analytics/events.jsonl");
    const std::string call = Shown(line.At("call"));
    const std::string id = IdOf(line);
    const auto row = std::ranges::find_if(rows, [&](const Row& each) { return each.Fits(line, call, id); });
    if (row == rows.end()) {
      faults.push_back(fmt::format("no row fits: {}", text));
      continue;
    }
    const std::string shape = ShapeOf(line);
    if (shape != row->shape) {
      faults.push_back(fmt::format("row {} wants {}, but the line has {}: {}", row->line, row->shape, shape, text));
    }
    if (HoldsPlaceholder(line)) faults.push_back(fmt::format("a placeholder is left: {}", text));
    if (++row->matched > 1 && row->once) faults.push_back(fmt::format("row {} comes again: {}", row->line, text));
    if (row->ordered) {
      if (lastOrdered && lastOrdered->line > row->line) {
        faults.push_back(fmt::format("row {} comes after row {}: {}", row->line, lastOrdered->line, text));
      }
      lastOrdered = &*row;
    }
  }
  if (faults.empty()) return;
  std::string listed;
  for (size_t i = 0; i < faults.size() && i < 20; ++i) listed += "\n  " + faults[i];
  Fail("{} of the record's lines do not fit {}:{}", faults.size(), table.string(), listed);
}

}  // namespace qz::drive
