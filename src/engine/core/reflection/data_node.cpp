/*
 * Stores a tree of values in which `kind_` tells whether `text_`, `items_` or `members_` counts. A
 * scalar stays raw text until an accessor such as `AsInteger` parses it, so its spelling survives
 * and a wrong type shows only when it is read. Accessors that meet the wrong kind or spelling end
 * in `Fail`, which adds file, line and context to the message. `Append` and `Set` turn a null node
 * into a list or a map, and `ToJson` walks the tree recursively.
 */
#include "engine/core/reflection/data_node.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace engine {
namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  // `from_chars` takes no leading plus, so it is dropped first.
  if (text.starts_with('+')) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The parse must reach the end of the text, so `12px` gives nothing; neither does an empty text
  // or a number too large for `T`.
  return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

/// Whether the text is a number as JSON writes one: no sign but a minus, no leading zero, digits on both sides of a
/// point.
bool IsJsonNumber(std::string_view text) {
  size_t at = 0;
  const auto digits = [&] {
    const size_t from = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at - from;
  };
  if (at < text.size() && text[at] == '-') ++at;
  const size_t whole = digits();
  // `060` has three digits and starts with 0, so it is refused; the single 0 of `-0.5` is fine.
  if (whole == 0 || (whole > 1 && text[at - whole] == '0')) return false;
  if (at < text.size() && text[at] == '.' && (++at, digits() == 0)) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    if (++at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (digits() == 0) return false;
  }
  return at == text.size();
}

/// A number typed in another way (`060`, `+0.12`, `.5`) as JSON writes it; whole numbers stay exact.
std::string JsonNumber(std::string_view text, double number) {
  if (IsJsonNumber(text)) return std::string(text);
  // Going through `double` would round large whole numbers: `+9007199254740993` would end in 2
  // instead of 3.
  if (const auto whole = ParseWhole<int64_t>(text)) return fmt::format("{}", *whole);
  return fmt::format("{}", number);
}

std::string Quoted(std::string_view text) {
  std::string json = "\"";
  for (const char letter : text) {
    if (static_cast<unsigned char>(letter) < 0x20 || letter == 0x7f) {
      json += fmt::format("\\u{:04x}", static_cast<int>(letter));
      continue;
    }
    if (letter == '"' || letter == '\\') json += '\\';
    json += letter;
  }
  return json + '"';
}

}  // namespace

// These are defaulted here because the header declares them while `Member`, which the vector of
// members needs whole, is still incomplete.
DataNode::DataNode() = default;
DataNode::DataNode(const DataNode&) = default;
DataNode::DataNode(DataNode&&) noexcept = default;
DataNode& DataNode::operator=(const DataNode&) = default;
DataNode& DataNode::operator=(DataNode&&) noexcept = default;
DataNode::~DataNode() = default;

DataNode DataNode::Text(std::string text) {
  DataNode node = Literal(std::move(text));
  node.isText_ = true;
  return node;
}

DataNode DataNode::Literal(std::string text) {
  DataNode node;
  node.kind_ = Kind::Scalar;
  node.text_ = std::move(text);
  return node;
}

DataNode DataNode::List() {
  DataNode node;
  node.kind_ = Kind::List;
  return node;
}

DataNode DataNode::Map() {
  DataNode node;
  node.kind_ = Kind::Map;
  return node;
}

// Takes over file and line but not the context. It works on temporaries only, as in
// `Literal(text).PlacedAt(node)`.
DataNode DataNode::PlacedAt(const DataNode& other) && {
  file_ = other.file_;
  line_ = other.line_;
  return std::move(*this);
}

// Must be called before the node is moved from, because a move takes the pointers to file and
// context along.
DataNode DataNode::Where() const {
  DataNode where;
  where.file_ = file_;
  where.line_ = line_;
  where.context_ = context_;
  return where;
}

bool DataNode::IsNumber() const { return IsScalar() && !isText_ && ParseWhole<double>(text_); }

const std::string& DataNode::AsText() const {
  if (!IsScalar()) Fail("expected a single value");
  return text_;
}

bool DataNode::AsBool() const {
  // `AsText` comes first and fails on anything but a scalar, so `text_` can be used directly after
  // it.
  if (AsText() != "true" && text_ != "false") Fail(fmt::format("expected true or false, not '{}'", text_));
  return text_ == "true";
}

int64_t DataNode::AsInteger() const {
  // Only the spelling counts, not the quotes, so a whole-number map key that `Set` stored as a
  // text still reads. `5.0` and `1e3` are refused because the parse stops early.
  const auto value = ParseWhole<int64_t>(AsText());
  if (!value) Fail(fmt::format("expected a whole number, not '{}'", text_));
  return *value;
}

double DataNode::AsNumber() const {
  const auto value = ParseWhole<double>(AsText());
  // `from_chars` also accepts `inf` and `nan`, which the second check turns away.
  if (!value || !std::isfinite(*value)) Fail(fmt::format("expected a number, not '{}'", text_));
  return *value;
}

