#include "platform/lang/localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/core/log.h"

namespace wl {

namespace {

namespace fs = std::filesystem;

// A folder of small word tables, and a stand-in for the stored preference.
struct LocalizationTest : ::testing::Test {
  void SetUp() override {
    Log::SetEcho(false);
    folder = fs::path(::testing::TempDir()) /
             ("lang_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    Write("languages.json", R"({"languages": [
      {"code": "en", "name": "English", "nativeName": "English"},
      {"code": "fr", "name": "French", "nativeName": "Français"},
      {"code": "de", "name": "German", "nativeName": "Deutsch"}]})");
    Write("en.json", R"({"code": "en", "language": "English",
      "words": {"OnlyEnglish": "Only here", "Play": "Play", "WaveOfTotal": "{0} of {1}"}})");
    Write("fr.json", R"({"code": "fr", "language": "French",
      "words": {"Play": "Jouer", "WaveOfTotal": "{0} sur {1}"}})");
    Write("de.json", R"({"code": "de", "language": "German", "words": {"Play": "Spielen"}})");
  }
  void TearDown() override {
    fs::remove_all(folder);
    Log::SetEcho(true);
  }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
  }
  std::string PathOf(const std::string& name) const { return (folder / name).string(); }

  LocalizationDef Def(std::vector<std::string> locales = {}) {
    LocalizationDef def;
    def.folder = folder.string();
    def.loadChoice = [this] { return stored.value_or(""); };
    def.saveChoice = [this](const std::string& code) {
      stored = code;
      ++saves;
    };
    def.systemLocales = std::move(locales);
    return def;
  }

  static std::vector<std::string> Codes(const Localization& l) {
    std::vector<std::string> out;
    for (const LanguageInfo& info : l.Languages()) out.push_back(info.code);
    return out;
  }

  fs::path folder;
  std::optional<std::string> stored;
  int saves = 0;
};

}  // namespace

TEST_F(LocalizationTest, SwitchingLanguageChangesWordsAndTellsListeners) {
  Localization lang(Def());
  EXPECT_EQ(Codes(lang), (std::vector<std::string>{"en", "fr", "de"}));
  EXPECT_EQ(lang.CurrentCode(), "en");  // first in the list: nothing stored, no locale
  EXPECT_EQ(lang.Text("Play"), "Play");

  std::vector<std::string> heard;
  lang.Subscribe([&](const LanguageInfo& now) { heard.push_back(now.code); });
  EXPECT_TRUE(lang.SetLanguage("fr"));
  EXPECT_EQ(lang.Text("Play"), "Jouer");
  EXPECT_EQ(lang.CurrentLanguage()->nativeName, "Français");
  EXPECT_EQ(lang.Format("WaveOfTotal", {"3", "12"}), "3 sur 12");
  EXPECT_EQ(heard, (std::vector<std::string>{"fr"}));
  EXPECT_EQ(stored, "fr");
}

TEST_F(LocalizationTest, ChoosingTheCurrentLanguageStoresItButNotifiesNobody) {
  Localization lang(Def({"fr-FR"}));
  ASSERT_EQ(lang.CurrentCode(), "fr");
  EXPECT_FALSE(stored.has_value());  // a locale guess is not a choice until the player makes it
  int heard = 0;
  lang.Subscribe([&](const LanguageInfo&) { ++heard; });
  EXPECT_TRUE(lang.SetLanguage("fr"));
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(stored, "fr");
}

TEST_F(LocalizationTest, MissingWordReadsAsItsIdAndIsLoggedOncePerLanguage) {
  LogCapture log;
  Localization lang(Def());
  EXPECT_EQ(lang.Text("Nowhere"), "Nowhere");
  EXPECT_EQ(lang.Text("Nowhere"), "Nowhere");
  EXPECT_FALSE(lang.HasWord("Nowhere"));
  EXPECT_EQ(log.Count("Missing word \"Nowhere\" in language en"), 1);

  lang.SetLanguage("fr");
  // No silent fallback to English: the gap must show.
  EXPECT_EQ(lang.Text("OnlyEnglish"), "OnlyEnglish");
  EXPECT_EQ(lang.Text("Nowhere"), "Nowhere");
  EXPECT_EQ(lang.Text("Nowhere"), "Nowhere");
  EXPECT_EQ(log.Count("Missing word \"Nowhere\" in language fr"), 1);
  EXPECT_EQ(log.Count("Missing word \"OnlyEnglish\" in language fr"), 1);
  EXPECT_EQ(log.Count("Missing word \"Nowhere\" in language en"), 1);
}

