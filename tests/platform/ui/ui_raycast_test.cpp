/*
 * Builds small UI scenes in a real Engine, runs a frame so the layout is computed, and checks
 * which objects a screen point hits and how far a list scrolls. Each test makes its own
 * RaycastFixture, adds canvases and children, then compares the names of the hit objects, topmost
 * first. Changes to a scene are followed by another frame before the next check, because
 * rectangles are worked out during Frame. The last test uses the same scenes to drive a ScrollRect
 * directly instead of casting rays.
 */
#include "platform/ui/ui_raycast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace wl {
namespace {

// Every object covers the centre of the screen, where the rays go.
struct RaycastFixture {
  Engine engine;

  RaycastFixture() {
    GameObject* cam = engine.world().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
  }
  // Without a parent the canvas is a root object. With one it goes through Add without an Image,
  // so the canvas object itself gives a ray nothing to hit.
  GameObject* MakeCanvas(const char* name, int order, GameObject* parent = nullptr) {
    GameObject* go = parent ? Add(parent, name, false) : engine.world().CreateObject(name);
    go->AddComponent<Canvas>()->sortingOrder = order;
    return go;
  }
  // Names double as identities in the expected lists, so they have to be distinct within a scene.
  // Pass false for graphic to get a plain container that takes no hits.
  GameObject* Add(GameObject* parent, const char* name, bool graphic = true) {
    GameObject* go = engine.world().CreateObject(name);
    // Attaching in call order makes a later Add a later sibling, which is drawn and hit above the
    // earlier ones.
    go->transform()->SetParent(parent->transform(), false);
    go->AddComponent<RectTransform>()->sizeDelta = {400, 400};
    if (graphic) go->AddComponent<Image>();
    return go;
  }
  // Runs a frame first, so a test can change the scene and call this at once without laying it out
  // itself.
  std::vector<std::string> Hits() {
    engine.Frame(1.0f / 60);  // the layout
    std::vector<std::string> names;
    Vector2 centre{Screen::width() / 2.0f, Screen::height() / 2.0f};
    for (GameObject* go : UiRaycast::RaycastAll(centre)) names.push_back(go->name);
    return names;
  }
};

TEST(UiRaycastTest, TopmostFirstAcrossCanvasesSiblingsAndNesting) {
  RaycastFixture f;
  GameObject* low = f.MakeCanvas("Low", 0);
  GameObject* back = f.Add(low, "Back");
  GameObject* front = f.Add(low, "Front");
  f.Add(front, "FrontChild");
  // A nested canvas takes its place in its parent's hierarchy, whatever its own order.
  GameObject* nested = f.MakeCanvas("Nested", 50, low);
  f.Add(nested, "NestedImage");
  GameObject* high = f.MakeCanvas("High", 1);
  f.Add(high, "HighImage");
  EXPECT_EQ(f.Hits(), (std::vector<std::string>{"HighImage", "NestedImage", "FrontChild",
                                                 "Front", "Back"}));

  high->GetComponent<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(f.Hits().back(), "HighImage") << "a lower canvas is under";

  // Back even passes the nested canvas of order 50, since both are siblings under Low.
  back->transform()->SetAsLastSibling();
  EXPECT_EQ(f.Hits().front(), "Back") << "the last sibling is on top";
  (void)back;
}

TEST(UiRaycastTest, GroupsThatLetRaysThroughInactiveObjectsAndNonTargetsAreSkipped) {
  RaycastFixture f;
  GameObject* canvas = f.MakeCanvas("Canvas", 0);
  GameObject* panel = f.Add(canvas, "Panel");
  f.Add(panel, "PanelButton");
  GameObject* hidden = f.Add(canvas, "Hidden");
  GameObject* label = f.Add(canvas, "Label");
  f.Add(label, "LabelChild");
  EXPECT_EQ(f.Hits(), (std::vector<std::string>{"LabelChild", "Label", "Hidden", "PanelButton",
                                                 "Panel"}));

  // The group sits on Panel but also covers its child, so PanelButton drops out of the hits
  // together with Panel.
  auto* group = panel->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;  // a fading panel the player can click through
  hidden->SetActive(false);
  // Unlike the group, this flag concerns one graphic: LabelChild stays hittable below a Label that
  // is not.
  label->GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(f.Hits(), (std::vector<std::string>{"LabelChild"}));

  // Hidden and Label stay out of the list, as their own settings have not changed.
  group->SetEnabled(false);
  EXPECT_EQ(f.Hits(), (std::vector<std::string>{"LabelChild", "PanelButton", "Panel"}))
      << "a disabled group changes nothing";
  canvas->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_TRUE(f.Hits().empty()) << "a disabled canvas takes no hits";
}

TEST(UiRaycastTest, OnlyObjectsUnderThePointerAreHit) {
  RaycastFixture f;
  GameObject* canvas = f.MakeCanvas("Canvas", 0);
  GameObject* small = f.Add(canvas, "Corner");
  auto* rt = small->GetComponent<RectTransform>();
  // With both anchors in one corner, sizeDelta is the size itself, and the zero pivot makes the
  // square grow up and right from the screen's bottom-left corner.
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->pivot = {0, 0};
  rt->sizeDelta = {100, 100};
  // RaycastAll is called directly below, not through Hits, so the layout frame has to be run here.
  f.engine.Frame(1.0f / 60);
  // Screen points have their origin at the bottom-left; 100 reference pixels on a 720-pixel
  // high screen of a 1080 canvas are 66.7 pixels.
  EXPECT_EQ(UiRaycast::RaycastAll({30, 30}).size(), 1u);
  // The x of 30 is inside, but the y of 80 lies above the 66.7 pixel edge.
  EXPECT_TRUE(UiRaycast::RaycastAll({30, 80}).empty());
  EXPECT_TRUE(UiRaycast::IsPointerOverUI({60, 60}));
  EXPECT_FALSE(UiRaycast::IsPointerOverUI({600, 400}));
}

TEST(UiRaycastTest, AMaskHidesItsChildrenOutsideItsRectangleFromPresses) {
  RaycastFixture f;
  GameObject* canvas = f.MakeCanvas("Canvas", 0);
  GameObject* view = f.Add(canvas, "View");
  GameObject* row = f.Add(view, "Row");
  // The view is 400 high, so its lower edge ends up 300 - 200 = 100 above the centre.
  view->GetComponent<RectTransform>()->anchoredPosition = {0, 300};  // the centre is below it
  // The position is relative to the view: 300 - 300 = 0, so the row covers the centre again while
  // its parent does not.
  row->GetComponent<RectTransform>()->anchoredPosition = {0, -300};  // back over the centre
  EXPECT_EQ(f.Hits(), (std::vector<std::string>{"Row"})) << "no mask: the row sticks out";
  auto* mask = view->AddComponent<RectMask>();
  EXPECT_TRUE(f.Hits().empty()) << "the row is hidden below the view";
  row->GetComponent<RectTransform>()->anchoredPosition = {0, 0};
  view->GetComponent<RectTransform>()->anchoredPosition = {0, 0};
  EXPECT_EQ(f.Hits(), (std::vector<std::string>{"Row", "View"})) << "inside the view";
  // The two objects then return to their first offsets, so the mask's state is the one difference
  // from the case that hit nothing.
  mask->SetEnabled(false);
  view->GetComponent<RectTransform>()->anchoredPosition = {0, 300};
  row->GetComponent<RectTransform>()->anchoredPosition = {0, -300};
  EXPECT_EQ(f.Hits(), (std::vector<std::string>{"Row"})) << "a disabled mask clips nothing";
}

// A list of 1,000 reference pixels in a 400-pixel view scrolls 600 pixels at most, and a
// drag moves it with the finger.
TEST(ScrollRectTest, ScrollsWithinItsRangeAndFollowsTheDrag) {
  RaycastFixture f;
  GameObject* canvas = f.MakeCanvas("Canvas", 0);
  GameObject* view = f.Add(canvas, "View");
  GameObject* list = f.Add(view, "List");
  auto* content = list->GetComponent<RectTransform>();
  // Anchors and pivot at the top edge make anchoredPosition.y the scroll offset: 0 aligns the tops
  // of list and view, and larger values move the list up.
  content->anchorMin = content->anchorMax = {0.5f, 1};
  content->pivot = {0.5f, 1};
  content->sizeDelta = {400, 1000};
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = content;
  f.engine.Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(scroll->MaxScrollY(), 600);
  // The range is 1000 - 400 = 600: -50 is clamped to 0, 250 is kept and 900 is clamped to 600.
  for (auto [want, got] : {std::pair{-50.0f, 0.0f}, {250.0f, 250.0f}, {900.0f, 600.0f}}) {
    scroll->SetScrollY(want);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, got) << want;
  }
  scroll->SetScrollY(0);
  // 1080 reference pixels over 720 screen pixels: 60 screen pixels up are 90 of the list's.
  Vector2 centre{Screen::width() / 2.0f, Screen::height() / 2.0f};
  // OnPointerDown takes no position, so the first OnDrag supplies the starting point and must not
  // move the list. The second one moves it by the difference.
  scroll->OnPointerDown();
  scroll->OnDrag(centre);
  scroll->OnDrag(centre + Vector2{0, 60});
  EXPECT_NEAR(content->anchoredPosition.y, 90, 0.5f);
  content->sizeDelta = {400, 300};  // shorter than the view: nothing to scroll
  // The new height needs a layout pass before the scroll range is asked for again.
  f.engine.Frame(1.0f / 60);
  scroll->SetScrollY(100);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
}

}  // namespace
}  // namespace wl
