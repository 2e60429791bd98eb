// What the next wave brings, on Map2's real roads and interface: each road's marker sits
// where the road enters the view and counts that road's next wave; the list by the call
// button counts every road's while the mouse rests on the button.

#include "battle/next_wave.h"

#include <gtest/gtest.h>

#include "battle/flow_test_kit.h"
#include "battle/pathway.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace wl {
namespace {

using flowtest::kFrame;

// Checks the entry point on bare polylines first, then the markers and the list in a running Map2.
// The battle tests hold no authored counts: Expected builds the text from the spawn points through
// NextWave::Add, and Shown reads it back from the active labels. Waves are moved on by writing to
// the timer and stepping frames, so the order of those steps matters.
TEST(NextWaveEntry, TheFirstPointOfTheRoadInsideTheView) {
  const Rect view{-10, -5, 20, 10};
  struct Case {
    const char* label;
    std::vector<Vector2> road;
    Vector2 at;
  };
  // The view spans x -10..10 and y -5..5. In the bend case the road passes above it at y = 9,
  // turns down at x = 2 and meets the top edge at (2, 5); in the last case the nearest point is
  // the corner (-10, 5).
  const Case cases[] = {
      {"enters from the left", {{-14, 0}, {0, 0}}, {-10, 0}},
      {"starts inside", {{-3, 1}, {5, 1}}, {-3, 1}},
      {"enters from above after a bend", {{-14, 9}, {2, 9}, {2, -9}}, {2, 5}},
      {"never enters: nearest point of the view", {{-14, 9}, {-12, 9}}, {-10, 5}},
  };
  for (const Case& c : cases) {
    const Vector2 at = NextWaveMarker::EntryPoint(c.road, view);
    EXPECT_NEAR(at.x, c.at.x, 0.11f) << c.label;
    EXPECT_NEAR(at.y, c.at.y, 0.11f) << c.label;
  }
}

class NextWaveTest : public flowtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    UseGameContent();
    OpenMenu();
    PlayerPrefs::SetInt("EndlessMode", 0);
    Load("Map2");
    engine->Frame(kFrame);
    engine->Frame(kFrame);
  }
  WavesTimer* timer() { return WavesTimer::instane.get(); }
  // What a row shows: "×6 ×2" (the active counts, in order); empty while hidden.
  static std::string Shown(const NextWaveRow& row) {
    if (!row.frame->activeInHierarchy()) return "";
    std::string out;
    for (const Ref<Label>& count : row.counts)
      if (count->gameObject()->activeSelf()) out += (out.empty() ? "" : " ") + count->text;
    return out;
  }
  // One list collects the kinds of all the given points, so the same helper serves a single road's
  // marker and the list for the whole map.
  static std::string Expected(const std::vector<const SpawnPoint*>& points, int wave) {
    std::vector<WaveKind> kinds;
    for (const SpawnPoint* p : points) NextWave::Add(*p, wave, kinds);
    std::string out;
    // Only the first four kinds are written, so a row is expected to show no more than four;
    // counts 6 and 2 give "×6 ×2".
    for (size_t i = 0; i < kinds.size() && i < 4; ++i) out += (i ? " ×" : "×") + std::to_string(kinds[i].count);
    return out;
  }
};

TEST_F(NextWaveTest, EachRoadShowsItsNextWaveWhereItEntersTheView) {
  const std::vector<NextWaveMarker*> markers = FindObjectsOfType<NextWaveMarker>();
  ASSERT_GE(markers.size(), 2u) << "every pathway of the map has its marker";
  const Camera* camera = Camera::main();
  for (int wave : {0, 1}) {
    SCOPED_TRACE("wave " + std::to_string(wave + 1));
    int shown = 0;
    for (NextWaveMarker* m : markers) {
      const SpawnPoint* spawn = m->transform()->parent()->gameObject()->GetComponentInChildren<SpawnPoint>(true);
      const std::string expected = Expected({spawn}, wave);
      EXPECT_EQ(Shown(*m->row), expected) << m->transform()->parent()->gameObject()->name;
      // A road with nothing in this wave has an empty row and no position to check; the count of
      // shown markers keeps the test from passing with every road skipped.
      if (expected.empty()) continue;
      ++shown;
      const Vector3 at = camera->WorldToScreenPoint(m->transform()->position());
      EXPECT_GT(at.x, 0);
      EXPECT_LT(at.x, Screen::width());
      EXPECT_GT(at.y, 0);
      EXPECT_LT(at.y, Screen::height());
    }
    EXPECT_GT(shown, 0);
    // Must come after the checks: it makes the following wave the next one, which the second pass
    // expects as index 1.
    timer()->counter = 0;  // the wave starts
    engine->Frame(kFrame);
    engine->Frame(kFrame);
  }
  // Jumps to the last wave, so that running the counter out leaves none to come.
  timer()->currentWave = timer()->getMaxWave() - 1;
  timer()->counter = 0;
  Run(0.2f);
  ASSERT_TRUE(timer()->finished);
  for (NextWaveMarker* m : markers) EXPECT_EQ(Shown(*m->row), "") << "nothing comes after the last wave";
}

TEST_F(NextWaveTest, TheListByTheCallButtonCountsEveryRoadWhileTheMouseRestsOnIt) {
  NextWaveList* list = FindObjectOfType<NextWaveList>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Shown(*list->row), "") << "hidden at rest: it covers none of the map";
  Vector2 min, max;
  list->button->GetWorldCorners(min, max);
  // The corners are in world units while the injected mouse takes screen pixels, hence the
  // conversion through the camera.
  const Vector3 centre = Camera::main()->WorldToScreenPoint({(min.x + max.x) / 2, (min.y + max.y) / 2, 0});
  InputSystem::Current()->InjectMouseMove({centre.x, centre.y});
  engine->Frame(kFrame);
  engine->Frame(kFrame);
  std::vector<const SpawnPoint*> points;
  for (const SpawnPoint* p : FindObjectsOfType<SpawnPoint>()) points.push_back(p);
  EXPECT_EQ(Shown(*list->row), Expected(points, 0));
  // Without this, two empty texts would satisfy the comparison above.
  EXPECT_FALSE(Shown(*list->row).empty());
  InputSystem::Current()->InjectMouseMove({5, 5});
  engine->Frame(kFrame);
  EXPECT_EQ(Shown(*list->row), "");
}

}  // namespace
}  // namespace wl
