// The shipped word tables in content/lang: every language loads, says the same words, and
// English reads exactly as the game's own texts.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

#include "platform/core/log.h"
#include "platform/lang/localization.h"

namespace wl {

namespace {

const std::string kFolder = std::string(WARDLINE_SOURCE_DIR) + "/content/lang";

nlohmann::ordered_json ReadOrdered(const std::string& path) {
  std::ifstream in(path);
  return nlohmann::ordered_json::parse(in, nullptr, false);
}

// Every "{n}" in `text`.
std::multiset<std::string> Placeholders(const std::string& text) {
  std::multiset<std::string> out;
  for (std::size_t open = text.find('{'); open != std::string::npos;
       open = text.find('{', open + 1)) {
    std::size_t end = open + 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end > open + 1 && end < text.size() && text[end] == '}')
      out.insert(text.substr(open, end - open + 1));
  }
  return out;
}

}  // namespace

TEST(LangContent, ElevenLanguagesLoadCleanlyInTheirFixedOrder) {
  LogCapture log;
  Localization lang(LocalizationDef{kFolder, {}, {}, {}});
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
  std::vector<std::string> names;
  for (const LanguageInfo& info : lang.Languages()) names.push_back(info.name);
  EXPECT_EQ(names, (std::vector<std::string>{"English", "French", "German", "Indonesian",
                                             "Japanese", "Korean", "Portuguese", "Russian",
                                             "Vietnamese", "ChineseSimplified",
                                             "ChineseTraditional"}));
  EXPECT_EQ(lang.CurrentCode(), "en");
}

TEST(LangContent, EveryTableHasEveryEnglishWordWithTheSamePlaceholdersInSortedOrder) {
  const auto languages = ReadOrdered(kFolder + "/languages.json");
  ASSERT_TRUE(languages.is_object());
  const auto english = ReadOrdered(kFolder + "/en.json");
  ASSERT_TRUE(english.is_object());
  const auto& words = english["words"];

  for (const auto& entry : languages["languages"]) {
    const std::string code = entry["code"];
    const std::string path = kFolder + "/" + code + ".json";
    const auto table = ReadOrdered(path);
    ASSERT_TRUE(table.is_object()) << path;
    EXPECT_EQ(table["code"], code) << path;
    const auto& own = table["words"];
    std::string previous;
    for (const auto& [key, value] : own.items()) {
      // Sorted keys keep additions from many hands mergeable.
      EXPECT_LT(previous, key) << path << ": keys out of order at " << key;
      previous = key;
      EXPECT_TRUE(words.contains(key)) << path << ": " << key << " is not an English word";
      ASSERT_TRUE(value.is_string()) << path << ": " << key;
      EXPECT_FALSE(value.get<std::string>().empty()) << path << ": " << key;
    }
    for (const auto& [key, value] : words.items()) {
      ASSERT_TRUE(own.contains(key)) << path << ": missing " << key;
      EXPECT_EQ(Placeholders(own[key]), Placeholders(value)) << path << ": " << key;
    }
  }
}

TEST(LangContent, EnglishReadsAsTheGamesOwnTexts) {
  Localization lang(LocalizationDef{kFolder, {}, {}, {}});
  ASSERT_EQ(lang.CurrentCode(), "en");
  struct Case {
    const char* word;
    std::initializer_list<std::string_view> args;
    const char* text;
  };
  const Case cases[] = {
      {"FinalWave", {}, "Final Wave"},
      {"WaveOfTotal", {"3", "12"}, "3 of 12"},
      {"WaveComingNearly", {}, "coming nearly"},
      {"Endless", {}, "Endless"},
      {"EndlessWave", {"1"}, "Wave 1"},
      {"BestWave", {"7"}, "Best wave 7"},
      {"Campaign", {}, "Campaign"},
      {"Resume", {}, "Resume"},
      {"ResumeWave", {"6"}, "wave 6"},
      {"ComingSoon", {}, "Coming soon"},
      {"Locked", {}, "Locked"},
      {"ReachedLevel", {"5"}, "Reached Level 5"},
      {"VictoryCampaign", {"Map2"}, "Victory \"Map2\" Campaign"},
      {"PlayerLevel", {"4"}, "Level 4"},
      {"PlayerRanking", {}, "Player Ranking"},
      {"MapLabel", {"3"}, "Map 3"},
      {"MapRanking", {"Map 3"}, "Map 3 Ranking"},
      {"RankYou", {}, "You"},
      {"RankInMap", {"5", "Map 3", "40"},
       "You are ranked 5th in Map 3 Endless Mode, with a best wave of 40"},
      {"RankInPlayers", {"2", "9"},
       "At the total number of players you are ranked 2th with a level of 9"},
      {"LevelUp", {}, "Level Up!"},
      {"LevelUpBonus", {}, "Level Up! Bonus: 1 gold added when start battle"},
      {"GoldAdded", {"20"}, "20 gold added"},
      {"NotEnoughGems", {"150"}, "Not enought 150 gem"},
      {"SwitchToAirDefender", {}, "Switch to Air Defender"},
      {"SwitchToGroundAndAir", {}, "Switch to Ground & Air Mode"},
      {"Restart", {}, "Restart"},
      {"RestartConfirm", {}, "Do you want to start a new campaign, the current save will be lost?"},
      {"Exit", {}, "Exit"},
      {"ExitConfirm", {}, "Do you want to exit the game?"},
      {"Yes", {}, "Yes"},
      {"No", {}, "No"},
      {"SendToDeveloper", {}, "Send to Developer"},
      {"NothingToShow", {}, "nothing to show"},
      {"PriceFree", {}, "Free"},
      {"Unlocked", {}, "unlocked"},
      {"SaveNotice", {}, "Save"},
      {"Version", {"0.1.0"}, "v.0.1.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(lang.Format(c.word, c.args), c.text) << c.word;
}

}  // namespace wl