TEST_F(LocalizationTest, UnsupportedLanguageIsRefusedAndTheCurrentOneKept) {
  Localization lang(Def());
  lang.SetLanguage("de");
  const int savesBefore = saves;
  int heard = 0;
  lang.Subscribe([&](const LanguageInfo&) { ++heard; });

  for (const char* code : {"xx", "", "DE", "English", "de "}) {
    LogCapture log;
    EXPECT_FALSE(lang.SetLanguage(code)) << code;
    EXPECT_EQ(log.Count("Language \"" + std::string(code) + "\" is not available; keeping \"de\""),
              1)
        << code;
  }
  EXPECT_EQ(lang.CurrentCode(), "de");
  EXPECT_EQ(lang.Text("Play"), "Spielen");
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(saves, savesBefore);
  EXPECT_EQ(stored, "de");
}

TEST_F(LocalizationTest, BrokenTableLeavesOutOnlyItsLanguage) {
  struct Case {
    const char* name;
    const char* text;  // null: no file at all
    const char* logPart;
  };
  const Case cases[] = {
      {"cut off", R"({"code": "fr", "words": {"Play": "Jou)", "not valid JSON"},
      {"empty file", "", "not valid JSON"},
      {"words not an object", R"({"code": "fr", "words": ["Jouer"]})", "needs an object \"words\""},
      {"no words", R"({"code": "fr"})", "needs an object \"words\""},
      {"array root", R"([1, 2])", "needs an object \"words\""},
      {"missing file", nullptr, "cannot be read"},
  };
  for (const Case& c : cases) {
    if (c.text) Write("fr.json", c.text);
    else fs::remove(folder / "fr.json");
    stored = "fr";  // the player's choice is gone with its table
    LogCapture log;
    Localization lang(Def());
    EXPECT_EQ(Codes(lang), (std::vector<std::string>{"en", "de"})) << c.name;
    EXPECT_EQ(lang.CurrentCode(), "en") << c.name;
    EXPECT_EQ(lang.Text("Play"), "Play") << c.name;
    EXPECT_FALSE(lang.SetLanguage("fr")) << c.name;
    EXPECT_TRUE(lang.SetLanguage("de")) << c.name;
    EXPECT_EQ(lang.Text("Play"), "Spielen") << c.name;
    ASSERT_FALSE(log.lines().empty()) << c.name;
    const LogLine& first = log.lines().front();
    EXPECT_EQ(first.level, LogLevel::Error) << c.name;
    EXPECT_EQ(first.text.rfind(PathOf("fr.json") + ": ", 0), 0u) << c.name << ": " << first.text;
    EXPECT_NE(first.text.find(c.logPart), std::string::npos) << c.name << ": " << first.text;
    EXPECT_NE(first.text.find("language fr is unavailable"), std::string::npos) << c.name;
  }
}

TEST_F(LocalizationTest, BadEntriesOfTheLanguageListAreSkipped) {
  Write("languages.json", R"({"languages": [
    {"code": "../secret", "name": "Sneaky"},
    {"code": "en", "name": "English"},
    {"code": 7, "name": "Number"},
    {"name": "NoCode"},
    "fr",
    {"code": "en", "name": "EnglishAgain"},
    {"code": "de", "name": "German", "nativeName": "Deutsch"}]})");
  LogCapture log;
  Localization lang(Def());
  EXPECT_EQ(Codes(lang), (std::vector<std::string>{"en", "de"}));
  EXPECT_EQ(lang.Languages()[0].nativeName, "English");  // defaults to the name
  EXPECT_EQ(log.lines().size(), 5u);
  EXPECT_TRUE(log.Contains("is listed twice"));
  for (const LogLine& line : log.lines())
    EXPECT_EQ(line.text.rfind(PathOf("languages.json"), 0), 0u) << line.text;
}

