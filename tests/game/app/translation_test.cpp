/*
 * Checks the translation table and the text component that keeps a label in step with it. The
 * table is reached through static functions, so a test sets it through TR and then reads either a
 * translated string or a label built by the fixture. Replacing the table is enough to refresh an
 * enabled label.
 */
#include <gmock/gmock.h>

#include "engine/scene/engine.h"
#include "engine/ui/label.h"
#include "game/app/translation/tr.h"
#include "game/app/translation/tr_text.h"
#include "services/config/config_binder.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_services.h"

namespace pomvel::game {
namespace {

class TranslationTest : public testing::Test {
 protected:
  static ui::Label& LabelWith(std::string key, bool ignore = false) {
    const Template label = Template("label") | With<ui::Label>([](ui::Label& l) { l.SetText("designed"); }) |
                           With<TRText>([=](TRText& text) {
                             text.Key = key;
                             text.Arg1 = "Ann";
                             text.Ignore = ignore;
                           });
    return *label.Instantiate().Find<ui::Label>();
  }

  TestServices services;
  Engine engine;
};

TEST_F(TranslationTest, ArgumentsAreFilledInOneAfterAnother) {
  TR::SetTranslations(TRSettings{}, {{"pair", "{0} and {1}, {0}"}});
  EXPECT_EQ(TR::_("pair", 2.5, "eggs"), "2.5 and eggs, 2.5");
  // The filled-in text is searched again: {0} becomes {1} first, giving {1} and {1}, {1}, and then
  // x takes the place of all three.
  EXPECT_EQ(TR::_("pair", "{1}", "x"), "x and x, x");
  EXPECT_EQ(TR::_("pair", nullptr), " and {1}, ");
  EXPECT_EQ(TR::_("pair"), "{0} and {1}, {0}");
  EXPECT_EQ(TR::_("no such key {0", 1), "no such key {0");
}

TEST_F(TranslationTest, ThePseudoLanguageReplacesAsciiLettersByTheirPlace) {
  // Letters take the character at their place in a cycle of five, b, o, r, k and a space, and the
  // ends are trimmed. Places are counted before arguments go in: in a {0} bc the last two letters
  // stand at 6 and 7 from zero, which gives o and r.
  const std::pair<const char*, const char*> cases[] = {
      {"Hello", "bork"}, {"  ab  ", "rk"}, {"aßc 12", "bßr 12"}, {"a {0} bc", "b x or"}};
  for (const auto& settings : {std::optional<TRSettings>(), std::optional(TRSettings{.IsBorkBork = true})}) {
    TR::SetTranslations(settings, {});
    for (const auto& [text, bork] : cases) EXPECT_EQ(TR::_(text, "x"), bork);
  }
}

TEST_F(TranslationTest, ASecondLanguageKeepsTheKeysItLacks) {
  TR::SetTranslations(TRSettings{}, {{"egg", "Egg"}, {"milk", "Milk"}});
  services.content.Write("Configs/loca_de.yaml", "egg: Ei");
  ConfigBinder::Get().AddSource("Configs", false);
  ConfigBinder::Get().Preload();
  TR::LoadAndSetTranslations("de");
  EXPECT_EQ(TR::_("egg") + TR::_("milk"), "EiMilk");
}

TEST_F(TranslationTest, ALabelFollowsTheTableWhileItIsEnabled) {
  ui::Label& label = LabelWith("greet");
  EXPECT_EQ(label.Text(), "bork");
  TR::SetTranslations(TRSettings{}, {{"greet", "Hello {0}"}});
  EXPECT_EQ(label.Text(), "Hello Ann");

  label.Object().SetActive(false);
  TR::SetTranslations(TRSettings{}, {{"greet", "Bye {0}"}});
  // A disabled label misses the change and catches up when it is enabled.
  EXPECT_EQ(label.Text(), "Hello Ann");
  label.Object().SetActive(true);
  EXPECT_EQ(label.Text(), "Bye Ann");
}

TEST_F(TranslationTest, UntranslatedKeysAreCollectedOnceWithTheirDesignedText) {
  const LogCapture log;
  TR::SetTranslations(TRSettings{}, {{"known", "Known"}});
  EXPECT_EQ(LabelWith("known").Text(), "Known");
  EXPECT_EQ(LabelWith("unknown").Text(), "unknown");
  EXPECT_EQ(LabelWith("ignored", true).Text(), "designed");
  EXPECT_EQ(LabelWith("").Text(), "");
  // A second table without the key must not make it be reported or collected again.
  TR::SetTranslations(TRSettings{}, {});
  EXPECT_THAT(*TRText::CollectedKeyTextMap, testing::ElementsAre(testing::Pair("unknown", "designed")));
  EXPECT_THAT(log.errors, testing::ElementsAre("missing key"));
}

}  // namespace
}  // namespace pomvel::game
