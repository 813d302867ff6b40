/*
 * Turns data nodes into curves and gradients and back. The shape of a curve's node picks its
 * reader: a number is a constant, another scalar names an ease, a map is the long form and a list
 * holds keys. Writing a curve uses the long form with both slopes of each key, so that reading it
 * back does not depend on derived slopes.
 */
#include "engine/core/math/curve.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr std::string_view kStep = "step";

// The word for a step stands for an infinite slope, which makes `Evaluate` hold the earlier value;
// `WriteTangent` is the reverse.
float ReadTangent(const DataNode& node) { return node.AsText() == kStep ? kInfinity : node.AsFloat(); }

DataNode WriteTangent(float tangent) {
  return std::isinf(tangent) ? DataNode::Text(std::string(kStep)) : WriteValue(tangent);
}

/// Each key is [time, value], [time, value, slope] or [time, value, slope in, slope out].
std::vector<CurveKey> ReadKeys(const DataNode& node, bool smooth) {
  std::vector<Vec2> points;
  for (const DataNode& key : node.Items()) {
    const auto& numbers = key.Items();
    if (numbers.size() < 2 || numbers.size() > 4) key.Fail("expected [time, value], with up to two slopes");
    // Equal times pass and make a jump. Going back in time must fail, as sorting would break the
    // match by index between keys and nodes below.
    if (!points.empty() && numbers[0].AsFloat() < points.back().x) key.Fail("the keys must be in order of time");
    points.emplace_back(numbers[0].AsFloat(), numbers[1].AsFloat());
  }
  // Slopes are derived for all keys first; those written out then replace them key by key.
  std::vector<CurveKey> keys = (smooth ? Curve::Smooth(points) : Curve::Polyline(points)).keys();
  for (size_t i = 0; i < keys.size(); ++i) {
    const auto& numbers = node.Items()[i].Items();
    if (numbers.size() == 2) continue;
    keys[i].inTangent = ReadTangent(numbers[2]);
    // With three numbers the last is also the third, so one slope serves both sides: [1, 5, 2] has
    // 2 in and out, while [1, 5, 2, -1] has 2 in and -1 out.
    keys[i].outTangent = ReadTangent(numbers.back());
  }
  return keys;
}

Curve ReadLongForm(const DataNode& node) {
  const std::vector<std::string> fields = {"keys", "smooth", "ease", "wrap"};
  // A misspelt field fails here instead of being ignored.
  for (const auto& [key, value] : node.Members()) {
    if (std::ranges::count(fields, key.AsText()) == 0) {
      key.Fail("a curve has no field '" + key.AsText() + "'" + SuggestNearest(key.AsText(), fields));
    }
  }
  const DataNode *keys = node.Find("keys"), *smooth = node.Find("smooth");
  // Without keys the curve runs from (0, 0) to (1, 1), so a map with only an ease is that ease.
  Curve curve = keys ? Curve(ReadKeys(*keys, smooth && smooth->AsBool())) : Curve::Linear();
  if (const DataNode* ease = node.Find("ease")) curve.SetEase(ReadValue<Ease>(*ease));
  if (const DataNode* wrap = node.Find("wrap")) curve.SetWrap(ReadValue<CurveWrap>(*wrap));
  return curve;
}

DataNode ListOf(std::initializer_list<DataNode> items) {
  DataNode list = DataNode::List();
  list.Items().assign(items);
  return list;
}

}  // namespace

void Codec<Curve>::Read(Curve& value, const DataNode& node, ReadContext&) {
  // Tested before the other scalars, which are read as the name of an ease.
  if (node.IsNumber()) {
    value = Curve::Constant(node.AsFloat());
  } else if (node.IsScalar()) {
    value = Curve::FromEase(ReadValue<Ease>(node));
  } else {
    value = node.IsMap() ? ReadLongForm(node) : Curve(ReadKeys(node, false));
  }
}

DataNode Codec<Curve>::Write(const Curve& value) {
  DataNode keys = DataNode::List();
  for (const CurveKey& key : value.keys()) {
    keys.Append(ListOf(
        {WriteValue(key.time), WriteValue(key.value), WriteTangent(key.inTangent), WriteTangent(key.outTangent)}));
  }
  // `smooth` is not written, because the slopes it led to are already in the keys. A missing ease
  // reads back as none.
  DataNode node = DataNode::Map();
  node.Set("keys", std::move(keys));
  node.Set("wrap", WriteValue(value.wrap()));
  if (value.ease()) node.Set("ease", WriteValue(*value.ease()));
  return node;
}

void Codec<Gradient>::Read(Gradient& value, const DataNode& node, ReadContext& context) {
  // A list that begins with a number is the channels of one colour, not a list of keys.
  const bool oneColor = node.IsScalar() || (!node.Items().empty() && node.Items()[0].IsNumber());
  if (oneColor) {
    value = Gradient(ReadValue<Color>(node, context));
    return;
  }
  const auto& items = node.Items();
  std::vector<Gradient::Key> keys;
  for (const DataNode& item : items) {
    // A list of two is a time and a colour. Anything else is a colour placed by its index, as
    // `keys.size()` counts the items read so far: three colours land at 0, 0.5 and 1.
    if (item.IsList() && item.Items().size() == 2) {
      keys.push_back({item.Items()[0].AsFloat(), ReadValue<Color>(item.Items()[1], context)});
    } else {
      keys.push_back({InverseLerp(0.f, items.size() - 1.f, keys.size()), ReadValue<Color>(item, context)});
    }
  }
  value = Gradient(std::move(keys));
}

DataNode Codec<Gradient>::Write(const Gradient& value) {
  DataNode keys = DataNode::List();
  for (const auto& key : value.keys()) keys.Append(ListOf({WriteValue(key.time), WriteValue(key.color)}));
  return keys;
}

}  // namespace engine
