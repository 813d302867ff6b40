#include "engine/content/template_parameters.h"

#include <fmt/format.h>

#include "engine/core/reflection/codec.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr int kMostRepeats = 10000;

std::string Placeholder(const DataNode& name) { return "$(" + name.AsText() + ")"; }

void Substitute(DataNode& node, const DataNode& values);

/// A placeholder alone takes any value; inside a longer text it takes the value's text. Either way a failure names the
/// place of the value that was given, and the template's line that uses it.
void SubstituteScalar(DataNode& node, const DataNode& values) {
  if (node.AsText().find("$(") == std::string::npos) return;
  const std::string usedAt = node.Place();
  const auto remember = [&](DataNode& result) {
    if (!usedAt.empty() && result.Place() != usedAt) result.SetContext(fmt::format("where {} uses it", usedAt));
  };
  std::string text = node.AsText();
  const DataNode* given = nullptr;
  for (const auto& [name, value] : values.Members()) {
    if (node.AsText() == Placeholder(name)) {
      node = value;
      return remember(node);
    }
    if (text.find(Placeholder(name)) == std::string::npos) continue;
    // A list or map cannot stand inside a text: it stays a placeholder, and the failure it brings names the value.
    if (value.IsScalar() || value.IsNull()) {
      text = ReplaceAll(std::move(text), Placeholder(name), value.IsNull() ? "" : value.AsText());
    }
    if (!given && !value.Place().empty()) given = &value;
  }
  node = DataNode::Literal(std::move(text)).PlacedAt(given ? *given : node);
  remember(node);
}

void SubstituteMap(DataNode& node, const DataNode& values) {
  if (IsRepeated(node) && values.Find("i")) {
    // An inner repeat counts for itself.
    DataNode outer = values;
    outer.Erase("i");
    outer.Erase("n");
    return SubstituteMap(node, outer);
  }
  // A key whose parameter has no value is left out, so that the field keeps its default.
  std::vector<DataNode::Member>& members = node.Members();
  size_t kept = 0;
  for (size_t at = 0; at < members.size(); ++at) {
    const bool wasNull = members[at].value.IsNull();
    Substitute(members[at].key, values);
    Substitute(members[at].value, values);
    if (!wasNull && members[at].value.IsNull()) continue;
    if (kept != at) members[kept] = std::move(members[at]);
    ++kept;
  }
  members.erase(members.begin() + static_cast<std::ptrdiff_t>(kept), members.end());
}

void Substitute(DataNode& node, const DataNode& values) {
  if (node.IsScalar()) return SubstituteScalar(node, values);
  if (node.IsMap()) return SubstituteMap(node, values);
  for (DataNode& item : node.Items()) Substitute(item, values);
}

}  // namespace

DataNode BindParameters(DataNode definition, const DataNode* given) {
  const DataNode* declared = definition.Find("params");
  const bool hasParams = declared != nullptr;
  DataNode values = declared ? *declared : DataNode();
  static const std::vector<DataNode::Member> kNone;
  for (const auto& [name, value] : given ? given->Members() : kNone) {
    if (!values.Find(name.AsText())) {
      std::vector<std::string> valid;
      for (const auto& member : values.Members()) valid.push_back(member.key.AsText());
      name.Fail(
          fmt::format("the template has no parameter '{}'{}", name.AsText(), SuggestNearest(name.AsText(), valid)));
    }
    values.Set(name.AsText(), value);
  }
  definition.Erase("params");
  if (hasParams) Substitute(definition, values);
  return definition;
}

bool IsRepeated(const DataNode& node) { return node.Find("repeat") || node.Find("each"); }

std::vector<DataNode> ExpandRepeat(const DataNode& node) {
  const DataNode* each = node.Find("each");
  const int count = each ? static_cast<int>(each->Items().size()) : ReadValue<int>(node.At("repeat"));
  if (count < 0 || count > kMostRepeats) node.Fail(fmt::format("a repeat has 0 to {} copies", kMostRepeats));
  DataNode pattern = node;
  pattern.Erase("repeat");
  pattern.Erase("each");

  std::vector<DataNode> copies(count, pattern);
  for (int i = 0; i < count; ++i) {
    DataNode values;
    if (each && each->Items()[i].IsMap()) values = each->Items()[i];
    if (each) values.Set("it", each->Items()[i]);
    values.Set("i", WriteValue(i).PlacedAt(node));
    values.Set("n", WriteValue(i + 1).PlacedAt(node));
    Substitute(copies[i], values);
  }
  return copies;
}

}  // namespace engine
