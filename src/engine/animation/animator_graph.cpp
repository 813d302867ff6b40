/*
 * Reads animator graphs from content and answers lookups by name. While a graph is read, names are
 * only kept with their source node; AfterRead then turns each into a position in the ordered maps
 * of states and parameters. The animator works with these positions from then on, so the order of
 * the maps must not change once a graph has been read.
 */
#include "engine/animation/animator_graph.h"

#include "engine/core/reflection/describe.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

int IndexOf(const auto& map, std::string_view name) {
  const auto found = std::ranges::find_if(map, [name](const auto& entry) { return entry.first == name; });
  return found == map.end() ? -1 : static_cast<int>(found - map.begin());
}

void LookUp(AnimatorName& name, const auto& map, std::string_view what) {
  // A name that was left out is no error: its index stays -1, and users test empty() or read the
  // value as zero.
  if (name.empty()) return;
  const std::string& text = name.source.AsText();
  name.index = IndexOf(map, text);
  if (name.index >= 0) return;
  std::vector<std::string> known;
  for (const auto& entry : map) known.push_back(entry.first);
  name.source.Fail(fmt::format("unknown {} '{}'{}", what, text, SuggestNearest(text, known)));
}

}  // namespace

// Equality is exact. That suits Bool, stored as 0 or 1, and Int, whose values a float holds
// exactly up to 2^24; a computed Float is better tested with > or <.
bool AnimatorCondition::Holds(float value) const {
  switch (test) {
    case Test::Equal:
      return value == operand;
    case Test::NotEqual:
      return value != operand;
    case Test::Above:
      return value > operand;
    case Test::Below:
      return value < operand;
  }
  return false;
}

void Codec<AnimatorCondition>::Read(AnimatorCondition& condition, const DataNode& node, ReadContext&) {
  using Test = AnimatorCondition::Test;
  static const OrderedMap<std::string_view, Test> kTests = {
      {"==", Test::Equal}, {"!=", Test::NotEqual}, {">", Test::Above}, {"<", Test::Below}};

  const std::vector<std::string_view> words = Split(node.AsText(), ' ');
  // A single word keeps the defaults, NotEqual and 0, so `Jump` holds for any value but zero. `not
  // Jump` only swaps the test to Equal, and `Speed > 0.1` sets both test and operand.
  std::string_view name = words[0];
  if (words.size() == 2 && words[0] == "not") {
    name = words[1];
    condition.test = Test::Equal;
  } else if (words.size() == 3 && kTests.contains(words[1])) {
    condition.test = kTests.at(words[1]);
    condition.operand = DataNode::Literal(std::string(words[2])).PlacedAt(node).AsFloat();
  } else if (words.size() != 1) {
    node.Fail("expected 'Name', 'not Name', or 'Name == 2' with one of == != > <");
  }
  condition.parameter.source = DataNode::Text(std::string(name)).PlacedAt(node);
}

ENGINE_DESCRIBE(AnimatorState) {
  SHORT_FORM(clip);
  FIELD(clip);
  FIELD(speed);
  FIELD(speedParameter);
  FIELD(next);
}

ENGINE_DESCRIBE(AnimatorTransition) {
  FIELD(from);
  REQUIRED(to);
  FIELD(when);
  FIELD(after);
  FIELD(fade);
}

ENGINE_DESCRIBE(AnimatorGraph) {
  FOLDER("animators");
  FIELD(parameters);
  REQUIRED(states);
  FIELD(transitions);
  FIELD(fade);
}

int AnimatorGraph::FindState(std::string_view stateName) const { return IndexOf(states, stateName); }

int AnimatorGraph::FindParameter(std::string_view parameterName) const { return IndexOf(parameters, parameterName); }

// The index is not checked, so it must come from a lookup that succeeded or from counting within
// the parameters.
bool AnimatorGraph::IsTrigger(int parameter) const {
  return parameters.begin()[parameter].second == AnimatorParameterKind::Trigger;
}

void AnimatorGraph::AfterRead() {
  // Lookups wait until the whole graph is read, so a state's `next` may name one written further
  // down.
  for (auto& [stateName, state] : states) {
    LookUp(state.speedParameter, parameters, "parameter");
    LookUp(state.next, states, "state");
  }
  for (AnimatorTransition& transition : transitions) {
    LookUp(transition.from, states, "state");
    LookUp(transition.to, states, "state");
    for (AnimatorCondition& condition : transition.when) LookUp(condition.parameter, parameters, "parameter");
  }
}

}  // namespace engine
