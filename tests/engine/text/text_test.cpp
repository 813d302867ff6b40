/*
 * Checks how a text measures, wraps, shrinks and draws itself. Measurements come from the
 * preferred and shown sizes, while placement is judged by the red pixels of a captured screen.
 * Several tests change one text repeatedly and compare it with a newly made one, since results are
 * kept between changes and a stale one would show up as a difference. The last test feeds random
 * markup to the mesh builder.
 */
#include "engine/text/text.h"

#include "engine/core/math/random.h"
#include "engine/render/frame.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/layout/layout.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TextTest : public EngineTest {
 protected:
  Ref<Text> Make(std::string_view fields, std::string_view size = "[400, 100]") {
    // Doubled braces come out as single ones. The fields are inserted as an argument, so braces
    // inside them are not read as format places.
    return Spawn(fmt::format("{{canvas: 0, children: [{{rect: {{size: {}}}, text: {{{}}}}}]}}", size, fields))
        ->GetInChildren<Text>();
  }

  /// The screen pixels that are mostly red.
  static Rect RedInk() {
    const Bitmap screen = CaptureScreen();
    // Starting inside out lets the first red pixel set both corners. With no red at all the bounds
    // stay infinite, and comparisons with the box fail.
    Vec2 min(kInfinity), max(-kInfinity);
    for (int y = 0; y < screen.height; ++y) {
      for (int x = 0; x < screen.width; ++x) {
        // White, grey and black have equal red and blue, giving 0, so just red ink passes.
        if (screen.Pixel(x, y).r - screen.Pixel(x, y).b < 0.5f) continue;
        min = glm::min(min, Vec2(x, y));
        // The far edge of a pixel is one further than its index, so a single pixel has a size of 1
        // by 1.
        max = glm::max(max, Vec2(x + 1, y + 1));
      }
    }
    return Rect::FromMinMax(min, max);
  }
};

TEST_F(TextTest, LetterSpacingWidensEachLetterByItsShareOfTheEm) {
  const Ref<Text> text = Make("text: VIEW, size: 50, style: body, wrap: false");
  const float plain = text->PreferredSize().x;
  // A tenth of an em at size 50 is 5 units.
  text->SetLetterSpacing(0.1f);
  const float spaced = text->PreferredSize().x;
  // Four letters at 5 units each; the last may or may not keep its own.
  EXPECT_GE(spaced - plain, 3 * 5.f - 0.01f);
  EXPECT_LE(spaced - plain, 4 * 5.f + 0.01f);
  text->SetLetterSpacing(0.f);
  EXPECT_FLOAT_EQ(text->PreferredSize().x, plain) << "a change lays the text out again";
  const Ref<Text> authored = Make("text: VIEW, size: 50, style: body, wrap: false, letterSpacing: 0.1");
  // Spacing given in the content must lay out just like spacing set from code.
  EXPECT_FLOAT_EQ(authored->PreferredSize().x, spaced);
}

TEST_F(TextTest, WrapsAtWordsAndFeedsLayouts) {
  const Ref<Text> text = Make("text: steel, size: 50, style: body");
  const Vec2 word = text->PreferredSize();
  text->SetText("steel steel<br>steel");
  // With no width given, only the break tag starts a new line, so there are two. The first also
  // holds a space, which makes it wider than two words.
  EXPECT_NEAR(text->PreferredSize().y, 2 * word.y, 0.01f);
  EXPECT_GT(text->PreferredSize().x, 2 * word.x);
  // 1.9 words are too narrow for two, so the three words take a line each.
  EXPECT_TRUE(Distance(text->PreferredSize(word.x * 1.9f), {word.x, 3 * word.y}) < 1.f);
  EXPECT_LE(text->PreferredSize(word.x / 2).x, word.x / 2) << "a word longer than the line is split";

  const Ref<Text> fitted =
      Spawn("{canvas: 0, children: [{rect: {size: 9}, text: A, components: [SizeFitter]}]}")->GetInChildren<Text>();
  fitted->SetText("A <sprite name=Medal> longer text");
  RunFrames();
  // The fitter gives the text all the room it prefers, so the rect has grown with the words and
  // nothing is shrunk.
  EXPECT_EQ(fitted->rect()->size(), fitted->PreferredSize());
  EXPECT_EQ(fitted->ShownSize(), fitted->fontSize());
}

TEST_F(TextTest, ShrinksIntoItsBoxAndKeepsItsAlignment) {
  const Ref<Text> text = Make("text: HH, size: 80, color: FF0000, style: flat");
  RunFrames();
  const Rect box = text->rect()->ScreenBounds();
  EXPECT_EQ(text->ShownSize(), 80.f);
  // The ink is centred by default. The tolerance covers the difference between the letters' shapes
  // and their line.
  EXPECT_LT(Distance(RedInk().Center(), box.Center()), 1.5f);
  text->SetAlignment({1.f, 0.5f});
  EXPECT_NEAR(RedInk().Max().x, box.Max().x, 5.f);

  // One long word and one sentence that can wrap: both must shrink from 80 to below 50.
  for (const char* words : {"INCOMPREHENSIBILITIES", "many small words that need a few lines to fit in here"}) {
    text->SetText(words);
    const Rect ink = RedInk();
    EXPECT_LT(text->ShownSize(), 50.f);
    // An intersection equal to the ink means that no ink lies outside the box.
    EXPECT_EQ(ink.Intersection(box), ink) << words;
    EXPECT_GT(ink.width, box.width * 0.8f) << "no smaller than it must be";
  }
}