TEST_F(LocalizationTest, MissingOrBrokenLanguageListLeavesNoLanguageButWordsStillRead) {
  for (const char* text : {static_cast<const char*>(nullptr), "{", R"({"languages": {}})"}) {
    if (text) Write("languages.json", text);
    else fs::remove(folder / "languages.json");
    LogCapture log;
    Localization lang(Def());
    EXPECT_TRUE(lang.Languages().empty());
    EXPECT_EQ(lang.CurrentLanguage(), nullptr);
    EXPECT_EQ(lang.CurrentCode(), "");
    EXPECT_EQ(lang.Text("Play"), "Play");
    EXPECT_FALSE(lang.SetLanguage("en"));
    EXPECT_TRUE(log.Contains(PathOf("languages.json") + ": ")) << (text ? text : "no file");
  }
}

TEST_F(LocalizationTest, WordThatIsNotTextIsLeftOutAndTheRestKept) {
  Write("de.json", R"({"code": "de", "words": {"Count": 3, "Play": "Spielen", "Nil": null}})");
  LogCapture log;
  Localization lang(Def());
  ASSERT_TRUE(lang.SetLanguage("de"));
  EXPECT_EQ(lang.Text("Play"), "Spielen");
  EXPECT_EQ(lang.Text("Count"), "Count");
  EXPECT_EQ(log.Count(PathOf("de.json") + ": word \"Count\" is not a text; left out"), 1);
  EXPECT_EQ(log.Count(PathOf("de.json") + ": word \"Nil\" is not a text; left out"), 1);
}

TEST_F(LocalizationTest, TableThatNamesAnotherCodeIsReadUnderItsFileName) {
  Write("de.json", R"({"code": "fr", "words": {"Play": "Spielen"}})");
  LogCapture log;
  Localization lang(Def());
  ASSERT_TRUE(lang.SetLanguage("de"));
  EXPECT_EQ(lang.Text("Play"), "Spielen");
  EXPECT_TRUE(log.Contains(PathOf("de.json") + ": says it is \"fr\""));
}

TEST_F(LocalizationTest, StoredChoiceIsReadBackAtTheNextStart) {
  {
    Localization first(Def());
    ASSERT_TRUE(first.SetLanguage("de"));
  }
  EXPECT_EQ(stored, "de");
  Localization second(Def({"fr-FR"}));  // the stored choice beats the device's locale
  EXPECT_EQ(second.CurrentCode(), "de");
  EXPECT_EQ(second.Text("Play"), "Spielen");
}

TEST_F(LocalizationTest, StoredChoiceThatIsNoLongerAvailableFallsBack) {
  stored = "xx";
  LogCapture log;
  Localization lang(Def({"de_AT.UTF-8"}));
  EXPECT_EQ(log.Count("Stored language \"xx\" is not available"), 1);
  EXPECT_EQ(lang.CurrentCode(), "de");
  EXPECT_EQ(stored, "xx");  // left for the player to change, not rewritten behind their back
}

TEST_F(LocalizationTest, StartLanguageFollowsTheFirstLocaleThatMatches) {
  struct Case {
    std::vector<std::string> locales;
    const char* expected;
  };
  const Case cases[] = {
      {{}, "en"},
      {{"ja_JP", "C", "de-CH"}, "de"},
      {{"fr_FR.UTF-8@euro"}, "fr"},
      {{"it", "es"}, "en"},
  };
  for (const Case& c : cases) {
    Localization lang(Def(c.locales));
    EXPECT_EQ(lang.CurrentCode(), c.expected) << (c.locales.empty() ? "" : c.locales[0]);
  }
}

