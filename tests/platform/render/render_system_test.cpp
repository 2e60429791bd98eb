// The render system end to end: an engine with the offscreen device draws objects made in
// code, and the pixels, counters and callbacks say whether it drew the right thing.

#include "platform/render/render_system.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_instance.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "render_test_support.h"

// Counts allocations while a test asks, to hold the draw path to "nothing after warm-up".
// The replacements pair malloc with free themselves, which GCC cannot see through. Under
// the address sanitizer, which brings its own, nothing is counted and the test is skipped
// (GCC says so with __SANITIZE_ADDRESS__, clang with __has_feature).
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WL_SANITIZED_BUILD 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(WL_SANITIZED_BUILD)
#define WL_COUNT_ALLOCATIONS 0
#else
#define WL_COUNT_ALLOCATIONS 1
#endif
namespace {
// Off except between the two assignments in the warm-frame test, so engine set-up and the test
// framework's own allocations stay out of the count. Both globals are atomic because operator new
// may be called from any thread.
std::atomic<bool> g_countAllocations{false};
std::atomic<long> g_allocations{0};
}  // namespace

#if WL_COUNT_ALLOCATIONS
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Replaces the global operator for the whole test binary. A request for 0 bytes asks malloc for 1,
// since malloc(0) may return null and that would be taken here for a failed allocation and thrown
// as bad_alloc.
void* operator new(std::size_t size) {
  if (g_countAllocations.load(std::memory_order_relaxed)) ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Goes through the scalar form, so an array allocation is counted once and fails the same way.
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
// The compiler may call the sized forms instead of the plain ones. They have to be replaced as
// well so that every block from malloc ends in free; the size is not needed for that.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace wl {
namespace {

// Differs from the three sprite colours and from black, so one pixel tells a bare background, a
// sprite and a frame without a camera apart. Its red of 0.1 also lies well under the 0.6 that
// InkBounds takes for text.
const Color kBackground{0.1f, 0.2f, 0.3f, 1};
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kGreen{0, 1, 0, 1};

EngineConfig Config(VideoMode video, int w = 200, int h = 100,
                    std::string content = test::FixtureContent()) {
  EngineConfig c;
  c.video = video;
  c.width = w;
  c.height = h;
  c.contentDir = std::move(content);
  return c;
}

// 200 × 100 pixels through a camera 5 units high: 20 pixels per unit, the origin at the
// centre of the picture (100, 50).
struct RenderFixture {
  // Must stay declared before render: members are initialised in declaration order, and the
  // reference is taken from a system that this engine owns.
  Engine engine;
  RenderSystem& render;
  GameObject* camera = nullptr;

  explicit RenderFixture(EngineConfig config = Config(VideoMode::Offscreen))
      : engine(std::move(config)), render(*engine.GetSystem<RenderSystem>()) {
    ImageLibrary& images = render.device().images();
    images.AddRgba("test:red", RgbaImage(8, 8, kRed));
    images.AddRgba("test:blue", RgbaImage(8, 8, kBlue));
    images.AddRgba("test:green", RgbaImage(8, 8, kGreen));
    // Red on the left and blue on the right, so a mirrored or turned sprite shows in the picture,
    // which a plain square would hide.
    images.AddRgba("test:halves", test::HalvesImage(20, 20, kRed, kBlue, false));
    camera = engine.world().CreateObject("Main Camera");
    camera->tag = "MainCamera";
    Camera* cam = camera->AddComponent<Camera>();
    // Half the height of the view: 2.5 gives 5 units over 100 pixels, so 20 pixels per unit, and
    // the 200 pixel width shows x from -5 to 5.
    cam->orthographicSize = 2.5f;
    cam->backgroundColor = kBackground;
  }

  // With the defaults a sprite is 2 × 2 units, 40 × 40 pixels, and covers x 80..120 and y 30..70.
  // Two default sprites overlap fully, so the pixel at (100, 50) shows which one is on top.
  SpriteRenderer* MakeSprite(const char* name, const char* image, Vector2 at = {},
                             Vector2 size = {2, 2}) {
    GameObject* go = engine.world().CreateObject(name);
    go->transform()->SetPosition({at.x, at.y, 0});
    auto* s = go->AddComponent<SpriteRenderer>();
    s->sprite = Sprite::FromPath(image);
    s->size = size;
    return s;
  }

  // A fixed step rather than the clock keeps runs repeatable: an emission rate of 60 per second
  // comes to about one particle a frame.
  void Frame() { engine.Frame(1.0f / 60); }

  // A failed read is recorded as a test failure with the device's message, but the test goes on
  // with the image as it is.
  RgbaImage Pixels() {
    RgbaImage img;
    std::string error;
    EXPECT_TRUE(render.device().ReadPixels(img, &error)) << error;
    return img;
  }
};

// --- World --------------------------------------------------------------------------------

TEST(RenderSystemTest, MakesTheDeviceTheConfigAsksForAndSizesTheScreen) {
  {
    // This engine lives in its own block so that it is gone before the next one is made:
    // RenderSystem::Current() and Screen are reached without an engine and would otherwise have
    // two to answer for.
    Engine engine(Config(VideoMode::None, 321, 123));
    RenderSystem* rs = RenderSystem::Current();
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->device().backend(), RenderBackend::Null);
    EXPECT_TRUE(rs->deviceError().empty());
    EXPECT_EQ(Screen::width(), 321);
    EXPECT_EQ(Screen::height(), 123);
  }
  Engine engine(Config(VideoMode::Offscreen, 64, 48));
  EXPECT_EQ(engine.GetSystem<RenderSystem>()->device().backend(), RenderBackend::Offscreen);
  EXPECT_EQ(Screen::width(), 64);
}

TEST(RenderSystemTest, ClearsWithTheCameraColourAndDrawsNoWorldWithoutACamera) {
  RenderFixture f;
  f.MakeSprite("Red", "test:red");
  f.Frame();
  EXPECT_TRUE(test::ColorNear(f.Pixels().At(5, 5), kBackground));
  EXPECT_TRUE(test::ColorNear(f.Pixels().At(100, 50), kRed));

  Destroy(f.camera);
  f.Frame();  // destroyed at the end of this frame, drawn without it from the next
  f.Frame();
  // Black, not kBackground: the clear colour belongs to the camera and goes away with it. The red
  // sprite still exists, yet it is neither seen here nor counted below.
  EXPECT_TRUE(test::ColorNear(f.Pixels().At(100, 50), Color::Black()));
  EXPECT_EQ(f.render.stats().drawnRenderers, 0);
}

// Sorting keys for two overlapping sprites. A is red and made first, B is blue and made second, so
// aOnTop false with equal keys means that the later one wins.
struct OrderCase {
  const char* name;
  const char* layerA;
  int orderA;
  const char* layerB;
  int orderB;
  bool aOnTop;
};

TEST(RenderSystemTest, SortsByLayerThenOrderThenCreation) {
  const OrderCase cases[] = {
      {"higher order on top", "Default", 0, "Default", 1, false},
      {"order within the layer only", "Foreground", 0, "Default", 100, true},
      {"back layer under", "Terrain", 9, "Background", 50, true},
      {"equal keys: the later made on top", "Road", 3, "Road", 3, false},
      {"unknown layer sorts as Default", "NoSuchLayer", 2, "Default", 1, true},
  };
  for (const OrderCase& c : cases) {
    // A fresh fixture for each case, so no sprite or sorted list is carried over from the case
    // before.
    RenderFixture f;
    SpriteRenderer* a = f.MakeSprite("A", "test:red");
    SpriteRenderer* b = f.MakeSprite("B", "test:blue");
    a->sortingLayerName = c.layerA;
    a->sortingOrder = c.orderA;
    b->sortingLayerName = c.layerB;
    b->sortingOrder = c.orderB;
    f.Frame();
    EXPECT_TRUE(test::ColorNear(f.Pixels().At(100, 50), c.aOnTop ? kRed : kBlue)) << c.name;
    // The sorted list is kept between frames: swapped keys swap the picture, equal keys
    // still go by creation.
    std::swap(a->sortingLayerName, b->sortingLayerName);
    // The swap changes keys on renderers that were already sorted in the frame above. A list that
    // was sorted on joining alone would still show the old picture.
    std::swap(a->sortingOrder, b->sortingOrder);
    f.Frame();
    // Made a std::string so that the characters are compared and not the two pointers.
    const bool same = std::string(c.layerA) == c.layerB && c.orderA == c.orderB;
    // Reads as (aOnTop != !same). Different keys invert the result: for orders 0 and 1, false !=
    // true gives red. Equal keys leave it alone: false != false gives blue, since swapping two
    // equal keys changes nothing.
    EXPECT_TRUE(test::ColorNear(f.Pixels().At(100, 50), c.aOnTop != !same ? kRed : kBlue))
        << c.name << ", keys swapped";
  }
}

// Walks one scene through joining, leaving and rejoining, with a frame after each step, so that a
// kept list has to be mended each time instead of being built anew.
TEST(RenderSystemTest, KeepsTheOrderAsRenderersComeAndGo) {
  RenderFixture f;
  SpriteRenderer* red = f.MakeSprite("Red", "test:red");
  SpriteRenderer* blue = f.MakeSprite("Blue", "test:blue");
  red->sortingOrder = 5;
  f.Frame();
  auto top = [&f] { return f.Pixels().At(100, 50); };
  EXPECT_TRUE(test::ColorNear(top(), kRed));
  SpriteRenderer* green = f.MakeSprite("Green", "test:green");
  green->sortingOrder = 5;  // the same key as red, made later: on top
  f.Frame();
  EXPECT_TRUE(test::ColorNear(top(), kGreen));
  SpriteRenderer* under = f.MakeSprite("Under", "test:blue");
  under->sortingOrder = -1;  // a newcomer that belongs at the bottom
  f.Frame();
  EXPECT_TRUE(test::ColorNear(top(), kGreen));
  // Green leaves the list but its object lives on, so red, with the same order of 5, comes to the
  // top again.
  green->SetEnabled(false);
  f.Frame();
  EXPECT_TRUE(test::ColorNear(top(), kRed));
  Destroy(red->gameObject());
  f.Frame();
  EXPECT_TRUE(test::ColorNear(top(), kBlue));
  // Back with its old order of 5, above blue at 0. Coming back must place it by its key, not at
  // the end or the start of the list.
  green->SetEnabled(true);
  f.Frame();
  EXPECT_TRUE(test::ColorNear(top(), kGreen));
  // Blue, green and under are left; red went with its object.
  EXPECT_EQ(f.render.stats().renderers, 3);
  (void)blue;
}

// The ground under everything that moves is drawn once into a kept picture and copied in
// while it stays still: the frame is the same as one drawn from scratch.
TEST(RenderSystemTest, AStillGroundIsKeptAndShowsTheSameAsDrawingIt) {
  // Builds the same scene for both fixtures. The ground is 10 × 5 units and so fills the view, the
  // half-transparent road tests blending inside the kept picture, and the unit stays in the
  // default layer above both. Returns the ground so that the test can move it.
  auto build = [](RenderFixture& f) {
    SpriteRenderer* ground = f.MakeSprite("Ground", "test:halves", {0, 0}, {10, 5});
    ground->sortingLayerName = "Terrain";
    SpriteRenderer* road = f.MakeSprite("Road", "test:green", {1, 0}, {3, 1});
    road->sortingLayerName = "Road";
    road->color = {1, 1, 1, 0.5f};
    f.MakeSprite("Unit", "test:blue", {-1, 0.5f}, {1, 1});
    return ground;
  };
  RenderFixture reference;
  build(reference);
  reference.Frame();  // a first frame draws everything itself
  EXPECT_EQ(reference.render.device().lastFrameStats().backdrops, 0);
  const RgbaImage expected = reference.Pixels();

  RenderFixture f;
  SpriteRenderer* ground = build(f);
  // Expected count of pictures drawn in each frame: nothing is known to be still in the first, the
  // second draws the kept picture, and later ones reuse it and count 0.
  const int kept[] = {0, 1, 0, 0};  // drawn into the picture on the second still frame only
  for (int k : kept) {
    f.Frame();
    EXPECT_EQ(f.render.device().lastFrameStats().backdrops, k);
    // Compared exactly, not with ColorNear: copying the kept picture must give the very same
    // pixels as drawing the ground, including the blended road.
    EXPECT_EQ(f.Pixels().pixels, expected.pixels);
  }
  EXPECT_EQ(f.render.stats().drawnRenderers, 3) << "the kept ground still counts as seen";
  // A ground that moves is drawn as it is until it is still again.
  ground->transform()->SetPosition({0.5f, 0, 0});
  // The frame that sees the move counts 0 and the next, still one counts 1: the same two steps as
  // at the start.
  f.Frame();
  EXPECT_EQ(f.render.device().lastFrameStats().backdrops, 0);
  f.Frame();
  EXPECT_EQ(f.render.device().lastFrameStats().backdrops, 1);
  // Two frames after moving back, so that the picture compared comes from the frame in which the
  // ground is still again. A stale kept picture would show it half a unit, 10 pixels, to the
  // right.
  ground->transform()->SetPosition({0, 0, 0});
  f.Frame();
  f.Frame();
  EXPECT_EQ(f.Pixels().pixels, expected.pixels);
}

struct PlacementCase {
  const char* name;
  Vector3 position, euler, scale;
  bool flipX;
  // Colours at 10 pixels left, right, above and below the object's screen point.
  Color left, right, up, down;
};

TEST(RenderSystemTest, FollowsTheTransformsAffineAndTheFlips) {
  const Color bg = kBackground;
  // The quarter turn traced: the blue right half swings to the top and the red left half to the
  // bottom. The left and right samples sit 4 pixels above the centre line, so they read blue as
  // well, and the one below alone reads red. At half size 0.4 × 40 pixels reach 8 from the centre,
  // so samples 10 pixels away find background.
  const PlacementCase cases[] = {
      {"as drawn", {}, {}, {1, 1, 1}, false, kRed, kBlue, kRed, kRed},
      {"flipX", {}, {}, {1, 1, 1}, true, kBlue, kRed, kBlue, kBlue},
      {"negative x scale mirrors", {}, {}, {-1, 1, 1}, false, kBlue, kRed, kBlue, kBlue},
      {"half turn about y mirrors", {}, {0, 180, 0}, {1, 1, 1}, false, kBlue, kRed, kBlue, kBlue},
      {"quarter turn counter-clockwise", {}, {0, 0, 90}, {1, 1, 1}, false, kBlue, kBlue, kBlue, kRed},
      {"half turn", {}, {0, 0, 180}, {1, 1, 1}, false, kBlue, kRed, kBlue, kBlue},
      {"half size", {}, {}, {0.4f, 0.4f, 1}, false, bg, bg, bg, bg},
      {"moved right by one unit", {1, 0, 0}, {}, {1, 1, 1}, false, kRed, kBlue, kRed, kRed},
  };
  for (const PlacementCase& c : cases) {
    RenderFixture f;
    SpriteRenderer* s = f.MakeSprite("Halves", "test:halves");
    s->flipX = c.flipX;
    Transform* t = s->transform();
    t->SetPosition(c.position);
    t->SetLocalEulerAngles(c.euler);
    t->SetLocalScale(c.scale);
    f.Frame();
    RgbaImage img = f.Pixels();
    // From world to picture at 20 pixels per unit: one unit right gives x = 120. No case moves the
    // sprite vertically, so y stays at the centre line.
    int x = 100 + static_cast<int>(c.position.x * 20), y = 50;
    // The sample points sit 4 pixels off the centre lines (left and right ones above it),
    // clear of the filtered seam.
    EXPECT_TRUE(test::ColorNear(img.At(x - 10, y - 4), c.left)) << c.name << " left";
    EXPECT_TRUE(test::ColorNear(img.At(x + 10, y - 4), c.right)) << c.name << " right";
    EXPECT_TRUE(test::ColorNear(img.At(x - 4, y - 10), c.up)) << c.name << " up";
    EXPECT_TRUE(test::ColorNear(img.At(x - 4, y + 10), c.down)) << c.name << " down";
  }
}

TEST(RenderSystemTest, PivotAndParentTransformPlaceTheSprite) {
  RenderFixture f;
  GameObject* parent = f.engine.world().CreateObject("Parent");
  parent->transform()->SetPosition({-2, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 1});
  SpriteRenderer* s = f.MakeSprite("Child", "test:green", {}, {1, 1});
  s->transform()->SetParent(parent->transform(), false);
  // Set after parenting, so that it counts in the parent's space: -2 + 2 × 1 = 0. The parent's
  // scale also doubles the 1 × 1 size.
  s->transform()->SetLocalPosition({1, 0, 0});  // world (0, 0), 2 × 2 units
  s->pivot = {0, 0};                            // its lower-left corner there
  f.Frame();
  // With its lower-left corner at pixel (100, 50) the sprite covers x 100..140 and y 10..50. The
  // first two points lie inside, the second close to the far corner; the last two lie just left of
  // it and just below.
  RgbaImage img = f.Pixels();
  EXPECT_TRUE(test::ColorNear(img.At(110, 40), kGreen));
  EXPECT_TRUE(test::ColorNear(img.At(138, 12), kGreen));
  EXPECT_TRUE(test::ColorNear(img.At(95, 40), kBackground));
  EXPECT_TRUE(test::ColorNear(img.At(110, 55), kBackground));
}

// Counts the visibility callbacks its object gets.
class VisibilityProbe : public Component {
 public:
  int shown = 0, hidden = 0;

 protected:
  void OnBecameVisible() override { ++shown; }
  void OnBecameInvisible() override { ++hidden; }
};
WL_REGISTER_COMPONENT(VisibilityProbe);

TEST(RenderSystemTest, ReportsVisibilityChangesToTheObjectsComponents) {
  // The null device too: headless runs see the same callbacks as windowed ones.
  for (VideoMode mode : {VideoMode::None, VideoMode::Offscreen}) {
    RenderFixture f(Config(mode));
    SpriteRenderer* s = f.MakeSprite("Bolt", "test:red", {0, 0}, {1, 1});
    auto* probe = s->gameObject()->AddComponent<VisibilityProbe>();
    // Visibility is decided while a frame runs, so a new renderer starts out as not seen even
    // though it lies in view.
    EXPECT_FALSE(s->isVisible());
    f.Frame();
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(probe->shown, 1);
    f.Frame();
    EXPECT_EQ(probe->shown, 1) << "only changes are reported";

    s->transform()->SetPosition({5.4f, 0, 0});  // its left edge still inside (x < 5)
    f.Frame();
    EXPECT_TRUE(s->isVisible());
    // The sprite is 1 unit wide: at 5.4 its left edge is at 4.9, inside the view's edge at 5, and
    // at 5.6 it is at 5.1, outside. The test is on the bounds, not on the centre.
    s->transform()->SetPosition({5.6f, 0, 0});
    f.Frame();
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(probe->hidden, 1);

    s->transform()->SetPosition({0, 0, 0});
    f.Frame();
    EXPECT_EQ(probe->shown, 2);
    s->SetEnabled(false);
    f.Frame();
    EXPECT_FALSE(s->isVisible()) << "a disabled renderer is not seen";
    EXPECT_EQ(probe->hidden, 2);
    s->SetEnabled(true);
    f.Frame();
    EXPECT_EQ(probe->shown, 3);

    // A copy of a visible object has not been seen yet: it hears its own callback.
    GameObject* copy = Instantiate(s->gameObject());
    auto* copyProbe = copy->GetComponent<VisibilityProbe>();
    // Taken as a baseline instead of assuming 0, so the check holds whether or not the copy starts
    // with the counts of the original.
    const int shownBefore = copyProbe->shown, hiddenBefore = copyProbe->hidden;
    EXPECT_FALSE(copy->GetComponent<SpriteRenderer>()->isVisible());
    f.Frame();
    EXPECT_EQ(copyProbe->shown, shownBefore + 1);
    EXPECT_EQ(copyProbe->hidden, hiddenBefore);
  }
}

// Writes the names of the objects that came into or out of view, in the order heard.
std::vector<std::string>* g_visibilityLog = nullptr;
// Reports through a global pointer because the engine makes the component and the test cannot hand
// it a log. While the pointer is null nothing is written.
class VisibilityLogger : public Component {
 protected:
  void OnBecameVisible() override { Note("+"); }
  void OnBecameInvisible() override { Note("-"); }

 private:
  void Note(const char* sign) {
    if (g_visibilityLog) g_visibilityLog->push_back(sign + gameObject()->name);
  }
};
WL_REGISTER_COMPONENT(VisibilityLogger);

// Frames that draw nothing keep the draw list in no order; what they report must still
// come in draw order, the same as a drawn frame's, and a drawn frame after them must draw
// in order again.
TEST(RenderSystemTest, FramesThatDrawNothingReportInDrawOrderAndDrawnFramesStayInOrder) {
  // Plays the same script with drawing on or off and returns what the loggers heard. The log is
  // declared before the fixture and so outlives it.
  auto run = [](bool draw) {
    std::vector<std::string> log;
    g_visibilityLog = &log;
    RenderFixture f;
    f.render.SetDrawEveryFrame(draw);
    // Keys out of creation order; C and D share one key (creation order decides).
    struct Made {
      const char* name;
      const char* layer;
      int order;
    };
    // Draw order by layer, then order, then creation: E in the background, then F at -4, C and D
    // at 1, A at 3, and last B, whose foreground layer outweighs its order of -2.
    const Made made[] = {{"A", "Default", 3}, {"B", "Foreground", -2}, {"C", "Default", 1},
                         {"D", "Default", 1}, {"E", "Background", 9}, {"F", "Default", -4}};
    std::vector<SpriteRenderer*> sprites;
    for (const Made& m : made) {
      SpriteRenderer* s = f.MakeSprite(m.name, "test:red", {0, 0}, {1, 1});
      s->sortingLayerName = m.layer;
      s->sortingOrder = m.order;
      s->gameObject()->AddComponent<VisibilityLogger>();
      sprites.push_back(s);
    }
    f.Frame();
    // Some leave, one comes back, one changes its order, a newcomer joins; all go out of
    // view and come back.
    sprites[2]->SetEnabled(false);
    // E is destroyed, not disabled: no "-E" is expected, because the component that would report
    // it goes with the object.
    Destroy(sprites[4]->gameObject());
    f.Frame();
    sprites[2]->SetEnabled(true);
    // Moves A from 3 to -10, below F at -4, so that it reports first from here on. A stays in
    // view, so the change itself makes no entry.
    sprites[0]->sortingOrder = -10;
    SpriteRenderer* late = f.MakeSprite("G", "test:blue", {0, 0}, {1, 1});
    // Places G between D at 1 and B in the foreground layer; "-G" and "+G" are expected there when
    // everything leaves and returns.
    late->sortingOrder = 2;
    late->gameObject()->AddComponent<VisibilityLogger>();
    f.Frame();
    // The view now spans x 45..55, which puts every sprite at the origin out of sight in a single
    // frame and shows the order of the whole list.
    f.camera->transform()->SetPosition({50, 0, 0});
    f.Frame();
    f.camera->transform()->SetPosition({0, 0, 0});
    f.Frame();
    // The top one is drawn on top whether or not the frames before drew.
    std::string error;
    // A screenshot needs a real picture, so it is drawn even in the run whose frames draw nothing,
    // and from the list those frames left behind.
    EXPECT_TRUE(f.render.Screenshot((std::filesystem::temp_directory_path() / "wl_order.png").string(), &error))
        << error;
    // G, the one blue sprite, lies above all the red ones but B. Red here therefore proves that B
    // is drawn after G.
    EXPECT_TRUE(test::ColorNear(f.Pixels().At(100, 50), kRed)) << "B (Foreground) on top";
    sprites[1]->SetEnabled(false);
    f.Frame();
    EXPECT_TRUE(f.render.Screenshot((std::filesystem::temp_directory_path() / "wl_order.png").string(), &error));
    EXPECT_TRUE(test::ColorNear(f.Pixels().At(100, 50), kBlue)) << "then G, the highest order left";
    // Cleared before the fixture is torn down, so that nothing reported during destruction is
    // added after the final "-B".
    g_visibilityLog = nullptr;
    std::filesystem::remove(std::filesystem::temp_directory_path() / "wl_order.png");
    return log;
  };
  const std::vector<std::string> drawn = run(true), dry = run(false);
  const std::vector<std::string> expected = {
      "+E", "+F", "+C", "+D", "+A", "+B",  // first frame, in draw order
      "-C",                                 // C left the list (E went with its object)
      "+C", "+G",                           // back and new
      "-A", "-F", "-C", "-D", "-G", "-B",   // A now draws first
      "+A", "+F", "+C", "+D", "+G", "+B", "-B"};
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(dry, expected);
}

TEST(RenderSystemTest, DrawsTheSkeletonsImagesAndTheParticles) {
  // Uses the content directory of the source tree in place of the fixture content, since the
  // skeleton is loaded from a file there.
  RenderFixture f(Config(VideoMode::Offscreen, 200, 100, WARDLINE_SOURCE_DIR "/content"));
  GameObject* orc = f.engine.world().CreateObject("Orc");
  auto* skeleton = orc->AddComponent<SkeletonAnimation>();
  skeleton->skeletonData = "skeletons/orc_grunt";
  skeleton->SetAnimationName("move");
  orc->transform()->SetPosition({-2, -1, 0});
  orc->transform()->SetLocalScale({-1, 1, 1});  // facing left

  GameObject* smoke = f.engine.world().CreateObject("Smoke");
  smoke->transform()->SetPosition({2, 0, 0});
  auto* ps = smoke->AddComponent<ParticleSystem>();
  ps->rateOverTime = 60;
  // Far longer than the three frames of this test, so no particle runs out and the counts can only
  // grow.
  ps->startLifetime = {5, 5};
  f.Frame();
  f.Frame();
  const RenderStats& device = f.render.device().lastFrameStats();
  // The skeleton and the particle system count as one renderer each, however many sprites they
  // send to the device.
  EXPECT_EQ(f.render.stats().drawnRenderers, 2);
  ASSERT_NE(skeleton->instance(), nullptr) << "the file set after it woke was loaded";
  EXPECT_EQ(skeleton->AnimationName(), "move");
  // Facing left by a scale of -1 is left to the transform and does not touch the skeleton's own
  // flag. Setting flipX on the component reaches the instance with the next frame.
  EXPECT_FALSE(skeleton->instance()->flipX());
  skeleton->flipX = true;
  f.Frame();
  EXPECT_TRUE(skeleton->instance()->flipX());
  EXPECT_EQ(f.render.stats().particles, ps->particleCount());
  EXPECT_GT(ps->particleCount(), 0);
  // The device counts particles as sprites too, so they are taken off before the rest is credited
  // to the skeleton.
  EXPECT_GT(device.sprites - ps->particleCount(), 6) << "the orc's parts";
  EXPECT_EQ(device.placeholders, 0) << "every part's image was found";
}

// --- Interface ---------------------------------------------------------------------------

// A canvas whose reference resolution is the screen's: one reference pixel is one pixel.
struct UiFixture : RenderFixture {
  GameObject* canvas = nullptr;

  UiFixture() {
    canvas = engine.world().CreateObject("Canvas");
    auto* c = canvas->AddComponent<Canvas>();
    c->referenceResolution = {200, 100};
  }

  // For a parent centred on the screen, a point (x, y) lands on pixel (100 + x, 50 - y): {0, 30}
  // is 30 pixels above the centre, at (100, 20). Parenting comes first, because the position is
  // meant relative to the parent.
  GameObject* Add(GameObject* parent, const char* name, Vector2 at, Vector2 size) {
    GameObject* go = engine.world().CreateObject(name);
    go->transform()->SetParent(parent->transform(), false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchoredPosition = at;  // from the parent's centre, y up
    rt->sizeDelta = size;
    return go;
  }

  // A null sprite leaves the image without a picture. It then draws as a plain rectangle in its
  // colour, which the alpha test uses for its white squares.
  Image* AddImage(GameObject* parent, const char* name, const char* sprite, Vector2 at,
                  Vector2 size) {
    auto* img = Add(parent, name, at, size)->AddComponent<Image>();
    if (sprite) img->sprite = Sprite::FromPath(sprite);
    return img;
  }
};

TEST(RenderSystemTest, CanvasesDrawAboveTheWorldInOrderAndHierarchy) {
  UiFixture f;
  // 10 × 10 units are 200 × 200 pixels and fill the view. Even the foreground layer of the world
  // must stay under every canvas.
  f.MakeSprite("World", "test:green", {}, {10, 10})->sortingLayerName = "Foreground";
  Image* panel = f.AddImage(f.canvas, "Panel", "test:red", {0, 0}, {100, 60});
  // The panel covers x 50..150 and y 20..80. Badge lies on it at x 70..90, Later at 110..130 and
  // Over at 120..128, so x = 115 shows Later alone and x = 124 shows Over on top of it.
  f.AddImage(panel->gameObject(), "Badge", "test:blue", {-20, 0}, {20, 20});
  f.AddImage(panel->gameObject(), "Later", "test:green", {20, 0}, {20, 20});
  f.AddImage(panel->gameObject(), "Over", "test:red", {24, 0}, {8, 8});

  GameObject* top = f.engine.world().CreateObject("Top");
  auto* tc = top->AddComponent<Canvas>();
  tc->referenceResolution = {200, 100};
  tc->sortingOrder = 5;
  f.AddImage(top, "Cover", "test:blue", {-80, 0}, {20, 20});
  // The canvas made first gets 6 against the 5 of Top, so a result that followed creation order
  // would fail.
  f.canvas->GetComponent<Canvas>()->sortingOrder = 6;  // now the first canvas covers it

  // Covers x 15..25 inside the blue cover's 10..30: pixel 20 shows which canvas is on top, and
  // pixel 12 shows that the lower one was drawn at all.
  f.AddImage(f.canvas, "Cover", "test:green", {-80, 0}, {10, 10});
  f.Frame();
  RgbaImage img = f.Pixels();
  EXPECT_TRUE(test::ColorNear(img.At(100, 30), kRed)) << "the panel over the world";
  EXPECT_TRUE(test::ColorNear(img.At(80, 50), kBlue)) << "a child over its parent";
  EXPECT_TRUE(test::ColorNear(img.At(115, 50), kGreen));
  EXPECT_TRUE(test::ColorNear(img.At(124, 50), kRed)) << "a later sibling over an earlier one";
  EXPECT_TRUE(test::ColorNear(img.At(20, 50), kGreen)) << "the higher sorting order on top";
  EXPECT_TRUE(test::ColorNear(img.At(12, 50), kBlue));
  EXPECT_TRUE(test::ColorNear(img.At(5, 5), kGreen)) << "the world under the canvases";
}

TEST(RenderSystemTest, CanvasGroupAlphaMultipliesAndInactiveBranchesAreSkipped) {
  UiFixture f;
  GameObject* group = f.Add(f.canvas, "Group", {0, 0}, {200, 100});
  auto* g = group->AddComponent<CanvasGroup>();
  g->SetAlpha(0.5f);
  Image* white = f.AddImage(group, "White", nullptr, {-50, 0}, {40, 40});
  white->color = Color::White();
  GameObject* inner = f.Add(group, "Inner", {50, 0}, {40, 40});
  // Nested groups multiply: 0.5 × 0.5 = 0.25 for the image inside, while White, directly under the
  // outer group, gets 0.5.
  inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  f.AddImage(inner, "Quarter", nullptr, {0, 0}, {40, 40});
  Image* hidden = f.AddImage(f.canvas, "Hidden", "test:red", {0, 30}, {20, 20});
  hidden->gameObject()->SetActive(false);
  f.Frame();
  RgbaImage img = f.Pixels();
  // White laid over the background with alpha a. For red, 0.1 + 0.9 × 0.5 = 0.55 at half and 0.1 +
  // 0.9 × 0.25 = 0.325 at a quarter.
  auto blend = [](float a) {
    return Color(kBackground.r + (1 - kBackground.r) * a, kBackground.g + (1 - kBackground.g) * a,
                 kBackground.b + (1 - kBackground.b) * a, 1);
  };
  EXPECT_TRUE(test::ColorNear(img.At(50, 50), blend(0.5f)));
  EXPECT_TRUE(test::ColorNear(img.At(150, 50), blend(0.25f)));
  EXPECT_TRUE(test::ColorNear(img.At(100, 20), kBackground)) << "inactive: not drawn";
  // White and Quarter. The inactive image is left out of the count as well as the picture.
  EXPECT_EQ(f.render.stats().graphics, 2);
}

struct FillCase {
  const char* name;
  Image::FillMethod method;
  float amount;
  // Quadrants of a 40 × 40 image at the centre that show it: upper-left, upper-right,
  // lower-left, lower-right.
  bool ul, ur, ll, lr;
};

TEST(RenderSystemTest, FilledImagesShowTheirShare) {
  // Horizontal fills from the left, vertical from the bottom, and radial clockwise from the top:
  // 0.25 shows the upper-right quadrant, 0.75 leaves just the upper-left one empty.
  const FillCase cases[] = {
      {"horizontal half", Image::FillMethod::Horizontal, 0.5f, true, false, true, false},
      {"vertical half", Image::FillMethod::Vertical, 0.5f, false, false, true, true},
      {"radial quarter", Image::FillMethod::Radial360, 0.25f, false, true, false, false},
      {"radial three quarters", Image::FillMethod::Radial360, 0.75f, false, true, true, true},
      {"radial full", Image::FillMethod::Radial360, 1.0f, true, true, true, true},
  };
  for (const FillCase& c : cases) {
    UiFixture f;
    Image* img = f.AddImage(f.canvas, "Bar", "test:red", {0, 0}, {40, 40});
    img->type = Image::Type::Filled;
    img->fillMethod = c.method;
    img->fillAmount = c.amount;
    f.Frame();
    RgbaImage px = f.Pixels();
    // Turned into a plain bool, because a missing colour is a right answer here and is compared
    // with the table instead of failing at once.
    auto shows = [&](int x, int y) { return test::ColorNear(px.At(x, y), kRed).operator bool(); };
    EXPECT_EQ(shows(90, 40), c.ul) << c.name << " upper-left";
    EXPECT_EQ(shows(110, 40), c.ur) << c.name << " upper-right";
    EXPECT_EQ(shows(90, 60), c.ll) << c.name << " lower-left";
    EXPECT_EQ(shows(110, 60), c.lr) << c.name << " lower-right";
  }
}

TEST(RenderSystemTest, PreserveAspectFitsThePictureInsideTheRectangle) {
  UiFixture f;
  // At 4 : 1 the picture fits the 80 × 80 box as 80 × 20, covering x 60..140 and y 40..60. Pixel x
  // = 65 shows that it uses the full width, y = 36 that it was not stretched in height.
  f.render.device().images().AddRgba("test:wide", RgbaImage(40, 10, kRed));
  Image* img = f.AddImage(f.canvas, "Wide", "test:wide", {0, 0}, {80, 80});
  img->preserveAspect = true;
  f.Frame();
  RgbaImage px = f.Pixels();
  EXPECT_TRUE(test::ColorNear(px.At(65, 50), kRed));
  EXPECT_TRUE(test::ColorNear(px.At(100, 36), kBackground)) << "no taller than 80 × 20";
}

TEST(RenderSystemTest, RawImagesDrawTheirTexture) {
  std::string error;
  // Bytes that cannot be decoded give a null texture and a message; the 12 is the length of the
  // text. An image without pixels gives null too.
  EXPECT_EQ(Texture::FromEncoded("not an image", 12, &error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Texture::FromRgba(RgbaImage()), nullptr);

  // A PNG as a web answer would bring it.
  std::filesystem::path file = std::filesystem::temp_directory_path() / "wl_texture_test.png";
  // Width and height differ so that mixing them up would show in the checks below.
  ASSERT_TRUE(RgbaImage(6, 3, kGreen).SavePng(file.string(), &error)) << error;
  // Binary mode, since a text stream may translate line endings on some platforms and spoil the
  // PNG bytes.
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses round the first argument keep the line from being parsed as a function
  // declaration.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  auto texture = Texture::FromEncoded(bytes.data(), bytes.size(), &error);
  ASSERT_NE(texture, nullptr) << error;
  EXPECT_EQ(texture->width(), 6);
  EXPECT_EQ(texture->height(), 3);
  EXPECT_FALSE(texture->isVector());

  UiFixture f;
  GameObject* go = f.Add(f.canvas, "Icon", {0, 0}, {40, 40});
  auto* raw = go->AddComponent<RawImage>();
  raw->texture = texture;
  GameObject* blank = f.Add(f.canvas, "Blank", {-60, 0}, {20, 20});
  blank->AddComponent<RawImage>();
  f.Frame();
  EXPECT_TRUE(test::ColorNear(f.Pixels().At(100, 50), kGreen));
  EXPECT_TRUE(test::ColorNear(f.Pixels().At(40, 50), Color::White()))
      << "no texture draws white";
  uint64_t lookups = f.render.stats().imageLookups;
  f.Frame();
  EXPECT_EQ(f.render.stats().imageLookups, lookups) << "the texture is registered once";
}

// Left, right, top and bottom of the pixels brighter than the background.
PixelRect InkBounds(const RgbaImage& img) {
  // Starts with an inverted box, so the first bright pixel sets all four sides. If none is found
  // x1 stays at -1, which is the sign for returning an empty rectangle.
  int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (img.At(x, y).r > 0.6f) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) return {};
  // The bounds include both end pixels, hence the + 1: columns 12 to 14 are 3 wide.
  return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
          static_cast<float>(y1 - y0 + 1)};
}

TEST(RenderSystemTest, LabelsScaleWithTheCanvasAndAlign) {
  PixelRect ink[2];
  for (int i = 0; i < 2; ++i) {
    UiFixture f;
    // The second canvas is authored for twice the screen: everything at half size.
    f.canvas->GetComponent<Canvas>()->referenceResolution = {200.0f * (i + 1), 100.0f * (i + 1)};
    // Box and font grow with the reference resolution. In the second case 360 × 160 at a scale of
    // 0.5 is again 180 × 80 pixels and size 64 is again 32, so both pictures should match.
    GameObject* go = f.Add(f.canvas, "Title", {0, 0}, {180.0f * (i + 1), 80.0f * (i + 1)});
    auto* label = go->AddComponent<Label>();
    label->text = "MMM";
    label->fontSize = 32 * (i + 1);
    label->alignment = TextAnchor::MiddleLeft;
    f.Frame();
    // Checked inside the loop because the device exists only with a fixture. Without fonts there
    // is no ink to measure, so the test is skipped, not failed.
    if (!f.render.device().fonts().available()) GTEST_SKIP() << "no fonts installed";
    ink[i] = InkBounds(f.Pixels());
    ASSERT_GT(ink[i].width, 0) << "case " << i;
  }
  // A few pixels of play, as glyph edges may be rounded differently when the size is reached
  // through the canvas scale.
  EXPECT_NEAR(ink[1].width, ink[0].width, 3) << "twice the size on a canvas twice as big";
  EXPECT_NEAR(ink[1].height, ink[0].height, 3);
  EXPECT_NEAR(ink[0].x, 10, 4) << "left-aligned in its box (x 10..190)";
  EXPECT_NEAR(ink[0].y + ink[0].height / 2, 50, 4) << "centred vertically";
}

TEST(RenderSystemTest, LabelsKeepTheirLayoutUntilTheTextOrBoxChanges) {
  UiFixture f;
  GameObject* go = f.Add(f.canvas, "Gold", {0, 0}, {120, 40});
  auto* label = go->AddComponent<Label>();
  label->text = "<b>Gold</b> 150";
  f.Frame();
  // The counter covers the last frame alone: it reads 1 when the label was laid out in it and
  // drops back to 0 when the kept layout was used.
  EXPECT_EQ(f.render.stats().labelLayouts, 1);
  go->transform()->SetLocalPosition({10, 5, 0});  // moving keeps it
  label->color.a = 0.5f;                          // so does fading
  f.Frame();
  EXPECT_EQ(f.render.stats().labelLayouts, 0);
  label->text = "<b>Gold</b> 160";
  f.Frame();
  EXPECT_EQ(f.render.stats().labelLayouts, 1);
  // Same text, wider box: the width decides where lines break and how they align, so the layout
  // has to be made again.
  go->GetComponent<RectTransform>()->sizeDelta = {160, 40};
  f.Frame();
  EXPECT_EQ(f.render.stats().labelLayouts, 1);
}

// A busy frame: sprites at several sizes and turns, a skeleton, particles, images, labels.
void BuildBusyScene(UiFixture& f) {
  for (int i = 0; i < 40; ++i) {
    // Alternates an image made in code with one from the content, in a slanting row from x = -4.5
    // to 5.25. The last ones reach the right edge of the view at 5, so culling has work to do too.
    SpriteRenderer* s = f.MakeSprite("S", i % 2 ? "test:red" : "art/cannon_tower",
                                     {-4.5f + 0.25f * i, -1.0f + 0.05f * i}, {0.5f, 0.6f});
    s->flipX = i % 3 == 0;
    s->transform()->SetLocalRotation(static_cast<float>(i * 7 % 40));
    // Five orders for forty sprites leave eight with the same key, so ties are sorted as well.
    s->sortingOrder = i % 5;
  }
  GameObject* fx = f.engine.world().CreateObject("Fx");
  auto* ps = fx->AddComponent<ParticleSystem>();
  ps->startLifetime = {10, 10};
  ps->rateOverTime = 30;
  f.AddImage(f.canvas, "Bar", "art/gem", {0, 40}, {60, 10})->type = Image::Type::Filled;
  for (int i = 0; i < 6; ++i) {
    auto* label = f.Add(f.canvas, "L", {-60.0f + 24 * i, -30}, {60, 20})->AddComponent<Label>();
    // Mixes Latin, Cyrillic and Chinese text with bold and colour tags, so the glyph check is not
    // limited to one plain run of letters.
    label->text = i % 2 ? "Волна <color=#FFD700>3</color>" : "<b>Wave</b> 3 波次";
    label->fontSize = 14;
    label->outline = {0, 0, 0, 1};
  }
}

TEST(RenderSystemTest, AWarmFrameAllocatesNothingAndUploadsNoTexture) {
  // A skip at run time and not an #if round the test, so that its code is still compiled in builds
  // that do not count.
  if (!WL_COUNT_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under the sanitizer";
  UiFixture f;
  BuildBusyScene(f);
  // Warm-up: images and glyphs are loaded and buffers grow to their working size before anything
  // is measured.
  for (int i = 0; i < 3; ++i) f.Frame();
  const uint64_t misses = f.render.device().textureStats().misses;
  const uint64_t glyphMisses = f.render.device().glyphStats().misses;
  // The counter is cleared before counting is switched on, and counting is switched off before the
  // checks, which may allocate themselves.
  g_allocations = 0;
  g_countAllocations = true;
  // Calls the render system directly, not a whole engine frame, so that allocations in world
  // updates are not charged to drawing.
  for (int i = 0; i < 5; ++i) f.render.Render();
  g_countAllocations = false;
  EXPECT_EQ(g_allocations.load(), 0);
  EXPECT_EQ(f.render.device().textureStats().misses, misses);
  EXPECT_EQ(f.render.device().glyphStats().misses, glyphMisses);
  // Guards against an empty success: a frame that drew nothing would allocate nothing either. The
  // bound is below the 40 sprites because some sit at the edge of the view.
  EXPECT_GT(f.render.stats().drawnRenderers, 30);
}

TEST(RenderSystemTest, ScreenshotsSaveTheFrameOrSayWhyNot) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "wl_render_system_test";
  // Clears leftovers of an earlier run. The directory is then absent, so the screenshot must
  // create it as well as the file.
  std::filesystem::remove_all(dir);
  {
    RenderFixture f;
    f.MakeSprite("Red", "test:red");
    std::string error;
    // No frame drawn yet: the screenshot draws one.
    ASSERT_TRUE(f.render.Screenshot((dir / "shot.png").string(), &error)) << error;
    // Reads the file back through an image library of its own, rooted at the directory, so the
    // check covers what was saved and not what the device still holds.
    ImageLibrary check(dir.string());
    ImageId id = check.Find("shot.png");
    EXPECT_EQ(check.Info(id).width, 200);
    RgbaImage img = check.Rasterize(id, 0);
    EXPECT_TRUE(test::ColorNear(img.At(100, 50), kRed));
  }
  // The null device has no pixels to save. The call must return false with a message and leave no
  // file behind.
  RenderFixture headless(Config(VideoMode::None));
  std::string error;
  EXPECT_FALSE(headless.render.Screenshot((dir / "none.png").string(), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "none.png"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace wl

namespace wl {
namespace {

// Runs where a display exists (a desktop, or under xvfb-run); skipped on headless machines.
TEST(RenderSystemWindowTest, DrawsIntoAWindowOrSaysWhyNot) {
  EngineConfig config = Config(VideoMode::Window, 320, 180);
  Engine engine(config);
  RenderSystem& render = *engine.GetSystem<RenderSystem>();
  // A window that cannot be opened is no failure of this test, but the system must then have a
  // working null device in place. The reason is printed with the skip.
  if (!render.deviceError().empty()) {
    EXPECT_EQ(render.device().backend(), RenderBackend::Null) << "falls back to drawing nothing";
    GTEST_SKIP() << render.deviceError();
  }
  EXPECT_EQ(render.device().backend(), RenderBackend::Window);
  EXPECT_EQ(Screen::width(), 320);
  render.device().images().AddRgba("test:red", RgbaImage(8, 8, kRed));
  GameObject* cam = engine.world().CreateObject("Main Camera");
  // The view size is left at the camera's default, so the test samples just the centre of the
  // picture and a corner, not points worked out from a scale.
  cam->AddComponent<Camera>()->backgroundColor = kBackground;
  GameObject* go = engine.world().CreateObject("Red");
  auto* s = go->AddComponent<SpriteRenderer>();
  s->sprite = Sprite::FromPath("test:red");
  s->size = {1, 1};
  engine.Frame(1.0f / 60);
  RgbaImage px;
  std::string error;
  ASSERT_TRUE(render.device().ReadPixels(px, &error)) << error;
  EXPECT_TRUE(test::ColorNear(px.At(160, 90), kRed));
  EXPECT_TRUE(test::ColorNear(px.At(5, 5), kBackground));
}

}  // namespace
}  // namespace wl
