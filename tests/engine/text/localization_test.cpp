/*
 * Checks how terms turn into texts, from yaml tables up to a label in a scene. SetUp writes two
 * English tables and one for a language called xx. The tests look terms up in them, fill places
 * with values, and switch the language under a live label.
 */
#include "engine/text/locale/localization.h"

#include "engine/text/locale/localized_text.h"
#include "engine/text/text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class LocalizationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteContent("locale/en/test_a.yaml", "Test-Rank: 'Top {[Rank]} of {[Count]}'");
    WriteContent("locale/en/test_b.yaml", "Test_Bye: Bye");
    WriteContent("locale/xx/test.yaml", "Test-Rank: '{[Rank]}. Platz'");
  }
};

TEST_F(LocalizationTest, MergesFilesAndFillsPlacesOnce) {
  // The table spells this term with an underscore: both spellings name the same term.
  EXPECT_EQ(Localization::Translate("Test-Bye"), "Bye");
  EXPECT_EQ(Localization::Translate("Test_Rank"), "Top {[Rank]} of {[Count]}");
  // The value given for Rank looks like a place itself. It must stay as it is and not become 9, so
  // filling is a single pass.
  EXPECT_EQ(Localization::Translate("Test-Rank", {{"Rank", "{[Count]}"}, {"Count", "9"}}), "Top {[Count]} of 9");
}

TEST_F(LocalizationTest, AMissingTermWarnsAndReadsAsWords) {
  EXPECT_FALSE(Localization::Find("Test-SoldOut"));
  EXPECT_EQ(Spawn("{text: x, term: Test-SoldOut}")->Get<Text>()->text(), "Sold Out");
  EXPECT_TRUE(WasLogged("no table has the term 'Test-SoldOut'"));
}

TEST_F(LocalizationTest, TwoTextsForOneTermAreAnError) {
  WriteContent("locale/en/test_c.yaml", "Test-Bye: Farewell");
  ExpectError("test_b.yaml:1");
  // The text from test_b.yaml stays in use after the error.
  EXPECT_EQ(Localization::Translate("Test-Bye"), "Bye");
}

TEST_F(LocalizationTest, TextsFollowTheirValuesAndTheLanguage) {
  const Ref<SceneObject> label = Spawn("{text: x, term: Test-Rank, components: [TermParameters]}");
  const Ref<Text> text = label->Get<Text>();
  // Passing false stores the value without refreshing the label, so Count shows only once Rank is
  // set.
  label->Get<TermParameters>()->SetValue("Count", "9", false);
  EXPECT_EQ(text->text(), "Top  of ");
  label->Get<TermParameters>()->SetValue("Rank", "2");
  EXPECT_EQ(text->text(), "Top 2 of 9");

  EXPECT_FALSE(Localization::SetLanguage("zz"));
  EXPECT_TRUE(Localization::SetLanguage("xx"));
  EXPECT_EQ(text->text(), "2. Platz");
  label->Get<LocalizedText>()->SetTerm("Test-Bye");
  EXPECT_EQ(text->text(), "Bye");
}

}  // namespace
}  // namespace engine
