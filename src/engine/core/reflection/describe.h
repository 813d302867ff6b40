#pragma once

#include "engine/core/reflection/box.h"
#include "engine/core/reflection/codec.h"
#include "engine/core/reflection/type_info.h"

namespace engine {

namespace detail {

template <class T>
bool IsEmptyValue(const T& value) {
  if constexpr (kIsRef<T> || kIsSharedPtr<T> || std::same_as<T, EnumValue>) {
    return !value;
  } else if constexpr (requires { value.empty(); }) {
    return value.empty();
  } else {
    return false;
  }
}

template <class T>
inline constexpr ValueOps kValueOps{
    typeid(T),
    [](void* value, const DataNode& node, ReadContext& context) { ReadValue(*static_cast<T*>(value), node, context); },
    [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
    [](void* to, const void* from, CopyContext& context) {
      CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), context);
    },
    [](const void* value) { return IsEmptyValue(*static_cast<const T*>(value)); },
};

}  // namespace detail

/// Collects a type's description. It is used through the macros below.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& type) : type(type) {}

  static T& From(void* instance) {
    if constexpr (std::derived_from<T, Object>) {
      return *static_cast<T*>(static_cast<Object*>(instance));
    } else {
      return *static_cast<T*>(instance);
    }
  }

  template <auto Member>
  FieldInfo& Field(std::string_view name, bool required) {
    using Value = std::remove_reference_t<decltype(From(nullptr).*Member)>;
    const auto locate = [](void* instance) -> void* { return &(From(instance).*Member); };
    return type.fields.emplace_back(FieldInfo{name, &detail::kValueOps<Value>, locate, required});
  }

  template <class Method>
  void Action(std::string_view name, Method method) {
    if constexpr (std::is_invocable_v<Method, T&>) {
      type.actions.push_back({name, [method](Object& target, const Box&) { (static_cast<T&>(target).*method)(); }});
    } else {
      using Value = decltype(ArgumentOf(method));
      type.actions.push_back(
          {name, [method](Object& target, const Box& given) { (static_cast<T&>(target).*method)(given.As<Value>()); },
           [](const DataNode& node, ReadContext& context) { return Box(ReadValue<Value>(node, context)); }});
    }
  }

  TypeInfo& type;

 private:
  template <class R, class C, class A>
  static std::conditional_t<std::same_as<A, std::string_view>, std::string, std::decay_t<A>> ArgumentOf(R (C::*)(A));
};

template <class T>
TypeInfo& TypeAccess::Make(const char* name) {
  using Base = typename T::Base;
  const TypeInfo* base = nullptr;
  if constexpr (!std::is_void_v<Base>) base = &Base::StaticType();
  TypeInfo& type = TypeInfo::Declare(name, typeid(T), base);
  if constexpr (std::derived_from<T, Object>) {
    if constexpr (requires { new T(); }) type.construct = []() -> Object* { return new T(); };
    if constexpr (requires { T::template CallbacksOf<T>(); }) type.callbacks = T::template CallbacksOf<T>();
  } else if constexpr (!std::is_void_v<Base>) {
    type.toBase = [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); };
  }
  TypeBuilder<T> builder(type);
  T::Describe(builder);
  return type;
}

}  // namespace engine

#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_TOKENS(a, b)
#define ENGINE_UNIQUE(prefix) ENGINE_JOIN(prefix, __COUNTER__)

/// In a source file, gives what content may set and call: `ENGINE_DESCRIBE(DropGate) { REQUIRED(bars); ACTION(Drop); }`
#define ENGINE_DESCRIBE(T)                                                                    \
  const ::engine::TypeInfo& T::StaticType() {                                                 \
    static const ::engine::TypeInfo& type = ::engine::TypeAccess::Make<T>(#T);                \
    return type;                                                                              \
  }                                                                                           \
  [[maybe_unused]] static const auto& ENGINE_UNIQUE(kType) = ::engine::TypeAccess::Type<T>(); \
  void T::Describe([[maybe_unused]] ::engine::TypeBuilder<T>& builder)

#define ENGINE_DESCRIBE_IN_CLASS(T)                                                 \
  static const ::engine::TypeInfo& StaticType() {                                   \
    static const ::engine::TypeInfo& type = ::engine::TypeAccess::Make<T>(nullptr); \
    return type;                                                                    \
  }                                                                                 \
  static void Describe([[maybe_unused]] ::engine::TypeBuilder<T>& builder)

/// For class templates, which content cannot name: `ENGINE_GENERIC_TYPE(Variable, Asset) { FIELD(initial); }`
#define ENGINE_GENERIC_TYPE(T, ...)                                               \
  ENGINE_DECLARE_SELF(T, __VA_ARGS__);                                            \
  const ::engine::TypeInfo& DynamicType() const override { return StaticType(); } \
  ENGINE_DESCRIBE_IN_CLASS(T)

/// For struct templates: `ENGINE_GENERIC_RECORD(Range) { FIELD(min); FIELD(max); }`
#define ENGINE_GENERIC_RECORD(T, ...)                                                              \
  ENGINE_DECLARE_SELF(T, ::std::tuple_element_t<0, ::std::tuple<__VA_OPT__(__VA_ARGS__, ) void>>); \
  ENGINE_DESCRIBE_IN_CLASS(T)

/// A field that is loaded, cloned and saved. Its default is its initialiser. `.Note("...")` may follow.
#define FIELD(member) builder.template Field<&Self::member>(#member, false)
/// The same under another name in data: `FIELD_AS(color_, "color")`.
#define FIELD_AS(member, name) builder.template Field<&Self::member>(name, false)
/// A field that content must not leave empty.
#define REQUIRED(member) builder.template Field<&Self::member>(#member, true)
/// A method, with at most one argument, that action lists may call.
#define ACTION(method) builder.Action(#method, &Self::method)
/// Lets `Mesh: hazards/bars` stand for `Mesh: {model: hazards/bars}`.
#define SHORT_FORM(fieldName) builder.type.shortField = #fieldName
/// Components with a lower order get each callback first. The default is 0.
#define ORDER(number) builder.type.order = (number)
/// Lets a scene node say `key: value` for this component.
#define NODE_KEY(key) builder.type.nodeKey = (key)
/// The folder of content/ that references to this asset type start from, and whose files need no `is`.
#define FOLDER(name) (builder.type.folder = (name), builder.type.ownsFolder = true)
/// Files with this ending, in the type's folder, are assets that get their bytes through `Asset::ReadFile`.
#define FILE_ENDING(ending) builder.type.fileEndings.push_back(ending)
