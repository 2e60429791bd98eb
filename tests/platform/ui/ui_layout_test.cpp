// The layout pass keeps a flat list of each canvas's branch and places only what changed.

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"

namespace wl {
namespace {

struct LayoutFixture {
  Engine engine;
  UiLayout& layout = *engine.GetSystem<UiLayout>();
  GameObject* root = engine.world().CreateObject("UI");

  LayoutFixture() { root->AddComponent<Canvas>(); }

  RectTransform* Add(const char* name, GameObject* parent, Vector2 anchor) {
    GameObject* go = engine.world().CreateObject(name);
    go->transform()->SetParent(parent->transform(), false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    return rt;
  }
};

TEST(UiLayoutTest, PlacesOnlyWhatChangedAndFollowsChangesOfShape) {
  LayoutFixture f;
  RectTransform* panel = f.Add("Panel", f.root, {0.5f, 0.5f});
  panel->sizeDelta = {400, 200};
  RectTransform* button = f.Add("Button", panel->gameObject(), {1, 1});
  f.layout.LayoutAll();
  EXPECT_EQ(f.layout.lastPlaced(), 2);
  EXPECT_FLOAT_EQ(button->transform()->localPosition().x, 200);
  f.layout.LayoutAll();
  EXPECT_EQ(f.layout.lastPlaced(), 0) << "nothing changed";

  panel->sizeDelta = {600, 200};  // the parent's rectangle moves the child's anchors
  f.layout.LayoutAll();
  EXPECT_EQ(f.layout.lastPlaced(), 1);
  EXPECT_FLOAT_EQ(button->transform()->localPosition().x, 300);

  button->transform()->SetLocalPosition({250, 100, 0});  // code moved it: the anchor follows
  f.layout.LayoutAll();
  EXPECT_FLOAT_EQ(button->anchoredPosition.x, -50);
  EXPECT_FLOAT_EQ(button->transform()->localPosition().x, 250);

  RectTransform* late = f.Add("Late", panel->gameObject(), {0, 0});  // a new child is laid out
  f.layout.LayoutAll();
  EXPECT_EQ(f.layout.lastPlaced(), 1);
  EXPECT_FLOAT_EQ(late->transform()->localPosition().x, -300);

  panel->gameObject()->SetActive(false);  // a hidden branch is not laid out
  panel->sizeDelta = {800, 200};
  f.layout.LayoutAll();
  EXPECT_EQ(f.layout.lastPlaced(), 0);
  panel->gameObject()->SetActive(true);
  f.layout.LayoutAll();
  EXPECT_EQ(f.layout.lastPlaced(), 2) << "the two children; the panel's own place did not move";
  EXPECT_FLOAT_EQ(late->transform()->localPosition().x, -400);
}

}  // namespace
}  // namespace wl
