/*
 * Turns engine values into `DataNode` trees and back, and copies objects through their `TypeInfo`.
 * A reader checks the shape of its node and fails through it, so that the error names the place in
 * the text; a writer picks `Literal` or `Text`, which later decides about quotes in JSON.
 * Polymorphic objects are split into class name and fields, created by that name and filled by
 * `ReadObject`. `BeforeWrite` runs before an object's fields are written or copied, `AfterRead`
 * once they are filled.
 */
#include "engine/core/reflection/codec.h"

#include <fmt/format.h>

#include "engine/core/palette.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

template <class T>
DataNode WriteNumber(T value) {
  // JSON has no spelling for these, and one bad number must not cost the whole file.
  if (std::isnan(value)) value = 0;
  // Infinity becomes the largest finite number of its sign, which `AsFloat` and `AsNumber` accept
  // on the way back. A NaN compares false with both limits and would pass through, so it is
  // replaced first.
  value = std::clamp(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
  return DataNode::Literal(fmt::format("{}", value));
}

template <int N>
glm::vec<N, float> ReadVector(const DataNode& node) {
  if (node.IsScalar()) return glm::vec<N, float>(node.AsFloat());
  // A null node fails here too, although `Items()` would take it for an empty list.
  if (!node.IsList() || node.Items().size() != N) node.Fail(fmt::format("expected a list of {} numbers", N));
  glm::vec<N, float> vector;
  for (int i = 0; i < N; ++i) vector[i] = node.Items()[i].AsFloat();
  return vector;
}

template <class Vector>
DataNode WriteVector(const Vector& vector) {
  DataNode node = DataNode::List();
  for (int i = 0; i < Vector::length(); ++i) node.Append(WriteNumber(vector[i]));
  return node;
}

std::vector<std::string> MemberNames(const EnumInfo& type, const std::string& prefix = "") {
  std::vector<std::string> names;
  for (const auto& member : type.members()) names.push_back(prefix + member.name);
  return names;
}

Color ReadNamedColor(std::string_view name, const DataNode& place) {
  const auto& colors = PerRun<Palette>().colors;
  // A palette name wins over the same text read as hex. `place` only reports the failure, since
  // `name` may be just part of its text.
  if (const auto named = colors.find(name); named != colors.end()) return named->second;
  if (const auto hex = Color::FromHex(name)) return *hex;
  std::vector<std::string> valid;
  for (const auto& [known, color] : colors) valid.push_back(known);
  place.Fail(fmt::format("'{}' is no colour{}", name, SuggestNearest(name, valid)));
}

}  // namespace

Object* CopyContext::CopyOf(Handle original) const {
  // The map is keyed by slot alone, so a dead handle gives null even if its slot number is in
  // there. `Codec<Ref<T>>` then keeps the original reference.
  const auto found = original.IsAlive() ? copies.find(original.slot) : copies.end();
  return found == copies.end() ? nullptr : found->second;
}

void Codec<bool>::Read(bool& value, const DataNode& node, ReadContext&) { value = node.AsBool(); }
DataNode Codec<bool>::Write(const bool& value) { return DataNode::Literal(value ? "true" : "false"); }

void Codec<float>::Read(float& value, const DataNode& node, ReadContext&) { value = node.AsFloat(); }
DataNode Codec<float>::Write(const float& value) { return WriteNumber(value); }

void Codec<double>::Read(double& value, const DataNode& node, ReadContext&) { value = node.AsNumber(); }
DataNode Codec<double>::Write(const double& value) { return WriteNumber(value); }

void Codec<std::string>::Read(std::string& value, const DataNode& node, ReadContext&) {
  // A bare truth value is a mistake, not a text: `m_guid: true` would name nothing that could be found again.
  if (node.IsScalar() && !node.IsQuoted() && (node.AsText() == "true" || node.AsText() == "false")) {
    node.Fail(fmt::format("expected a text, not {}; write \"{}\" for the word", node.AsText(), node.AsText()));
  }
  value = node.IsNull() ? "" : node.AsText();
}
// Marked as a text, the word "true" passes the check in `Read` when this node is read back.
DataNode Codec<std::string>::Write(const std::string& value) { return DataNode::Text(value); }

