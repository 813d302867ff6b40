/*
 * Builds a template's object tree in two passes. `TreeBuilder::Apply` walks the definition,
 * creating objects and components and noting a `Fill` for each set of fields. `FillFields` then
 * reads them, when every object that a reference may name exists. A used template is applied to
 * the same object before its user's own keys, so the user's values come later and win.
 */
#include "engine/content/template.h"

#include <fmt/format.h>

#include <deque>

#include "engine/content/asset_library.h"
#include "engine/content/content_context.h"
#include "engine/content/template_parameters.h"
#include "engine/core/reflection/describe.h"
#include "engine/core/strings.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int kDeepestUse = 32;

// Collected once, on the first call, so types registered after that are not found here.
const std::map<std::string_view, const TypeInfo*>& NodeKeyTypes() {
  static const auto types = [] {
    std::map<std::string_view, const TypeInfo*> found;
    for (const TypeInfo* type : TypeInfo::All()) {
      if (!type->nodeKey.empty()) found[type->nodeKey] = type;
    }
    return found;
  }();
  return types;
}

/// Applies a key that describes the object itself; answers false for any other.
bool ApplyProperty(SceneObject& object, const std::string& key, const DataNode& value) {
  if (key == "name") {
    object.SetName(value.AsText());
  } else if (key == "position") {
    object.SetLocalPosition(ReadValue<Vec3>(value));
  } else if (key == "rotation") {
    object.SetLocalRotation(ReadValue<Quat>(value));
  } else if (key == "scale") {
    object.SetLocalScale(ReadValue<Vec3>(value));
  } else if (key == "layer") {
    object.SetLayerWithChildren(ReadLayer(value));
  } else if (key == "tag") {
    object.SetTag(value.AsText());
  } else if (key == "active") {
    object.SetActive(value.AsBool());
  } else {
    return false;
  }
  return true;
}

// Reached for keys that are neither a component's nor a property. Structural keys such as
// `children` pass, since `Apply` handles them elsewhere; the rest fail with a suggestion.
void CheckKey(const DataNode& key) {
  static const std::vector<std::string> kKeys = {"name",   "position",   "rotation", "scale",  "layer", "tag",
                                                 "active", "components", "children", "use",    "with",  "set",
                                                 "slot",   "step",       "turn",     "without"};
  if (std::ranges::count(kKeys, key.AsText())) return;
  std::vector<std::string> valid = kKeys;
  for (const auto& [nodeKey, type] : NodeKeyTypes()) valid.emplace_back(nodeKey);
  key.Fail(fmt::format("an object has no key '{}'{}", key.AsText(), SuggestNearest(key.AsText(), valid)));
}

/// `{a: {b: value}}` from the path "a.b".
DataNode Nest(std::string_view path, const DataNode& value) {
  const size_t dot = path.find('.');
  DataNode node = DataNode::Map().PlacedAt(value);
  node.Set(path.substr(0, dot), dot == std::string_view::npos ? value : Nest(path.substr(dot + 1), value));
  return node;
}

/// Creates the objects and components of a definition, and afterwards fills their fields.
class TreeBuilder {
 public:
  /// Applies a node to `object`, and answers the object that takes the children of whoever uses it.
  SceneObject& Apply(SceneObject& object, const DataNode& node, SceneObject& fileRoot) {
    // The order matters: the used template supplies components, `without` removes some, and what
    // remains is `inherited`, which this node's keys may fill instead of adding new ones.
    SceneObject* slot = node.Find("use") ? &ApplyUse(object, node) : &object;
    if (const DataNode* without = node.Find("without")) RemoveComponents(object, *without);
    std::vector<Component*> inherited;
    for (const auto& component : object.components()) inherited.push_back(component.get());

    for (const auto& [key, value] : node.Members()) {
      if (const auto type = NodeKeyTypes().find(key.AsText()); type != NodeKeyTypes().end()) {
        fills_.push_back({&Provide(object, *type->second, inherited), &Placed(value, key), &object, &fileRoot});
      } else if (!ApplyProperty(object, key.AsText(), value)) {
        CheckKey(key);
      }
    }
    for (const DataNode& entry : ItemsOf(node, "components")) {
      const auto [name, fields] = detail::SplitTypeAndFields(entry);
      const TypeInfo& type = TypeInfo::Named(name, TypeOf<Component>());
      name.Blame(
          [&] { fills_.push_back({&Provide(object, type, inherited), &Placed(fields, name), &object, &fileRoot}); });
    }
    // Children go to the slot, which for a used template may lie deep inside it, while the keys
    // above apply to the object itself.
    for (const DataNode& child : ItemsOf(node, "children")) AddChildren(*slot, child, fileRoot);
    if (const DataNode* overrides = node.Find("set")) {
      for (const auto& [key, value] : overrides->Members()) ApplyOverride(object, key, value, fileRoot);
    }
    // Looked up last, so that it can name a child this node has just made. Without the key, the
    // used template's slot is passed on.
    if (const DataNode* path = node.Find("slot")) {
      slot = &ContentContext(&object, &fileRoot).FindObject(path->AsText(), *path);
    }
    return *slot;
  }

