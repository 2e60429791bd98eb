#pragma once
// Helpers shared by the render tests: the fixture content folder, offscreen devices and
// colour comparisons with a tolerance for filtering and rounding.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "platform/render/render_device.h"

namespace wl {

inline std::ostream& operator<<(std::ostream& os, const Color& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

namespace test {

inline std::string FixtureContent() { return std::string(WARDLINE_SOURCE_DIR) + "/tests/fixtures"; }

inline std::unique_ptr<RenderDevice> MakeDevice(RenderBackend backend, int w, int h,
                                                std::string content = FixtureContent()) {
  RenderDeviceDef def;
  def.backend = backend;
  def.width = w;
  def.height = h;
  def.contentDir = std::move(content);
  std::string error;
  auto device = RenderDevice::Create(def, &error);
  EXPECT_TRUE(device) << error;
  return device;
}

inline ::testing::AssertionResult ColorNear(const Color& actual, const Color& expected,
                                            float tolerance = 0.04f) {
  if (std::fabs(actual.r - expected.r) <= tolerance &&
      std::fabs(actual.g - expected.g) <= tolerance &&
      std::fabs(actual.b - expected.b) <= tolerance &&
      std::fabs(actual.a - expected.a) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "colour " << actual << " is not near " << expected;
}

/// A w × h picture: `first` on the left (or top) half, `second` on the other.
inline RgbaImage HalvesImage(int w, int h, Color first, Color second, bool topBottom) {
  RgbaImage img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.Set(x, y, (topBottom ? y < h / 2 : x < w / 2) ? first : second);
  return img;
}

}  // namespace test
}  // namespace wl
