#pragma once

#include <array>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/core/math/math.h"
#include "engine/core/objects/ref.h"
#include "engine/core/ordered_map.h"
#include "engine/core/reflection/data_node.h"
#include "engine/core/reflection/enum.h"
#include "engine/core/reflection/type_info.h"

namespace engine {

/// What a reference must point at.
struct RefTarget {
  const TypeInfo* type;  ///< Null for an interface.
  const std::type_info& cppType;
  bool (*hasInterface)(Object* candidate) = nullptr;

  bool Accepts(Object& candidate) const { return type ? candidate.IsA(*type) : hasInterface(&candidate); }
  std::string Name() const { return type ? type->name : NameOfType(cppType); }

  template <class T>
  static RefTarget Of() {
    if constexpr (Described<T>) {
      return {&TypeOf<T>(), typeid(T)};
    } else {
      return {nullptr, typeid(T), [](Object* candidate) { return Cast<T>(candidate) != nullptr; }};
    }
  }
};

/// Where a value is being read. This base serves save files: references name assets by path, and fields that the
/// code no longer has are skipped.
class ReadContext {
 public:
  virtual ~ReadContext() = default;
  /// The object that `node` names. Fails at `node` rather than answering null.
  virtual Object* Resolve(const DataNode& node, const RefTarget& target);
  /// What resolves `node` when it is called: for a reference that is loaded only once it is used.
  virtual std::function<Object*()> Later(const DataNode& node, const RefTarget& target);
  virtual bool SkipsUnknownFields() const { return true; }
};

/// The state of one cloning: references to what was cloned move to the copies.
struct CopyContext {
  std::unordered_map<uint32_t, Object*> copies;  ///< By the original's handle slot.

  Object* CopyOf(Handle original) const;
};

/// How a `T` is read from and written to data. Specialise it for a type with a spelling of its own:
///   static void Read(T&, const DataNode&, ReadContext&);
///   static DataNode Write(const T&);                         // only if it is saved
///   static void Copy(T& to, const T& from, CopyContext&);    // only if assignment is not enough
template <class T>
struct Codec;

template <class T>
void ReadValue(T& value, const DataNode& node, ReadContext& context) {
  Codec<T>::Read(value, node, context);
}

template <class T>
T ReadValue(const DataNode& node, ReadContext& context) {
  T value{};
  Codec<T>::Read(value, node, context);
  return value;
}

/// Reads outside any scene or asset, as for a save file.
template <class T>
T ReadValue(const DataNode& node) {
  ReadContext context;
  return ReadValue<T>(node, context);
}

template <class T>
DataNode WriteValue(const T& value) {
  if constexpr (requires { Codec<T>::Write(value); }) {
    return Codec<T>::Write(value);
  } else {
    throw DataError(NameOfType(typeid(T)) + " cannot be saved");
  }
}

template <class T>
void CopyValue(T& to, const T& from, CopyContext& context) {
  if constexpr (requires { Codec<T>::Copy(to, from, context); }) {
    Codec<T>::Copy(to, from, context);
  } else {
    to = from;
  }
}

#define ENGINE_DECLARE_CODEC(T)                                             \
  template <>                                                               \
  struct Codec<T> {                                                         \
    static void Read(T& value, const DataNode& node, ReadContext& context); \
    static DataNode Write(const T& value);                                  \
  }

ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(DataNode);
ENGINE_DECLARE_CODEC(EnumValue);
ENGINE_DECLARE_CODEC(Vec2);    // [x, y], or one number for both
ENGINE_DECLARE_CODEC(Vec3);    // likewise
ENGINE_DECLARE_CODEC(Vec4);    // likewise
ENGINE_DECLARE_CODEC(Quat);    // Euler angles
ENGINE_DECLARE_CODEC(Color);   // "#RRGGBB", "#RRGGBBAA", a name of the palette, "name/alpha", or [r, g, b, a]
ENGINE_DECLARE_CODEC(Rect);    // [x, y, width, height]
ENGINE_DECLARE_CODEC(Bounds);  // {center, size}

namespace detail {

int ReadEnum(const EnumInfo& type, const DataNode& node, bool isFlags);
DataNode WriteReference(const Object* target);
void ReadObject(Object& object, const DataNode& node, ReadContext& context);
void CopyObject(Object& to, const Object& from, CopyContext& context);
/// Takes `Type` or `Type: fields` apart.
std::pair<const DataNode&, const DataNode&> SplitTypeAndFields(const DataNode& node);
std::shared_ptr<Object> ReadPolymorphic(const TypeInfo& base, const DataNode& node, ReadContext& context);
DataNode WritePolymorphic(Object* object);
std::shared_ptr<Object> CopyPolymorphic(Object* object, CopyContext& context);

template <class Map, class K, class V>
struct MapCodec {
  static void Read(Map& map, const DataNode& node, ReadContext& context) {
    map.clear();
    for (const auto& [key, value] : node.Members()) ReadValue(map[ReadValue<K>(key, context)], value, context);
  }
  static DataNode Write(const Map& map) {
    DataNode node = DataNode::Map();
    for (const auto& [key, value] : map) node.Set(WriteValue(key).AsText(), WriteValue(value));
    return node;
  }
  static void Copy(Map& to, const Map& from, CopyContext& context) {
    to.clear();
    for (const auto& [key, value] : from) {
      K copiedKey{};
      CopyValue(copiedKey, key, context);
      CopyValue(to[copiedKey], value, context);
    }
  }
};

}  // namespace detail

template <std::integral T>
struct Codec<T> {
  static void Read(T& value, const DataNode& node, ReadContext&) {
    const int64_t number = node.AsInteger();
    if (!std::in_range<T>(number)) node.Fail("the number is out of range");
    value = static_cast<T>(number);
  }
  static DataNode Write(T value) { return DataNode::Literal(std::to_string(value)); }
};

/// A member's name; for flags, a list of names.
template <DescribedEnum E>
struct Codec<E> {
  static void Read(E& value, const DataNode& node, ReadContext&) {
    value = static_cast<E>(detail::ReadEnum(EnumInfoOf<E>(), node, requires(E a) { a | a; }));
  }
  static DataNode Write(E value) { return DataNode::Text(EnumName(value)); }
};

/// A record, or an `Object` held by value. Records may have `AfterRead()` and `BeforeWrite()`, as objects do.
template <Described T>
struct Codec<T> {
  static void Read(T& value, const DataNode& node, ReadContext& context) {
    TypeOf<T>().Read(Instance(value), node, context);
    TypeOf<T>().CheckRequired(Instance(value), node);
    if constexpr (requires { value.AfterRead(); }) node.Blame([&] { value.AfterRead(); });
  }
  static DataNode Write(const T& value) { return TypeOf<T>().Write(Prepared(value)); }
  static void Copy(T& to, const T& from, CopyContext& context) {
    TypeOf<T>().Copy(Instance(to), Prepared(from), context);
    if constexpr (requires { to.AfterRead(); }) to.AfterRead();
  }

