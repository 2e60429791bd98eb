/*
 * Checks the mapping between world units, where y points up, and screen pixels, where y points
 * down. A table of views runs through both directions, so each row also proves that the two
 * conversions undo each other. The remaining tests cover the visible bounds, the scale and inputs
 * with a zero size.
 */
#include "platform/render/camera_view.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

struct CameraCase {
  const char* name;
  CameraView view;
  PixelRect viewport;
  Vector2 world;
  Vector2 screen;
};

// For the moved camera, half height 2.5 on 900 pixels gives 180 pixels per unit, so a point one
// unit right and up of the centre lands at 800 + 180 and 450 - 180.
const CameraCase kCases[] = {
    {"centre maps to viewport centre", {{0, 0}, 5, 16.0f / 9}, {0, 0, 1600, 900}, {0, 0}, {800, 450}},
    {"world y up is screen y down", {{0, 0}, 5, 16.0f / 9}, {0, 0, 1600, 900}, {1, 1}, {890, 360}},
    {"bottom-left corner", {{0, 0}, 5, 16.0f / 9}, {0, 0, 1600, 900}, {-80.0f / 9, -5}, {0, 900}},
    {"top-right corner", {{0, 0}, 5, 16.0f / 9}, {0, 0, 1600, 900}, {80.0f / 9, 5}, {1600, 0}},
    {"moved camera", {{3, -2}, 2.5f, 16.0f / 9}, {0, 0, 1600, 900}, {4, -1}, {980, 270}},
    {"viewport offset", {{0, 0}, 5, 16.0f / 9}, {100, 50, 800, 450}, {0, 0}, {500, 275}},
    {"viewport offset and scale", {{0, 0}, 5, 16.0f / 9}, {100, 50, 800, 450}, {2, -1}, {590, 320}},
    {"aspect unlike viewport stretches", {{0, 0}, 1, 1}, {0, 0, 200, 100}, {1, 1}, {200, 0}},
    {"map of twenty units across", {{10, 5.625f}, 5.625f, 16.0f / 9}, {0, 0, 1920, 1080},
     {0, 0}, {0, 1080}},
};

TEST(CameraViewTest, WorldToScreenAndBack) {
  for (const CameraCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Vector2 s = c.view.WorldToScreen(c.world, c.viewport);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    Vector2 w = c.view.ScreenToWorld(c.screen, c.viewport);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f);
    EXPECT_NEAR(w.y, c.world.y, 1e-4f);
  }
}

TEST(CameraViewTest, BoundsAndScale) {
  // Half height 5 and aspect 2 give a half width of 10, so x runs from -8 to 12.
  CameraView view{{2, 1}, 5, 2};
  Rect r = view.WorldBounds();
  EXPECT_FLOAT_EQ(r.x, -8);
  EXPECT_FLOAT_EQ(r.y, -4);
  EXPECT_FLOAT_EQ(r.width, 20);
  EXPECT_FLOAT_EQ(r.height, 10);
  Vector2 ppu = view.PixelsPerUnit({0, 0, 2000, 1000});
  EXPECT_FLOAT_EQ(ppu.x, 100);
  EXPECT_FLOAT_EQ(ppu.y, 100);

  CameraView fitted = CameraView::ForViewport({0, 0}, 3, {0, 0, 1280, 720});
  EXPECT_FLOAT_EQ(fitted.aspect, 1280.0f / 720.0f);
  EXPECT_FLOAT_EQ(fitted.HalfWidth(), 3 * 1280.0f / 720.0f);
}

// A view of no height maps a pixel to the camera's centre, and a viewport of no height falls back
// to aspect 1.
TEST(CameraViewTest, DegenerateViewsDoNotDivideByZero) {
  CameraView zero{{1, 2}, 0, 1};
  Vector2 w = zero.ScreenToWorld({10, 10}, {0, 0, 100, 100});
  EXPECT_EQ(w, (Vector2{1, 2}));
  CameraView ok = CameraView::ForViewport({0, 0}, 5, {0, 0, 100, 0});
  EXPECT_FLOAT_EQ(ok.aspect, 1);
}

}  // namespace
}  // namespace wl
