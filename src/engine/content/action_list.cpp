/*
 * Turns calls written in content into a target, an action and an optional argument, and runs them.
 * Reading resolves the target first, since the action is looked up on the type of the object
 * found, and then lets the action read its own argument. A copied call is pointed at the copied
 * objects.
 */
#include "engine/content/action_list.h"

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace engine {
namespace {

const ActionInfo& FindAction(const TypeInfo& type, const std::string& name, const DataNode& place) {
  if (const ActionInfo* action = type.FindAction(name)) return *action;
  // Names from the base types count too, so a misspelt inherited action still gets a suggestion.
  std::vector<std::string> valid;
  for (const TypeInfo* each = &type; each; each = each->base) {
    for (const ActionInfo& action : each->actions) valid.emplace_back(action.name);
  }
  place.Fail(fmt::format("{} has no action '{}'{}", type.name, name, SuggestNearest(name, valid)));
}

}  // namespace

void AuthoredCall::Run(const Box& passed) const {
  // `action` is read only behind this test, as an unset call has it null.
  if (target) action->call(*target, hasArgument ? argument : passed);
}

void Codec<AuthoredCall>::Read(AuthoredCall& call, const DataNode& node, ReadContext& context) {
  const DataNode* argument = node.IsMap() ? node.Find("with") : nullptr;
  if (node.IsMap() && node.Members().size() != (argument ? 2 : 1)) node.Fail("a call has 'call' and may have 'with'");
  const std::string& text = (node.IsMap() ? node.At("call") : node).AsText();

  const size_t dot = text.rfind('.');
  const size_t colon = text.rfind(':');
  if (dot == std::string::npos || (colon != std::string::npos && dot < colon)) {
    node.Fail(fmt::format("expected 'Type.Action' or 'target:Type.Action', not '{}'", text));
  }
  // `Gate.Open` gives `.:Gate`, while `./Door:Gate.Open` gives `./Door:Gate`.
  const std::string target = (colon == std::string::npos ? ".:" : "") + text.substr(0, dot);
  call.target = context.Resolve(DataNode::Text(target).PlacedAt(node), RefTarget::Of<Object>());
  call.action = &FindAction(call.target->Type(), text.substr(dot + 1), node);
  call.hasArgument = argument != nullptr;
  if (!argument) return;
  if (!call.action->readArgument) node.Fail(fmt::format("{} takes no argument", text));
  call.argument = call.action->readArgument(*argument, context);
}

void Codec<AuthoredCall>::Copy(AuthoredCall& to, const AuthoredCall& from, CopyContext& context) {
  to = from;
  CopyValue(to.target, from.target, context);
  // An argument that names an object outside the copy has no counterpart and stays as it was.
  if (const auto object = from.argument.TryAs<Ref<Object>>()) {
    if (Object* copy = context.CopyOf(object->handle())) to.argument = copy;
  }
}

}  // namespace engine