  // Reads all fills in order, so that a later one overwrites the fields an earlier one set. Only
  // afterwards does each component get its required check and `AfterRead`, once each and with its
  // first fill's fields, so `AfterRead` runs when the whole tree has been read.
  void FillFields() {
    std::vector<const Fill*> firstFills;
    std::set<int> seen;
    for (const Fill& fill : fills_) {
      ContentContext context(fill.anchor, fill.fileRoot);
      fill.component->Type().Read(static_cast<Object*>(fill.component), *fill.fields, context);
      if (seen.insert(fill.component->InstanceId()).second) firstFills.push_back(&fill);
    }
    for (const Fill* fill : firstFills) {
      fill->component->Type().CheckRequired(static_cast<Object*>(fill->component), *fill->fields);
      fill->fields->Blame([&] { fill->component->AfterRead(); });
      AssetLibrary::Get().NoteUse(fill->component->Type(), *fill->fields);
    }
  }

  /// Keeps a node that the fields read later point into, until the builder is done.
  const DataNode& Hold(DataNode node) { return held_.emplace_back(std::move(node)); }

 private:
  /// Fields for a component. A used template's come first, so that its user's override them.
  struct Fill {
    Component* component;
    const DataNode* fields;  ///< In the definition being built, or held.
    // Where `./` paths in the fields start; for an override this is the object with the `set`, not
    // the component's own.
    SceneObject* anchor;
    SceneObject* fileRoot;
  };

  static std::span<const DataNode> ItemsOf(const DataNode& node, std::string_view key) {
    const DataNode* list = node.Find(key);
    return list ? std::span(list->Items()) : std::span<const DataNode>();
  }

  // A component written without fields has a null value; an empty node placed at its name stands
  // in, so errors still point to a line.
  const DataNode& Placed(const DataNode& fields, const DataNode& name) {
    return fields.IsNull() ? Hold(DataNode().PlacedAt(name)) : fields;
  }

  static Component& ComponentNamed(SceneObject& object, const DataNode& name) {
    const RefTarget target{&TypeInfo::Named(name, TypeOf<Component>()), typeid(Component)};
    Object* found = nullptr;
    name.Blame([&] { found = &ContentContext::Pick(object, target); });
    return static_cast<Component&>(*found);
  }

  SceneObject& ApplyUse(SceneObject& object, const DataNode& node) {
    const DataNode& path = node.At("use");
    // Counts uses nested in one another, through children too. A template that uses itself would
    // recurse without end; the 33rd level fails instead, as it would for an honest chain that
    // deep.
    if (++depth_ > kDeepestUse) path.Fail(fmt::format("'{}' uses itself", path.AsText()));
    const DataNode& definition = Hold(BindParameters(AssetLibrary::Get().TemplateDefinition(path), node.Find("with")));
    // Only a default: a `name` key in the template or its user is applied later and replaces it.
    if (object.name().empty()) object.SetName(AssetLibrary::LastPart(path.AsText()));
    // The object is its own file root here, so `/` paths in the used template start from it and
    // not from the root of the user's file.
    SceneObject& slot = Apply(object, definition, object);
    --depth_;
    return slot;
  }

  /// The used template's component of this type, or a new one. A subclass takes the place of its base.
  Component& Provide(SceneObject& object, const TypeInfo& type, std::vector<Component*>& inherited) {
    const auto match = std::ranges::find_if(
        inherited, [&](const Component* each) { return each->IsA(type) || type.IsA(each->Type()); });
    if (match == inherited.end()) return World::AddComponent(object, type);
    Component& old = **match;
    // Each inherited component can be claimed once. If the template has one Light and its user
    // lists two, the first fills the template's and the second adds a new one.
    inherited.erase(match);
    // An inherited component of the type or a subclass is kept; one of a base class is replaced by
    // the subclass.
    return old.IsA(type) ? old : *Replace(old, &type);
  }

