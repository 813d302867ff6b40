/*
 * Covers UTF-8 conversion and the parser that turns tagged text into characters carrying size,
 * rise, weight and colour. A sprite takes a place among the characters and points by index into a
 * list of names. Broken bytes become replacement characters, and malformed tags stay as text.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace engine {
namespace {

TEST(Utf8, RoundTripsAndReplacesWhatIsBroken) {
  EXPECT_EQ(DecodeUtf8("aë€🤖"), U"aë€🤖");
  EXPECT_EQ(EncodeUtf8(U"aë€🤖"), "aë€🤖");
  // Cut short, stray, overlong, a surrogate, beyond the last character.
  for (const std::string broken : {"\xE2\x82", "\x80", "\xC0\xBC", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF", "\xFF"}) {
    // A broken run gives one replacement character, however many bytes it has.
    EXPECT_EQ(DecodeUtf8(broken + "x" + broken), U"\uFFFDx\uFFFD");
  }
}

TEST(Markup, TagsNestAndUnclosedOnesHoldToTheEnd) {
  const StyledText text = ParseMarkup(
      "a<size=60><voffset=-5><sprite name=Medal></voffset><size=50%>b</size>c</size>"
      "<color=#FF000080><b>d<color=#0F0>e</color><sprite=3></b>f",
      40.f);
  const auto& c = text.characters;
  ASSERT_EQ(c.size(), 8u);
  // The 50% is taken of the base size 40, not of the enclosing 60, hence 20. Closing it returns to
  // 60.
  const float sizes[] = {40, 60, 20, 60, 40, 40, 40, 40};
  for (size_t i = 0; i < c.size(); ++i) {
    EXPECT_EQ(c[i].size, sizes[i]) << i;
    EXPECT_EQ(c[i].rise, i == 1 ? -5.f : 0.f) << i;
    EXPECT_EQ(c[i].bold, i >= 4 && i <= 6) << i;
  }
  EXPECT_FALSE(c[3].color);
  EXPECT_EQ(c[5].color, kGreen);
  // Closing the green brings back the red around it.
  EXPECT_EQ(c[7].color, Color::FromBytes(255, 0, 0, 128));
  EXPECT_EQ(text.sprites, (std::vector<std::string>{"Medal", "3"}));
  EXPECT_EQ(c[6].sprite, 1);
}

TEST(Markup, WhatIsNoTagStaysAsText) {
  for (const char* text :
       {"a < b > c", "<", "<>", "<size=>", "<size=nan>", "<size=4x>", "<color=#12>", "<blink>", "<b"}) {
    EXPECT_EQ(StripMarkup(text), text);
  }
  EXPECT_EQ(StripMarkup("</color></size>a<<b>b<br>c\r"), "a<b\nc");
  // The escaped text ends in an opening bracket, which must not form a tag with the b that
  // follows.
  EXPECT_EQ(StripMarkup("<b>" + EscapeMarkup("<size=900>Rex<") + "b></b>"), "<size=900>Rex<b>");
}

}  // namespace
}  // namespace engine