float DataNode::AsFloat() const {
  // Parsed as `float` directly, so `1e39`, which a `double` could hold, fails here.
  const auto value = ParseWhole<float>(AsText());
  if (!value || !std::isfinite(*value)) Fail(fmt::format("expected a number, not '{}'", text_));
  return *value;
}

void DataNode::Expect(Kind kind, const char* what) const {
  if (kind_ != kind && !IsNull()) Fail(fmt::format("expected {}", what));
}

const std::vector<DataNode>& DataNode::Items() const {
  Expect(Kind::List, "a list");
  return items_;
}

const std::vector<DataNode::Member>& DataNode::Members() const {
  Expect(Kind::Map, "a map of keys and values");
  return members_;
}

std::vector<DataNode>& DataNode::Items() { return const_cast<std::vector<DataNode>&>(std::as_const(*this).Items()); }

std::vector<DataNode::Member>& DataNode::Members() {
  return const_cast<std::vector<Member>&>(std::as_const(*this).Members());
}

// The first match wins. The pointer leads into `members_` and is good only until members are added
// or removed.
const DataNode* DataNode::Find(std::string_view key) const {
  for (const Member& member : Members()) {
    if (member.key.text_ == key) return &member.value;
  }
  return nullptr;
}

const DataNode& DataNode::At(std::string_view key) const {
  const DataNode* value = Find(key);
  if (!value) Fail(fmt::format("'{}' is missing", key));
  return *value;
}

void DataNode::Append(DataNode item) {
  // `Items()` lets a null node through and fails on a scalar or a map before anything has changed.
  Items().push_back(std::move(item));
  kind_ = Kind::List;
}

void DataNode::Set(std::string_view key, DataNode value) {
  if (const DataNode* existing = Find(key)) {
    *const_cast<DataNode*>(existing) = std::move(value);
  } else {
    // The braces are evaluated from left to right, so the key copies the place of `value` before
    // `value` is moved away.
    members_.push_back({Text(std::string(key)).PlacedAt(value), std::move(value)});
  }
  kind_ = Kind::Map;
}

void DataNode::Erase(std::string_view key) {
  std::erase_if(Members(), [&](const Member& member) { return member.key.text_ == key; });
}

void DataNode::Merge(const DataNode& overrides) {
  // Laying {b: {c: 5}, e: 4} over {a: 1, b: {c: 2, d: 3}} gives {a: 1, b: {c: 5, d: 3}, e: 4}. A
  // null override replaces the old value; it does not keep it.
  if (!IsMap() || !overrides.IsMap()) {
    *this = overrides;
    return;
  }
  for (const Member& member : overrides.members_) {
    if (const DataNode* existing = Find(member.key.text_)) {
      const_cast<DataNode*>(existing)->Merge(member.value);
    } else {
      members_.push_back(member);
    }
  }
  // Errors of the merged map, such as a missing key, now point at the overrides; members they did
  // not touch keep their own places.
  file_ = overrides.file_;
  line_ = overrides.line_;
}

std::string DataNode::ToJson() const {
  std::string inner;
  const auto separate = [&] { inner += inner.empty() ? "" : ","; };
  switch (kind_) {
    case Kind::Null:
      break;
    case Kind::Scalar: {
      if (isText_) return Quoted(text_);
      if (text_ == "true" || text_ == "false") return text_;
      const auto number = ParseWhole<double>(text_);
      // An unquoted word that is neither a truth value nor a finite number gets quotes, as JSON
      // has no bare words.
      return number && std::isfinite(*number) ? JsonNumber(text_, *number) : Quoted(text_);
    }
    case Kind::List:
      for (const DataNode& item : items_) {
        separate();
        inner += item.ToJson();
      }
      return "[" + inner + "]";
    case Kind::Map:
      for (const Member& member : members_) {
        separate();
        inner += Quoted(member.key.text_) + ":" + member.value.ToJson();
      }
      return "{" + inner + "}";
  }
  // Only a null node gets here; the other kinds have returned.
  return "null";
}

std::string DataNode::Place() const { return file_ ? fmt::format("{}:{}", *file_, line_) : ""; }

void DataNode::SetContext(std::string context) { context_ = std::make_shared<const std::string>(std::move(context)); }

void DataNode::Fail(std::string_view message) const {
  std::string text = file_ ? fmt::format("{}: {}", Place(), message) : std::string(message);
  if (context_) text += fmt::format(" ({})", *context_);
  throw DataError(std::move(text));
}

// A `DataError` passes unchanged, so the more exact place of a deeper node is kept. It must be
// caught first because it is a `std::exception` as well.
void DataNode::Blame(const std::function<void()>& action) const {
  try {
    action();
  } catch (const DataError&) {
    throw;
  } catch (const std::exception& failure) {
    Fail(failure.what());
  }
}

}  // namespace engine
