/*
 * Checks that a Label with a word shows that word in the current language, and that one without
 * keeps its own text. Expected strings are read from the same language files the game ships, so
 * editing a translation does not break the tests. Language changes go through the shared Languages
 * object, so each test sets the language it starts from.
 */
#include "platform/ui/label.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/lang/languages.h"

namespace wl {
namespace {

// The word as the game's own table writes it.
std::string Word(const char* language, const char* word) {
  // A missing file or word makes the JSON library throw, which fails the test instead of comparing
  // empty strings.
  std::ifstream in(std::string(WARDLINE_SOURCE_DIR "/content/lang/") + language + ".json");
  return nlohmann::json::parse(in)["words"][word].get<std::string>();
}

struct LabelFixture {
  Engine engine{[] {
    EngineConfig c;
    c.contentDir = WARDLINE_SOURCE_DIR "/content";
    return c;
  }()};

  Label* Make(const char* word, const char* text = "") {
    GameObject* go = engine.world().CreateObject("Label");
    go->SetActive(false);  // fields first, as content sets them
    auto* label = go->AddComponent<Label>();
    label->word = word;
    label->text = text;
    go->SetActive(true);
    return label;
  }
};

TEST(LabelTest, AWordLabelFollowsTheLanguage) {
  LabelFixture f;
  ASSERT_TRUE(Languages::Get().SetLanguage("en"));
  Label* back = f.Make("Back");
  Label* plain = f.Make("", "Wave 3");
  // No frame has run, so activating the object must already have filled in the text.
  EXPECT_EQ(back->text, Word("en", "Back"));

  ASSERT_TRUE(Languages::Get().SetLanguage("ru"));
  EXPECT_EQ(back->text, Word("ru", "Back"));
  EXPECT_EQ(plain->text, "Wave 3") << "a label without a word keeps its text";

  back->SetWord("Continue");
  EXPECT_EQ(back->text, Word("ru", "Continue"));
  ASSERT_TRUE(Languages::Get().SetLanguage("zh-Hans"));
  EXPECT_EQ(back->text, Word("zh-Hans", "Continue"));
}

TEST(LabelTest, AHiddenLabelCatchesUpWhenShownAndAGoneOneIsNotCalled) {
  LabelFixture f;
  ASSERT_TRUE(Languages::Get().SetLanguage("en"));
  Label* label = f.Make("Exit");
  label->gameObject()->SetActive(false);
  ASSERT_TRUE(Languages::Get().SetLanguage("de"));
  label->gameObject()->SetActive(true);
  EXPECT_EQ(label->text, Word("de", "Exit"));

  Destroy(label->gameObject());
  // Destroy takes effect during a frame; without this one the label would still exist when the
  // language changes.
  f.engine.Frame(1.0f / 60);
  EXPECT_TRUE(Languages::Get().SetLanguage("fr")) << "no call into the destroyed label";
}

}  // namespace
}  // namespace wl
