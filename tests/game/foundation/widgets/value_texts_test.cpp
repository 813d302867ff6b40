/*
 * Binds labels to shared variables, number formats and other labels, and checks the text they
 * show. A {value} mark in the authored text is the place that gets filled in, and later changes to
 * the variable or the source text are expected to reach the label at once, without frames being
 * run.
 */
#include "engine/text/text.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/widgets/text/text_adapter.h"
#include "game/foundation/widgets/text/value_text_ui.h"

namespace qz {
namespace {

class ValueTextTest : public FoundationTest {
 protected:
  Ref<Text> Label(std::string_view yaml) { return Spawn(yaml, Spawn("canvas: 0"))->Get<Text>(); }
};

TEST_F(ValueTextTest, ValuesGoIntoEveryPlaceOfTheAuthoredText) {
  const auto level = Author<IntVariable>("level", "{is: IntVariable, m_InitialValue: 3}");
  struct Case {
    std::string_view authored, expected;
  };
  for (const Case& each :
       {Case{"Level {value}", "Level 4"}, Case{"{value} of {value}", "4 of 4"}, Case{"Level", "Level"}}) {
    // The variable is shared by the three cases, so it goes back to 3 first; setting 4 is then a
    // real change while the new label is listening.
    level->SetValue(3);
    const auto text = Label(fmt::format(R"(
text: "{}"
components: [{{IntValueTextUI: {{m_TextAdapter: {{m_TextType: MeshText, m_MeshText: .}}, m_ValueVariable: test/level}}}}])",
                                        each.authored));
    level->SetValue(4);
    EXPECT_EQ(text->text(), each.expected);
  }
}

TEST_F(ValueTextTest, EnablingShowsThePresentValueAndDisablingStopsFollowing) {
  const auto speed = Author<FloatVariable>("speed", "{is: FloatVariable, m_InitialValue: 1}");
  // Set before the label exists, so showing 2.5 proves that enabling reads the present value and
  // not the initial 1.
  speed->SetValue(2.5f);
  const auto text = Label(R"(
text: "{value} m/s"
components: [{FloatValueTextUI: {m_TextAdapter: {m_TextType: BuildIn, m_TextBuiltIn: .}, m_ValueVariable: test/speed}}])");
  EXPECT_EQ(text->text(), "2.5 m/s");
  text->Get<FloatValueTextUI>()->SetEnabled(false);
  speed->SetValue(9.f);
  EXPECT_EQ(text->text(), "2.5 m/s");
}

TEST_F(ValueTextTest, AFormatConfigGivesTheNumberItsSeparators) {
  Author<NumberFormatConfig>("dots", "{is: NumberFormatConfig, m_Format: N2}");
  Author<FloatVariable>("coins", "{is: FloatVariable, m_InitialValue: 1234.5}");
  const auto text = Label(R"(
text: "{value}"
components: [{FloatValueTextUI: {m_TextAdapter: {m_TextType: BuildIn, m_TextBuiltIn: .}, m_ValueVariable: test/coins, m_TextFormatConfig: test/dots}}])");
  // N2 gives two decimals, here with a dot between thousands and a comma before the decimals:
  // 1234.5 becomes 1.234,50.
  EXPECT_EQ(text->text(), "1.234,50");
}

TEST_F(ValueTextTest, AnAdapterKeepsTheAuthoredTemplateAndAnswersForItsKind) {
  const auto text = Label("text: Hello");
  TextAdapter adapter(TextType::MeshText, text);
  adapter.SetText("Bye");
  EXPECT_EQ(adapter.GetText(), "Bye");
  // Writing through the adapter changes the label but not the template, which stays as first
  // authored.
  EXPECT_EQ(adapter.blueprintText(), "Hello");
  EXPECT_EQ(adapter.gameObject(), text->object());
  // This engine has one kind of text, so a text is asked for by one type; anything else is none.
  EXPECT_EQ(adapter.GetAdapteeText<Text>(), text);
  ExpectError("Type mismatch exception");
  EXPECT_FALSE(adapter.GetAdapteeText<SceneObject>());

  // With the kind None the adapter ignores the text it was given: reads are empty and writes go
  // nowhere, so the label still says Bye.
  TextAdapter none(TextType::None, text);
  none.SetText("x");
  EXPECT_EQ(none.GetText(), "");
  EXPECT_FALSE(none.gameObject());
  EXPECT_EQ(text->text(), "Bye");
}

TEST_F(ValueTextTest, ACopierFollowsOnlyItsSource) {
  const auto canvas = Spawn(R"(
canvas: 0
children:
  - {name: Source, text: One}
  - {name: Other, text: Else}
  - {name: Copy, text: none, components: [{TextCopier: {sourceText: ../Source}}]})");
  const auto text = [&](std::string_view name) { return canvas->FindChild(name)->Get<Text>(); };
  EXPECT_EQ(text("Copy")->text(), "One");
  text("Other")->SetText("Noise");
  EXPECT_EQ(text("Copy")->text(), "One");
  text("Source")->SetText("Two");
  EXPECT_EQ(text("Copy")->text(), "Two");
}

}  // namespace
}  // namespace qz