void Codec<DataNode>::Read(DataNode& value, const DataNode& node, ReadContext&) { value = node; }
DataNode Codec<DataNode>::Write(const DataNode& value) { return value; }

void Codec<Vec2>::Read(Vec2& value, const DataNode& node, ReadContext&) { value = ReadVector<2>(node); }
DataNode Codec<Vec2>::Write(const Vec2& value) { return WriteVector(value); }

void Codec<Vec3>::Read(Vec3& value, const DataNode& node, ReadContext&) { value = ReadVector<3>(node); }
DataNode Codec<Vec3>::Write(const Vec3& value) { return WriteVector(value); }

void Codec<Vec4>::Read(Vec4& value, const DataNode& node, ReadContext&) { value = ReadVector<4>(node); }
DataNode Codec<Vec4>::Write(const Vec4& value) { return WriteVector(value); }

void Codec<Quat>::Read(Quat& value, const DataNode& node, ReadContext&) { value = FromEuler(ReadVector<3>(node)); }
DataNode Codec<Quat>::Write(const Quat& value) { return WriteVector(ToEuler(value)); }

void Codec<Rect>::Read(Rect& value, const DataNode& node, ReadContext&) {
  const Vec4 numbers = ReadVector<4>(node);
  value = {numbers.x, numbers.y, numbers.z, numbers.w};
}
DataNode Codec<Rect>::Write(const Rect& value) { return WriteVector(Vec4(value.Min(), value.Size())); }

void Codec<Bounds>::Read(Bounds& value, const DataNode& node, ReadContext&) {
  value = {ReadVector<3>(node.At("center")), ReadVector<3>(node.At("size"))};
}
DataNode Codec<Bounds>::Write(const Bounds& value) {
  DataNode node;
  node.Set("center", WriteVector(value.center));
  node.Set("size", WriteVector(value.size));
  return node;
}

void Codec<Color>::Read(Color& value, const DataNode& node, ReadContext&) {
  // In YAML an unquoted `#` after a space starts a comment, so a bare `#FF0000` arrives as null.
  if (node.IsNull()) node.Fail("expected a colour; one that starts with '#' needs quotes");
  if (node.IsList()) {
    // Three numbers get alpha 1. Any other count goes to `ReadVector<4>`, which refuses all but
    // four.
    value = Color::FromVec4(node.Items().size() == 3 ? Vec4(ReadVector<3>(node), 1.f) : ReadVector<4>(node));
    return;
  }
  const std::string& text = node.AsText();
  const size_t slash = text.find('/');
  value = ReadNamedColor(text.substr(0, slash), node);
  // For `red/0.5` the name is `red` and the alpha 0.5, which replaces any alpha from the hex
  // digits. The new node has no place of its own, so it borrows that of the colour for its errors.
  if (slash != std::string::npos) value.a = DataNode::Literal(text.substr(slash + 1)).PlacedAt(node).AsFloat();
}
DataNode Codec<Color>::Write(const Color& value) { return WriteVector(value.ToVec4()); }

void Codec<EnumValue>::Read(EnumValue& value, const DataNode& node, ReadContext&) {
  value = node.IsNull() ? EnumValue() : EnumValue::Parse(node.AsText());
  if (value || node.IsNull()) return;
  std::vector<std::string> valid;
  for (const EnumInfo* type : EnumInfo::All()) {
    for (std::string& name : MemberNames(*type, type->name() + ".")) valid.push_back(std::move(name));
  }
  node.Fail(fmt::format("'{}' is no enumeration member{}", node.AsText(), SuggestNearest(node.AsText(), valid)));
}
DataNode Codec<EnumValue>::Write(const EnumValue& value) {
  return value ? DataNode::Text(value.FullName()) : DataNode();
}