  // Fills hold raw pointers, so those of the old component are moved to its replacement and the
  // base's fields are still read into it. With a null `type`, which means removal, they are left
  // without a component and dropped.
  Component* Replace(Component& old, const TypeInfo* type) {
    std::vector<Fill*> affected;
    for (Fill& fill : fills_) {
      if (fill.component == &old) affected.push_back(&fill);
    }
    Component* replacement = World::ReplaceComponent(old, type);
    for (Fill* fill : affected) fill->component = replacement;
    std::erase_if(fills_, [](const Fill& fill) { return !fill.component; });
    return replacement;
  }

  void RemoveComponents(SceneObject& object, const DataNode& names) {
    for (const DataNode& name : names.Items()) Replace(ComponentNamed(object, name), nullptr);
  }

  SceneObject& AddChild(SceneObject& parent, const DataNode& node, SceneObject& fileRoot) {
    SceneObject& child = World::AddChild(parent, World::NewObject(""));
    // Set before `Apply`, so that the child's own `layer` key can still change it.
    child.SetLayer(parent.layer());
    Apply(child, node, fileRoot);
    return child;
  }

  void AddChildren(SceneObject& parent, const DataNode& node, SceneObject& fileRoot) {
    if (!IsRepeated(node)) return void(AddChild(parent, node, fileRoot));
    const Vec3 step = node.Find("step") ? ReadValue<Vec3>(node.At("step")) : kZero;
    const float turn = node.Find("turn") ? node.At("turn").AsFloat() : 0.f;
    float index = 0;
    for (DataNode& copy : ExpandRepeat(node)) {
      // The fills point into the copy, so it is moved into `held_` before the expanded list goes
      // away.
      SceneObject& child = AddChild(parent, Hold(std::move(copy)), fileRoot);
      const Quat around = AngleAxis(turn * index, kUp);
      // With a `turn` of 90, the third copy has its own position turned by 180 degrees about the
      // parent's up axis and then moved by twice `step`, which is not turned itself. The first
      // copy stays where it was written.
      child.SetLocalPosition(around * child.LocalPosition() + step * index++);
      child.SetLocalRotation(around * child.LocalRotation());
    }
  }

  /// `key` is `[Child:]Component.field` or `[Child:]objectKey`, and may go on into records with more dots.
  void ApplyOverride(SceneObject& user, const DataNode& key, const DataNode& value, SceneObject& fileRoot) {
    std::string_view rest = key.AsText();
    SceneObject* object = &user;
    if (const size_t colon = rest.find(':'); colon != std::string_view::npos) {
      const std::string path(rest.substr(0, colon));
      // For `Door:Light.color` a direct child Door is preferred. Otherwise the `./` before the `$`
      // keeps the search below `user`; a leading `$` would also look outward.
      object = &ContentContext(&user, &user).FindObject(user.FindChild(path) ? path : "./$" + path, key);
      rest.remove_prefix(colon + 1);
    }
    if (rest.empty() || !std::isupper(static_cast<unsigned char>(rest.front()))) {
      // A key that does not start with a capital describes the object: `Door:position` becomes
      // `{position: value}`, applied like any other node.
      return void(Apply(*object, Hold(Nest(rest, value)), fileRoot));
    }
    const size_t dot = rest.find('.');
    Component& component = ComponentNamed(*object, DataNode::Text(std::string(rest.substr(0, dot))).PlacedAt(key));
    // `Light.color` becomes a fill of `{color: value}`, and a bare `Light` uses the value as its
    // fields. Added after the template's fills, it overrides them.
    fills_.push_back({&component, dot == std::string_view::npos ? &value : &Hold(Nest(rest.substr(dot + 1), value)),
                      &user, &fileRoot});
  }

  std::vector<Fill> fills_;
  // A deque, since adding at its end leaves earlier nodes in place; the fills keep pointers to
  // them.
  std::deque<DataNode> held_;
  int depth_ = 0;
};

}  // namespace

ENGINE_DESCRIBE(Template) { FOLDER("templates"); }

void Template::Build(DataNode definition) {
  root_ = World::NewObject(name());
  // Taken now because the definition is moved away below.
  const DataNode where = definition.Where();
  TreeBuilder builder;
  builder.Apply(*root_, builder.Hold(BindParameters(std::move(definition), nullptr)), *root_);
  // Checked after `Apply`, so components that came through a `use` count as well.
  if (path().starts_with("scenes/") && !root_->components().empty()) {
    where.Fail("a scene has only children; give its components to one of them");
  }
  builder.FillFields();
}

}  // namespace engine
