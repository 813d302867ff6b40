#include "engine/core/reflection/data_node.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Content is YAML, saves are JSON: a number typed in any form YAML takes must come out as one that JSON reads back.
TEST(DataNode, WritesNumbersAsJsonReadsThem) {
  const struct {
    const char* yaml;
    const char* json;
  } cases[] = {
      {"060", "60"},
      {"+0.12", "0.12"},
      {".5", "0.5"},
      {"5.", "5"},
      {"-007", "-7"},
      {"+3", "3"},
      {"1E3", "1E3"},
      {"-0.25e-2", "-0.25e-2"},
      {"0", "0"},
      {"-0", "-0"},
      {"1.5", "1.5"},
      {"9007199254740993", "9007199254740993"},
      {"+1e400", "\"+1e400\""},
  };
  for (const auto& [yaml, json] : cases) {
    const DataNode node = DataNode::Parse(fmt::format("[{}]", yaml), "numbers.yaml").Items().at(0);
    EXPECT_EQ(node.ToJson(), json) << yaml;
    const DataNode back = DataNode::ParseJson(node.ToJson(), "numbers.json");
    if (node.IsNumber()) EXPECT_EQ(back.AsNumber(), node.AsNumber()) << yaml;
  }
}

}  // namespace
}  // namespace engine
