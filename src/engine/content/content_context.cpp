/*
 * Turns the text of a reference into an object. A map becomes an inline asset, a path that begins
 * with '.', '/' or '$' is walked through the object tree when there is an anchor, and any other
 * text is a path for AssetLibrary. `Later` makes the same choice, but puts off only plain library
 * paths.
 */
#include "engine/content/content_context.h"

#include <fmt/format.h>

#include "engine/content/asset_library.h"
#include "engine/content/content.h"
#include "engine/core/strings.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

void CollectNames(const SceneObject& object, std::vector<std::string>& names) {
  names.push_back(object.name());
  for (const Ref<SceneObject>& child : object.Children()) CollectNames(*child, names);
}

// Looks at the first character only; an empty path gives npos and so is no object path.
bool IsObjectPath(std::string_view path) { return path.find_first_of("./$") == 0; }

}  // namespace

Object* ReadContext::Resolve(const DataNode& node, const RefTarget& target) {
  return &AssetLibrary::Get().Load(node.AsText(), target, &node);
}

// The closure keeps its own copy of the node, so it can run after the document it came from is
// gone.
std::function<Object*()> ReadContext::Later(const DataNode& node, const RefTarget& target) {
  return [node, target] { return &AssetLibrary::Get().Load(node.AsText(), target, &node); };
}

DataNode detail::WriteReference(const Object* target) {
  if (!target) return {};
  const auto* asset = dynamic_cast<const Asset*>(target);
  if (!asset || asset->path().empty()) throw DataError("Only a reference to an asset with a path can be saved");
  return DataNode::Text(asset->path());
}

Object* ContentContext::Resolve(const DataNode& node, const RefTarget& target) {
  AssetLibrary& library = AssetLibrary::Get();
  if (node.IsMap()) return &library.LoadInline(node, target, assetPath_, *this);

  const std::string& text = node.AsText();
  // `../Door:Light` splits at its last colon: `../Door` is resolved for the type Light, and the
  // result must then suit the field too. `PlacedAt` keeps both halves at the line of the whole.
  if (const size_t colon = text.rfind(':'); colon != std::string::npos) {
    const TypeInfo& type = TypeInfo::Named(DataNode::Text(text.substr(colon + 1)).PlacedAt(node), TypeOf<Object>());
    Object* chosen = Resolve(DataNode::Text(text.substr(0, colon)).PlacedAt(node), {&type, typeid(Object)});
    if (!target.Accepts(*chosen)) node.Fail(fmt::format("a {} is no {}", type.name, target.Name()));
    return chosen;
  }
  // Without an anchor even `./name` comes here, as an asset beside `assetPath_`.
  if (!anchor_ || !IsObjectPath(text)) return &library.Load(AssetLibrary::Beside(assetPath_, text), target, &node);

  Object* picked = nullptr;
  node.Blame([&] { picked = &Pick(FindObject(text, node), target); });
  return picked;
}

std::function<Object*()> ContentContext::Later(const DataNode& node, const RefTarget& target) {
  if (node.IsMap() || node.AsText().find(':') != std::string::npos || (anchor_ && IsObjectPath(node.AsText())) ||
      AssetLibrary::Get().loadsOnDemandAtOnce) {
    // The closure owns a Ref, which keeps the object alive until the closure goes.
    return [made = Ref<Object>(Resolve(node, target))] { return made.get(); };
  }
  // The full path is worked out now, because the context may no longer exist when this runs.
  return [node, target, path = AssetLibrary::Beside(assetPath_, node.AsText())] {
    return &AssetLibrary::Get().Load(path, target, &node);
  };
}

// Widens outward from the anchor: at each level the descendants are tried before the object
// itself, so the closest match wins.
Ref<SceneObject> ContentContext::FindNearest(std::string_view name) const {
  for (Ref<SceneObject> around = anchor_; around; around = around->Parent()) {
    if (const Ref<SceneObject> below = around->FindDescendant(name)) return below;
    if (around->name() == name) return around;
  }
  return nullptr;
}

SceneObject& ContentContext::FindObject(std::string_view path, const DataNode& place) const {
  Ref<SceneObject> at = path.starts_with('/') ? fileRoot_ : anchor_;
  for (const std::string_view step : Split(path, '/')) {
    if (step.empty() || step == ".") continue;
    const bool search = step.starts_with('$');
    const std::string_view name = step.substr(search ? 1 : 0);
    if (step == "..") {
      at = at->Parent();
    } else if (search) {
      // Only a `$` that opens the path searches outward. In `/$Title` the step starts one
      // character in, so it looks just below `fileRoot_`. The comparison needs `Split` to return
      // views into `path`.
      at = step.data() == path.data() ? FindNearest(name) : at->FindDescendant(name);
    } else {
      at = at->FindChild(name);
    }
    if (at) continue;
    std::vector<std::string> names;
    CollectNames(*anchor_->Root(), names);
    place.Fail(fmt::format("'{}' leads nowhere from '{}'{}", path, anchor_->Path(), SuggestNearest(name, names)));
  }
  return *at;
}

Object& ContentContext::Pick(SceneObject& object, const RefTarget& target) {
  if (target.Accepts(object)) return object;
  for (const auto& component : object.components()) {
    if (target.Accepts(*component)) return *component;
  }
  throw std::runtime_error(fmt::format("'{}' has no {}", object.Path(), target.Name()));
}

}  // namespace engine