TEST_F(TextTest, FitsEachBoxItIsGivenAsAFreshTextWould) {
  // The fit of the last box is kept: one box after another, and back, must each get its own.
  const std::string_view fields = "text: many small words that need room, size: 60, style: flat";
  const Ref<Text> text = Make(fields);
  // Returning to an earlier box, and changing only the height, catch a fit that is reused for the
  // wrong size.
  for (const Vec2& size : {Vec2(400, 100), Vec2(150, 100), Vec2(400, 100), Vec2(400, 40), Vec2(150, 100)}) {
    text->rect()->SetSize(size);
    const Ref<Text> fresh = Make(fields, fmt::format("[{}, {}]", size.x, size.y));
    EXPECT_EQ(text->ShownSize(), fresh->ShownSize()) << size.x << "x" << size.y;
    EXPECT_EQ(text->ShownRect().Size(), fresh->ShownRect().Size()) << size.x << "x" << size.y;
    EXPECT_EQ(text->PreferredSize(size.x), fresh->PreferredSize(size.x));
  }
}

// What its lines take is kept between changes: after each, it is what a copy made then gives.
TEST_F(TextTest, ItsShownRectFollowsEachChange) {
  const Ref<Text> text = Make("text: one, size: 60, style: flat");
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The changes add up: each case starts from the state that the one before it left, so their
  // order matters.
  const Case cases[] = {
      {"words", [&] { text->SetText("a few more words than one"); }},
      {"size", [&] { text->SetFontSize(30.f); }},
      {"aligned", [&] { text->SetAlignment({1.f, 0.f}); }},
      {"spaced", [&] { text->SetLetterSpacing(0.2f); }},
      {"unwrapped", [&] { text->SetWraps(false); }},
      {"unshrunk", [&] { text->SetShrinks(false); }},
      {"resized", [&] { text->rect()->SetSize({120.f, 300.f}); }},
      {"moved its pivot", [&] { text->rect()->SetPivot({0.f, 1.f}); }},
  };
  for (const Case& each : cases) {
    const Rect before = text->ShownRect();
    each.change();
    const Rect shown = text->ShownRect();
    // The rect must really move, or the comparison with the copy would pass even if the change
    // were ignored.
    EXPECT_NE(shown, before) << each.what;
    EXPECT_EQ(shown, Instantiate(text)->ShownRect()) << each.what;
  }
}

TEST_F(TextTest, ItsShownSizeIsThatOfItsSmallestLetter) {
  const Ref<Text> text = Make("text: Ends in, size: 40, style: flat");
  RunFrames();
  EXPECT_EQ(text->ShownSize(), 40.f);
  // The sizes are 40, 20 and 60, so the smallest is 20.
  text->SetText("Ends in <size=20>19</size> <size=60>H</size>");
  EXPECT_EQ(text->ShownSize(), 20.f);
  // Inline sprites and spaces are no letters.
  text->SetText("Ends<size=10> <sprite name=Medal></size>in");
  EXPECT_EQ(text->ShownSize(), 40.f);
}

TEST_F(TextTest, TellsOfChangesAndIsCloned) {
  const Ref<Text> text = Make("text: one");
  std::vector<Ref<Text>> changed;
  Text::OnAnyChanged().Add(text.get(), [&](Ref<Text> which) { changed.push_back(which); });
  // Setting the same words again is no change and is not reported.
  text->SetText("one");
  text->SetText("two words");
  EXPECT_EQ(changed, std::vector{text});
  EXPECT_EQ(Instantiate(text)->PreferredSize(), text->PreferredSize());
}

TEST_F(TextTest, RubbishGivesAFiniteMesh) {
  const Ref<Text> text = Make("size: 44");
  // Extreme sizes, unknown sprites, unmatched tags, lone bytes of broken UTF-8, combining marks
  // and a right-to-left script. Pieces are joined at random, so they can also form new tags or
  // characters.
  const char* pieces[] = {
      "<size=0>",   "<size=1e30>", "<size=-99>", "<voffset=1e9>", "<sprite=99>", "<sprite name=../x>",
      "<sprite=0>", "</size>",     "<b>",        "<i>",           "<br>",        "<",
      ">",          " ",           "-",          "word",          "\xC3",        "\xFF",
      "🤖",         "漢",          "e\u0301",    "\u200D",        "שלום"};
  // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
  RandomSource dice(7);
  for (int round = 0; round < 400; ++round) {
    std::string rubbish;
    for (int count = dice.Range(0, 12); count > 0; --count) rubbish += dice.Pick(pieces);
    text->SetText(rubbish);
    // Empty and negative boxes are included, as a fit that divides by the size of its box would
    // break there.
    text->rect()->SetSize(dice.Pick(std::array{Vec2(0.f), Vec2(-5.f), Vec2(1.f), Vec2(300.f, 80.f)}));
    for (const UiQuad& quad : text->MeshAt(1.f).quads())
      ASSERT_TRUE(std::isfinite(Length(quad[0].position))) << rubbish;
  }
  text->SetText("漢");
  EXPECT_FALSE(text->MeshAt(1.f).quads().empty()) << "a missing glyph shows as a box";
}

}  // namespace
}  // namespace engine