 private:
  static void* Instance(T& value) {
    return static_cast<std::conditional_t<std::derived_from<T, Object>, Object, T>*>(&value);
  }
  static const void* Prepared(const T& value) {
    T& writable = const_cast<T&>(value);
    if constexpr (requires { writable.BeforeWrite(); }) writable.BeforeWrite();
    return Instance(writable);
  }
};

template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& ref, const DataNode& node, ReadContext& context) {
    ref = node.IsNull() ? nullptr : Cast<T>(context.Resolve(node, RefTarget::Of<T>()));
  }
  static DataNode Write(const Ref<T>& ref) { return detail::WriteReference(ref.template As<Object>().get()); }
  static void Copy(Ref<T>& to, const Ref<T>& from, CopyContext& context) {
    Object* copy = context.CopyOf(from.handle());
    to = copy ? Ref<T>(Cast<T>(copy)) : from;
  }
};

/// An owned value, copied deeply. For an `Object` the data names its class: `ClassName: {fields}`.
template <class T>
struct Codec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& value, const DataNode& node, ReadContext& context) {
    if (node.IsNull()) {
      value.reset();
    } else if constexpr (std::derived_from<T, Object>) {
      value = std::static_pointer_cast<T>(detail::ReadPolymorphic(TypeOf<T>(), node, context));
    } else {
      ReadValue(*(value = std::make_shared<T>()), node, context);
    }
  }
  static DataNode Write(const std::shared_ptr<T>& value) {
    if constexpr (std::derived_from<T, Object>) {
      return detail::WritePolymorphic(value.get());
    } else {
      return value ? WriteValue(*value) : DataNode();
    }
  }
  static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, CopyContext& context) {
    if (!from) {
      to.reset();
    } else if constexpr (std::derived_from<T, Object>) {
      to = std::static_pointer_cast<T>(detail::CopyPolymorphic(from.get(), context));
    } else {
      CopyValue(*(to = std::make_shared<T>()), *from, context);
    }
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const DataNode& node, ReadContext& context) {
    if (node.IsNull()) return value.reset();
    ReadValue(value ? *value : value.emplace(), node, context);
  }
  static DataNode Write(const std::optional<T>& value) { return value ? WriteValue(*value) : DataNode(); }
  static void Copy(std::optional<T>& to, const std::optional<T>& from, CopyContext& context) {
    if (!from) return to.reset();
    CopyValue(to.emplace(), *from, context);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& list, const DataNode& node, ReadContext& context) {
    list.clear();
    for (const DataNode& item : node.Items()) list.push_back(ReadValue<T>(item, context));
  }
  static DataNode Write(const std::vector<T>& list) {
    DataNode node = DataNode::List();
    for (const T& item : list) node.Append(WriteValue(item));
    return node;
  }
  static void Copy(std::vector<T>& to, const std::vector<T>& from, CopyContext& context) {
    if constexpr (std::is_arithmetic_v<T>) {
      to = from;
    } else {
      to.clear();
      to.resize(from.size());
      for (size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], context);
    }
  }
};

template <class K, class V>
struct Codec<OrderedMap<K, V>> : detail::MapCodec<OrderedMap<K, V>, K, V> {};

template <class K, class V>
struct Codec<std::map<K, V>> : detail::MapCodec<std::map<K, V>, K, V> {};

}  // namespace engine