// Reads one member, or a list whose values are joined bit by bit: names worth 1 and 4 give 5, an
// empty list gives 0. A single text is tried as a name before it is tried as a number.
int detail::ReadEnum(const EnumInfo& type, const DataNode& node, bool isFlags) {
  if (node.IsList()) {
    int flags = 0;
    for (const DataNode& item : node.Items()) flags |= ReadEnum(type, item, isFlags);
    return flags;
  }
  const std::string& name = node.AsText();
  if (const auto value = type.ValueOf(name)) return *value;
  // A value is saved as its number when no member has its name: a member's number, or for flags several members' bits.
  if (DataNode::Literal(name).IsNumber()) {
    // The test above wraps the text in a new `Literal` because `Codec<E>::Write` makes text nodes,
    // for which `IsNumber` is false. A fraction passes that test but fails here.
    const int number = ReadValue<int>(node);
    int bits = 0;
    for (const EnumInfo::Member& member : type.members()) {
      if (member.value == number) return number;
      bits |= member.value;
    }
    // With members 1, 2 and 4, `bits` is 7: 5 passes because 5 & ~7 is 0, while 9 leaves 8 over
    // and fails.
    if (isFlags && (number & ~bits) == 0) return number;
    node.Fail(fmt::format("{} has no member numbered {}", type.name(), number));
  }
  node.Fail(fmt::format("{} has no member '{}'{}", type.name(), name, SuggestNearest(name, MemberNames(type))));
}

void detail::ReadObject(Object& object, const DataNode& node, ReadContext& context) {
  object.Type().Read(&object, node, context);
  object.Type().CheckRequired(&object, node);
  // What `AfterRead` throws without being a `DataError` is reported at this object's node.
  node.Blame([&] { object.AfterRead(); });
}

void detail::CopyObject(Object& to, const Object& from, CopyContext& context) {
  // The cast lets `BeforeWrite` run on the source, so copying may change it just as writing may.
  const_cast<Object&>(from).BeforeWrite();
  from.Type().Copy(&to, &from, context);
  to.AfterRead();
}

// The result refers into `node`, which must outlive it; `kNoFields` is static so that it outlives
// the call. `Door: {open: true}` gives the key `Door` and the map, a bare `Door` gives itself and
// a null node.
std::pair<const DataNode&, const DataNode&> detail::SplitTypeAndFields(const DataNode& node) {
  static const DataNode kNoFields;
  if (node.IsScalar()) return {node, kNoFields};
  if (node.Members().size() != 1) node.Fail("expected 'Type' or 'Type: {fields}'");
  return {node.Members()[0].key, node.Members()[0].value};
}

std::shared_ptr<Object> detail::ReadPolymorphic(const TypeInfo& base, const DataNode& node, ReadContext& context) {
  const auto [name, fields] = SplitTypeAndFields(node);
  std::shared_ptr<Object> object;
  name.Blame([&] { object = TypeInfo::Named(name, base).Create(); });
  // `kNoFields` has no place, so null fields are replaced by a null node placed at the type's
  // name. Failures reported through it then still point into the file.
  ReadObject(*object, fields.IsNull() ? DataNode().PlacedAt(name) : fields, context);
  return object;
}

DataNode detail::WritePolymorphic(Object* object) {
  DataNode node;
  if (!object) return node;
  object->BeforeWrite();
  // One key, the class name, holds the fields: the shape that `SplitTypeAndFields` takes apart.
  node.Set(object->Type().name, object->Type().Write(object));
  return node;
}

// `object` must not be null; `Codec<std::shared_ptr<T>>` checks that before calling. The copy gets
// the class the object itself reports, not that of the pointer holding it.
std::shared_ptr<Object> detail::CopyPolymorphic(Object* object, CopyContext& context) {
  const std::shared_ptr<Object> copy = object->Type().Create();
  CopyObject(*copy, *object, context);
  return copy;
}

}  // namespace engine
