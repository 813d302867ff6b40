#include "engine/text/locale/localization.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "engine/content/content.h"
#include "engine/core/guard.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr const char* kAuthoredLanguage = "en";

using TermTable = std::map<std::string, DataNode>;

/// The language in use and the tables read so far.
struct LocaleState {
  std::string language = kAuthoredLanguage;
  std::map<std::string, TermTable> tables;
  std::set<std::string> reportedMissing;
  Event<> onLanguageChanged;
};

std::string KeyOf(std::string_view term) { return ReplaceAll(std::string(term), "_", "-"); }

void AddTerm(TermTable& table, const DataNode& key, const DataNode& text) {
  const std::string& words = text.AsText();
  // The first entry stays. The same text given twice is accepted, while a different one fails with
  // the place of the first.
  const auto [entry, added] = table.emplace(KeyOf(key.AsText()), text);
  if (!added && entry->second.AsText() != words) {
    key.Fail(fmt::format("the term '{}' has another text at {}", key.AsText(), entry->second.Place()));
  }
}

const TermTable& TableOf(const std::string& language) {
  // The entry is made before any file is read, so a language whose files fail or are missing is
  // not read again. References to a table stay valid when others are added, as std::map does not
  // move its elements.
  const auto [entry, isNew] = PerRun<LocaleState>().tables.try_emplace(language);
  TermTable& table = entry->second;
  if (!isNew) return table;
  for (const std::string& file : Content::ListFiles("locale/" + language)) {
    Guard([&] {
      for (const auto& term : Content::ParseFile(file).Members()) Guard([&] { AddTerm(table, term.key, term.value); });
    });
  }
  return table;
}

std::string LastWords(std::string_view key) {
  std::string words;
  // Without a '-' rfind gives npos, and adding 1 wraps to 0, so the whole key is used.
  for (const unsigned char c : key.substr(key.rfind('-') + 1)) {
    // Only a capital after a small letter starts a word: "OpenHUD" becomes "Open HUD".
    if (std::isupper(c) && !words.empty() && std::islower(static_cast<unsigned char>(words.back()))) words += ' ';
    words += static_cast<char>(c);
  }
  return words;
}

void ReportMissing(const std::string& key, const std::string& place) {
  if (!PerRun<LocaleState>().reportedMissing.insert(key).second) return;
  std::vector<std::string> known;
  for (const auto& entry : TableOf(kAuthoredLanguage)) known.push_back(entry.first);
  LogWarning("{}no table has the term '{}'{}", place, key, SuggestNearest(key, known));
}

}  // namespace

std::optional<std::string> Localization::Find(std::string_view term) {
  const std::string key = KeyOf(term);
  for (const std::string& language : {Language(), std::string(kAuthoredLanguage)}) {
    const TermTable& table = TableOf(language);
    if (const auto found = table.find(key); found != table.end()) return found->second.AsText();
  }
  return std::nullopt;
}

std::string Localization::Translate(std::string_view term) {
  // A term left unset is no mistake, so it gets no warning.
  if (term.empty()) return "";
  if (std::optional<std::string> text = Find(term)) return *std::move(text);
  ReportMissing(KeyOf(term), "");
  return LastWords(KeyOf(term));
}

std::string Localization::Translate(std::string_view term, const TermValues& values) {
  const std::string text = Translate(term);
  std::string filled;
  size_t done = 0;
  // One pass, so that a value which looks like a place stays as it is.
  while (true) {
    const size_t open = text.find("{[", done);
    // If no "{[" was found, this search starts at npos and fails too, so one check covers both. In
    // "Hi {[Name]}!" open is 3 and close 9; the name is the 4 characters from 5, and the copy goes
    // on at 11.
    const size_t close = text.find("]}", open);
    if (close == std::string::npos) return filled + text.substr(done);
    filled += text.substr(done, open - done);
    if (const std::string* value = values.Find(text.substr(open + 2, close - open - 2))) filled += *value;
    done = close + 2;
  }
}

const std::string& Localization::Language() { return PerRun<LocaleState>().language; }

std::vector<std::string> Localization::Languages() {
  std::set<std::string> languages{kAuthoredLanguage};
  for (const std::string& file : Content::ListFiles("locale")) {
    // "locale/en/menu.json" has three parts and names "en"; a file directly in the locale folder
    // has two and is passed over.
    if (const auto path = Split(file, '/'); path.size() > 2) languages.emplace(path[1]);
  }
  return {languages.begin(), languages.end()};
}

bool Localization::SetLanguage(const std::string& language) {
  if (std::ranges::count(Languages(), language) == 0) return false;
  // The new language is in place before the event is raised, so listeners already translate into
  // it. Choosing the current one again raises nothing.
  if (std::exchange(PerRun<LocaleState>().language, language) != language) OnLanguageChanged().Raise();
  return true;
}

Event<>& Localization::OnLanguageChanged() { return PerRun<LocaleState>().onLanguageChanged; }

void Codec<Term>::Read(Term& value, const DataNode& node, ReadContext&) {
  value.key = node.IsNull() ? "" : node.AsText();
  // An unknown term is only warned about; the key is kept and written back unchanged.
  if (!value.empty() && !Localization::Find(value.key)) ReportMissing(KeyOf(value.key), node.Place() + ": ");
}

DataNode Codec<Term>::Write(const Term& value) { return DataNode::Text(value.key); }

}  // namespace engine
