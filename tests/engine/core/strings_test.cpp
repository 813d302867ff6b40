/*
 * Checks both replace functions on one table, where each row gives the text, the pattern, its
 * replacement and the two expected results.
 */
#include "engine/core/strings.h"

#include "support/engine_test.h"

namespace engine {
namespace {

TEST(Strings, ReplaceFirstTakesTheFirstPlaceholderAndReplaceAllEvery) {
  struct Case {
    std::string_view text, from, to, first, all;
  };
  for (const Case& c : {
           // An absent or empty pattern leaves the text as it was. For "aaa" with "a" to "aa",
           // replacing all doubles each letter once and ends at six.
           Case{"{value} coins", "{value}", "30", "30 coins", "30 coins"},
           Case{"{v} of {v}", "{v}", "2", "2 of {v}", "2 of 2"},
           Case{"no key", "{v}", "2", "no key", "no key"},
           Case{"aaa", "a", "aa", "aaaa", "aaaaaa"},  // What is put in is not searched again.
           Case{"text", "", "x", "text", "text"},
           Case{"", "{v}", "x", "", ""},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReplaceFirst(std::string(c.text), c.from, c.to), c.first);
    EXPECT_EQ(ReplaceAll(std::string(c.text), c.from, c.to), c.all);
  }
}

}  // namespace
}  // namespace engine