TEST_F(LocalizationTest, LocaleMatchingKnowsTheTwoChineseScripts) {
  Write("languages.json", R"({"languages": [
    {"code": "en", "name": "English"}, {"code": "pt", "name": "Portuguese"},
    {"code": "zh-Hans", "name": "ChineseSimplified"},
    {"code": "zh-Hant", "name": "ChineseTraditional"}]})");
  for (const char* code : {"en", "pt", "zh-Hans", "zh-Hant"})
    Write(std::string(code) + ".json", R"({"words": {}})");
  Localization lang(Def());
  ASSERT_EQ(lang.Languages().size(), 4u);
  struct Case {
    const char* locale;
    const char* expected;  // null: no match
  };
  const Case cases[] = {
      {"pt_BR.UTF-8", "pt"},   {"pt-PT", "pt"},      {"EN-us", "en"},
      {"zh-TW", "zh-Hant"},    {"zh_HK", "zh-Hant"}, {"zh-Hant-MO", "zh-Hant"},
      {"zh-hant", "zh-Hant"},  {"zh_CN", "zh-Hans"}, {"zh-SG", "zh-Hans"},
      {"zh", "zh-Hans"},       {"zh-Hans-CN", "zh-Hans"},
      {"ja_JP", nullptr},      {"C", nullptr},       {"POSIX", nullptr},
      {"", nullptr},           {"_", nullptr},
  };
  for (const Case& c : cases) {
    const LanguageInfo* found = lang.MatchLocale(c.locale);
    if (c.expected == nullptr) EXPECT_EQ(found, nullptr) << c.locale;
    else {
      ASSERT_NE(found, nullptr) << c.locale;
      EXPECT_EQ(found->code, c.expected) << c.locale;
    }
  }
}

TEST_F(LocalizationTest, ListenersMayUnsubscribeDuringANotification) {
  Localization lang(Def());
  std::vector<std::string> heard;
  int second = 0;
  int late = 0;
  const int first = lang.Subscribe([&](const LanguageInfo&) {
    heard.push_back("first");
    lang.Unsubscribe(second);  // a label destroyed by another label's refresh
    late = lang.Subscribe([&](const LanguageInfo&) { heard.push_back("late"); });
  });
  second = lang.Subscribe([&](const LanguageInfo&) { heard.push_back("second"); });
  EXPECT_NE(first, 0);
  lang.SetLanguage("fr");
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));

  heard.clear();
  lang.Unsubscribe(first);
  lang.SetLanguage("de");
  EXPECT_EQ(heard, (std::vector<std::string>{"late"}));
  lang.Unsubscribe(late);
  lang.Unsubscribe(12345);  // unknown ids are ignored
  lang.SetLanguage("en");
  EXPECT_EQ(heard.size(), 1u);
}

TEST(LocalizationFormat, ReplacesNumberedPlaceholdersOnly) {
  struct Case {
    const char* pattern;
    std::initializer_list<std::string_view> args;
    const char* expected;
  };
  const Case cases[] = {
      {"{0} of {1}", {"3", "12"}, "3 of 12"},
      {"{1}: {0}", {"a", "b"}, "b: a"},
      {"{0}{0}", {"x"}, "xx"},
      {"Best wave {0}", {}, "Best wave {0}"},
      {"{2} left", {"a", "b"}, "{2} left"},
      {"{x} {} {0", {"a"}, "{x} {} {0"},
      {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
      {"Victory \"{0}\" Campaign", {"Map1"}, "Victory \"Map1\" Campaign"},
      {"{0}", {"{1}", "no"}, "{1}"},  // an argument is never expanded again
  };
  for (const Case& c : cases)
    EXPECT_EQ(Localization::Substitute(c.pattern, c.args), c.expected) << c.pattern;
}

TEST(LocalizationNull, WithoutTablesEveryWordReadsAsItsId) {
  Log::SetEcho(false);
  Localization lang;
  EXPECT_TRUE(lang.Languages().empty());
  EXPECT_EQ(lang.Text("Play"), "Play");
  EXPECT_EQ(lang.Format("BestWave", {"4"}), "BestWave");
  EXPECT_FALSE(lang.SetLanguage("en"));
  Log::SetEcho(true);
}

}  // namespace wl
