/*
 * Drives a text field through simulated taps, keys and typing, and checks what it holds and
 * reports. SetUp spawns a field holding Rex and records the text of each ended edit. Input is
 * queued first and takes effect in the frames run after it.
 */
#include "engine/text/text_field.h"

#include "engine/input/input.h"
#include "engine/text/text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TextFieldTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    field = Spawn("{canvas: 0, children: [{use: ui/text_field, with: {text: Rex}}]}")->GetInChildren<TextField>();
    field->onEndEdit.Add(field.get(), [this](const std::string& text) { ended.push_back(text); });
    RunFrames();
  }
  void Tap(Vec2 point) {
    Input::PressPointer(kMouseFinger, point);
    Input::ReleasePointer(kMouseFinger, point);
    RunFrames(2);
  }
  void Press(Key key) {
    // Down and up fall between two frames, and the press must still count.
    Input::SetKey(key, true);
    Input::SetKey(key, false);
    RunFrames();
  }
  void Type(const std::string& text) {
    Input::TypeText(text);
    RunFrames();
  }

  Ref<TextField> field;
  std::vector<std::string> ended;
};

TEST_F(TextFieldTest, EditsByCharactersUpToItsLimit) {
  // The field is not being edited yet, so this must not reach it.
  Type("ignored");
  field->SetCharacterLimit(6);
  Tap(field->rect()->ScreenBounds().Center());
  // The stray byte and the line break are dropped. Rex, ë, the robot and x make six characters, so
  // y and z no longer fit.
  Type("ë\xFF\n🤖xyz");
  EXPECT_EQ(field->text(), "Rexë🤖x");
  Press(Key::Left);
  Press(Key::Backspace);
  Press(Key::Home);
  // At the start there is nothing to erase, so only the Delete after it removes a letter, the R.
  Press(Key::Backspace);
  Press(Key::Delete);
  Type("<b");
  EXPECT_EQ(field->object()->FindChild("Label")->Get<Text>()->PlainText(), "<bexëx");
}

TEST_F(TextFieldTest, EachWayOutEndsTheEditOnce) {
  const std::function<void()> ways[] = {[&] { Press(Key::Enter); }, [&] { Tap({5.f, 5.f}); },
                                        [&] { Press(Key::Escape); }, [&] { field->object()->SetActive(false); }};
  for (const auto& leave : ways) {
    field->BeginEdit();
    Type("!");
    leave();
    Type("?");
  }
  // Escape drops the "!" of its own edit and reports the text from before it. A "?" typed after
  // leaving never arrives.
  EXPECT_EQ(ended, (std::vector<std::string>{"Rex!", "Rex!!", "Rex!!", "Rex!!!"}));
}

TEST_F(TextFieldTest, Filters) {
  const std::pair<TextFilter, const char*> cases[] = {
      {TextFilter::Integer, "-1253"}, {TextFilter::Decimal, "-12.53"}, {TextFilter::Alphanumeric, "1a253"}};
  for (const auto& [filter, kept] : cases) {
    field->SetFilter(filter);
    // Only a leading minus and, for decimals, the first point survive the filters; the second
    // minus and second point go.
    field->SetText("--1a 2.5.-3ë");
    EXPECT_EQ(field->text(), kept);
  }
}

}  // namespace
}  // namespace engine
