/*
 * Checks how the language is chosen, how labels follow a change of it, and how texts are looked
 * up, filled in and validated. Loading <LanguageManager/> makes the choice and stores it, which is
 * why the first test clears the preferences between cases. Faults in the texts are expected to be
 * reported, with file and line where they come from content, and the tests take those errors from
 * the log to compare them.
 */
#include "engine/base/xml.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/temporary_folder.h"
#include "shell/localization/language_manager.h"
#include "shell/localization/localize_text.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Listed before EngineTest as a base, so the platform exists before the engine starts. The folder
// comes first because the platform is given its path.
struct FreshDevice {
  TemporaryFolder folder;
  Platform platform{{.dataDir = folder.Path(), .locale = "en_US"}};
};

class LocalizationTest : public FreshDevice, public EngineTest {
 protected:
  static std::string Shown(std::string_view name) { return Find<Label>(name)->Text(); }
};

TEST_F(LocalizationTest, TheStoredLanguageComesFirstThenTheDevicesThenEnglish) {
  // A stored name that is unknown, such as "Klingon", leads to English and not to the device's
  // Spanish. The device is asked when nothing is stored, and French, which is not offered, gives
  // English too.
  const struct {
    const char *stored, *device, *chosen;
  } cases[] = {{nullptr, "Spanish", "Spanish"},
               {nullptr, "French", "English"},
               {"English", "Spanish", "English"},
               {"Klingon", "Spanish", "English"}};
  for (const auto& [stored, device, chosen] : cases) {
    // The manager writes its choice back, so without this each case would find the one before it.
    Preferences::DeleteAll();
    if (stored) Preferences::SetString("language", stored);
    Device::EditFacts().language = device;
    const Ref<Object> manager = Load("<LanguageManager/>");
    EXPECT_EQ(NameOf(LanguageManager::CurrentLanguage()), chosen);
    EXPECT_EQ(Preferences::GetString("language"), chosen);
    manager->DestroyObject();
    Step();
  }
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageAndKeepTheirParameters) {
  Load(R"(<LanguageManager>
            <Text name="shown" key="popup_continue"/>
            <Text name="hidden" key="popup_continue" active="false"/>
          </LanguageManager>)");
  const Ref<LocalizeText> text = Find<LocalizeText>("shown");
  text->UpdateParam(5);
  // The parameter was set under the old key and has to survive the change: "Level {0}" becomes
  // "Level 5".
  text->SetLanguageId("popup_unlock_title");
  EXPECT_EQ(Shown("shown"), "Level 5");

  LanguageManager::UpdateLanguage(Language::Spanish);
  // This label was inactive during the change and must catch up when it is shown.
  Find("hidden")->Show();
  EXPECT_EQ(Shown("shown"), "Nivel 5");
  EXPECT_EQ(Shown("hidden"), "Continuar");

  text->UpdateParam();
  EXPECT_EQ(Shown("shown"), "Nivel {0}");
}

TEST_F(LocalizationTest, PlaceholdersAreFilledOnceAndStrayBracesStay) {
  // {0} is replaced by the text "{1}", which is not filled in again. {2} has no parameter, and
  // {x}, {-1} and the lone brace are no placeholders, so they stay.
  EXPECT_EQ(FormatText("{1}/{0} {2} {x} {-1} {", {"{1}", "b"}), "b/{1} {2} {x} {-1} {");
}

TEST_F(LocalizationTest, AMissingTextIsAnErrorInContentAndInCode) {
  // Content fails to load, with the line of the faulty element; a lookup from code logs an error
  // and returns a visible marker instead.
  EXPECT_THAT([] { Load("<Object>\n<Text key='no_such_text'/></Object>"); },
              testing::ThrowsMessage<ContentError>(HasSubstr("inline.xml:2")));
  EXPECT_EQ(Localized("no_such_text", 1), "BAD_KEY");
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("no_such_text")));
}

TEST_F(LocalizationTest, FaultyEntriesAreReportedAndTheRestKept) {
  Localization texts;
  texts.AddTexts(ParseXml(R"(<Texts>
    <Text key="good" en="one\ntwo" es="uno"/>
    <Text key="good" en="again" es="otra"/>
    <Text key="half" en="only"/>
    <Text key="count" en="{0} left" es="quedan"/>
    <Text key="typo" en="a" es="b" se="c"/>
  </Texts>)",
                          "t.xml"));
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("t.xml:3"), HasSubstr("t.xml:4"),
                                         HasSubstr("t.xml:5"), HasSubstr("t.xml:6")));
  // The first entry for a key wins, and the two characters \n in the XML become a line break.
  EXPECT_EQ(texts.Of(Language::English).GetString("good"), "one\ntwo");
  EXPECT_FALSE(texts.Has("half"));
}

}  // namespace
}  // namespace quandrel
