// The colour-blind-safe look: the stored choice read at start, the switch that stores it and
// tells the screen, the palette set each look hands out, and the settings dialog's toggle.

#include "uikit/colour_safe.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/unit_test_kit.h"
#include "platform/core/resources.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/toggle.h"
#include "uikit/dialog_setting.h"
#include "uikit/kit_test_kit.h"
#include "uikit/palette.h"

namespace wl {
namespace {

class ColourSafeTest : public kittest::KitTest {
 protected:
  /// A new start of the game on the same player folder.
  void Restart() {
    PlayerPrefs::Save();
    engine.reset();
    EngineConfig config;
    config.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures";
    config.dataDir = data.string();
    engine = std::make_unique<Engine>(config);
    Load("MainMenu");
    Load("KitUI");
    engine->Frame(kittest::kFrame);
  }
  /// The game's palette (the fixture's templates are the game's own).
  const Palette* palette() { return Resources::Load<Palette>(ColourSafe::kPaletteTemplate); }
};

TEST_F(ColourSafeTest, TheStoredChoiceIsWhatTheNextStartShows) {
  struct Case {
    std::optional<int> stored;
    bool on;
  };
  // 1 is on; absent, 0 or anything else is the game's own look.
  for (Case c : {Case{std::nullopt, false}, Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    SCOPED_TRACE(::testing::Message() << "stored " << c.stored.value_or(-99));
    PlayerPrefs::DeleteAll();
    if (c.stored) PlayerPrefs::SetInt(ColourSafe::kPref, *c.stored);
    Restart();
    EXPECT_EQ(ColourSafe::IsOn(), c.on);
    EXPECT_EQ(PlayerPrefs::HasKey(ColourSafe::kPref), c.stored.has_value()) << "reading stores nothing";
  }
  // The switch's choice outlives the run, both ways.
  ColourSafe::Set(true);
  Restart();
  EXPECT_TRUE(ColourSafe::IsOn());
  ColourSafe::Set(false);
  Restart();
  EXPECT_FALSE(ColourSafe::IsOn());
  EXPECT_EQ(PlayerPrefs::GetInt(ColourSafe::kPref, -1), 0);
}

TEST_F(ColourSafeTest, TheSwitchTellsTheScreenOncePerChange) {
  testkit::EventRecorder* events = testkit::MakeRecorder(*engine, {ColourSafe::kChanged});
  ColourSafe::Set(true);
  ColourSafe::Set(true);
  ColourSafe::Set(false);
  ColourSafe::Set(false);
  std::vector<std::string> told;
  for (auto& e : events->entries) told.push_back(e.param.value_or("<none>"));
  EXPECT_EQ(told, (std::vector<std::string>{"1", "0"}));
  EXPECT_EQ(PlayerPrefs::GetInt(ColourSafe::kPref, -1), 0) << "a repeated choice is stored all the same";
}

TEST_F(ColourSafeTest, EachLookHandsOutItsOwnPaletteSet) {
  ASSERT_NE(palette(), nullptr);
  const Palette& p = *palette();
  struct Meaning {
    const char* name;
    Color (*now)();
    Color own, safe;
  };
  const Meaning meanings[] = {
      {"chill", &ColourSafe::Chill, p.chill, p.chillSafe},
      {"affordable price", &ColourSafe::PriceAffordable, p.priceAffordable, p.priceAffordableSafe},
      {"short price", &ColourSafe::PriceShort, p.priceShort, p.priceShortSafe},
  };
  for (const Meaning& m : meanings) {
    SCOPED_TRACE(m.name);
    ColourSafe::Set(false);
    EXPECT_EQ(m.now(), m.own);
    ColourSafe::Set(true);
    EXPECT_EQ(m.now(), m.safe);
    EXPECT_NE(m.own, m.safe) << "the safe look changes every colour that carries meaning";
  }
  // The game's own look is the one its rules give.
  EXPECT_EQ(p.Standard().chill, Palette::Set{}.chill);
  EXPECT_EQ(p.Standard().priceShort, Palette::Set{}.priceShort);
  EXPECT_EQ(p.Standard().priceAffordable, Palette::Set{}.priceAffordable);
}

TEST_F(ColourSafeTest, TheSettingsToggleShowsTheStoredLookAndSwitchesIt) {
  PlayerPrefs::SetInt(ColourSafe::kPref, 1);
  Restart();
  testkit::EventRecorder* events = testkit::MakeRecorder(*engine, {ColourSafe::kChanged});
  DialogSetting::Show();
  engine->Frame(kittest::kFrame);
  Toggle* toggle = Child("DialogSetting")->transform()->Find("Panel/ToggleColour")->gameObject()->GetComponent<Toggle>();
  EXPECT_TRUE(toggle->isOn) << "opened on the stored choice";
  EXPECT_TRUE(events->entries.empty()) << "opening switches nothing";
  toggle->SetIsOn(false);
  EXPECT_FALSE(ColourSafe::IsOn());
  EXPECT_EQ(PlayerPrefs::GetInt(ColourSafe::kPref, -1), 0);
  ASSERT_NE(palette(), nullptr);
  EXPECT_EQ(ColourSafe::PriceShort(), palette()->priceShort) << "applies at once";
  toggle->SetIsOn(true);
  EXPECT_TRUE(ColourSafe::IsOn());
  EXPECT_EQ(events->entries.size(), 2u);
}

}  // namespace
}  // namespace wl
