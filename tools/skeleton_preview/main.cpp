// Draws a contact sheet of a skeleton's animations into a PNG, so a figure can be looked at
// without a window: one row per animation, one column per sampled moment, in software.
//
//   wardline_skeleton_preview --content content --skeleton skeletons/goblin
//       --animations idle,move,attack,die --columns 8 --out /tmp/goblin.png

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "platform/anim/skeleton_data.h"
#include "platform/anim/skeleton_draw_list.h"
#include "platform/anim/skeleton_instance.h"
#include "platform/render/image_library.h"

namespace {

using namespace wl;

// The sheet being painted and its scale. Image rows count downwards while skeleton space has y
// upwards, so Paint flips y each time it crosses between them.
struct Canvas {
  RgbaImage image;
  float pixelsPerUnit;
};

// Paints one draw item: every pixel whose centre maps inside the unit quad samples the image.
void Paint(Canvas& canvas, Vector2 origin, const SkeletonDrawItem& item, const RgbaImage& picture) {
  const Affine2& m = item.transform;
  // Working back from canvas pixel to picture leaves no holes when an item is rotated or enlarged,
  // as pushing picture pixels forward would.
  Affine2 inverse = m.Inverse();
  Vector2 corners[4] = {m.TransformPoint({-0.5f, -0.5f}), m.TransformPoint({0.5f, -0.5f}),
                        m.TransformPoint({0.5f, 0.5f}), m.TransformPoint({-0.5f, 0.5f})};
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (Vector2 c : corners) {
    minX = std::min(minX, c.x); maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y); maxY = std::max(maxY, c.y);
  }
  const float k = canvas.pixelsPerUnit;
  // Floor and ceil round outwards so that partly covered edge pixels are still tested. The highest
  // world y gives the topmost row: with origin.y 228, k 120 and maxY 1, y0 is 108.
  int x0 = static_cast<int>(std::floor(origin.x + minX * k)), x1 = static_cast<int>(std::ceil(origin.x + maxX * k));
  int y0 = static_cast<int>(std::floor(origin.y - maxY * k)), y1 = static_cast<int>(std::ceil(origin.y - minY * k));
  // Clipping is to the whole canvas, not to one cell, so a figure larger than its cell spills into
  // its neighbours.
  for (int py = std::max(0, y0); py < std::min(canvas.image.height, y1); ++py)
    for (int px = std::max(0, x0); px < std::min(canvas.image.width, x1); ++px) {
      Vector2 world{(px + 0.5f - origin.x) / k, (origin.y - (py + 0.5f)) / k};
      Vector2 u = inverse.TransformPoint(world);
      if (u.x < -0.5f || u.x > 0.5f || u.y < -0.5f || u.y > 0.5f) continue;
      // Shifts -0.5..0.5 to 0..width: 0.25 in a picture 64 wide gives column 48. Exactly 0.5 would
      // give 64, one past the end, hence the clamp.
      int sx = std::clamp(static_cast<int>((u.x + 0.5f) * picture.width), 0, picture.width - 1);
      int sy = std::clamp(static_cast<int>((0.5f - u.y) * picture.height), 0, picture.height - 1);
      Color src = picture.At(sx, sy) * item.color;
      // Besides saving work, this keeps the divisor a below above zero.
      if (src.a <= 0) continue;
      Color dst = canvas.image.At(px, py);
      // Source-over blending with straight alpha. Red 1 at alpha 0.5 over the opaque 0.93
      // background gives a = 1 and red 0.965.
      float a = src.a + dst.a * (1 - src.a);
      Color out{(src.r * src.a + dst.r * dst.a * (1 - src.a)) / a,
                (src.g * src.a + dst.g * dst.a * (1 - src.a)) / a,
                (src.b * src.a + dst.b * dst.a * (1 - src.a)) / a, a};
      canvas.image.Set(px, py, out);
    }
}

// Empty parts are dropped, so "idle,,move," yields two names; spaces are kept as part of a name.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');)
    if (!part.empty()) out.push_back(part);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Contact sheet of a skeleton's animations"};
  std::string content = "content", skeleton, animations = "idle,move,attack,die", out = "preview.png", skin;
  int columns = 8;
  float cell = 2.2f, pixelsPerUnit = 120, groundY = 0.3f;
  cli.add_option("--content", content, "Content folder");
  cli.add_option("--skeleton", skeleton, "Skeleton resource path, e.g. skeletons/goblin")->required();
  cli.add_option("--animations", animations, "Comma-separated animation names");
  cli.add_option("--skin", skin, "Skin to show");
  cli.add_option("--columns", columns, "Moments sampled per animation");
  cli.add_option("--cell", cell, "Cell size in world units");
  cli.add_option("--scale", pixelsPerUnit, "Pixels per world unit");
  cli.add_option("--ground", groundY, "Height of the origin above the cell's bottom, in units");
  cli.add_option("--out", out, "PNG file to write");
  CLI11_PARSE(cli, argc, argv);

  std::string error;
  auto data = SkeletonData::LoadFile(content + "/" + skeleton + ".json", error);
  if (!data) {
    std::cerr << error << "\n";
    return 1;
  }
  std::vector<std::string> names = Split(animations);
  // Cells are whole pixels, the fraction cut off. The defaults give 264, so eight columns and four
  // animations make a 2112 by 1056 sheet.
  const int cellPx = static_cast<int>(cell * pixelsPerUnit);
  Canvas canvas{RgbaImage(cellPx * columns, cellPx * static_cast<int>(names.size()), Color{0.93f, 0.9f, 0.8f, 1}),
                pixelsPerUnit};
  ImageLibrary images(content);
  // Shared by all cells, so a picture is rasterised once per size bucket rather than once per
  // cell.
  std::map<std::string, RgbaImage> rasters;
  std::vector<SkeletonDrawItem> items;
  for (size_t row = 0; row < names.size(); ++row) {
    for (int col = 0; col < columns; ++col) {
      // A new instance per cell starts from time zero, with no pose or blend left over from the
      // cell before.
      SkeletonInstance instance(data);
      // An unknown skin is only reported and drawing goes on, whereas an unknown animation ends
      // the run before any PNG is written.
      if (!skin.empty() && !instance.SetSkin(skin)) std::cerr << "no skin " << skin << "\n";
      if (!instance.SetAnimation(names[row], false)) {
        std::cerr << "no animation " << names[row] << "\n";
        return 1;
      }
      int index = data->FindAnimation(names[row]);
      float duration = data->animations()[static_cast<size_t>(index)].duration;
      // Dividing by columns - 1 puts the first column at the start and the last at the end: 1.4 s
      // over 8 columns steps by 0.2 s. A single column shows the start.
      float t = columns > 1 ? duration * static_cast<float>(col) / static_cast<float>(columns - 1) : 0;
      // Advance in small steps so blends and stepped keys behave as in the game.
      for (float done = 0; done < t;) {
        // The last step is shortened to land on t rather than overshoot it.
        float dt = std::min(1.0f / 60.0f, t - done);
        instance.Update(dt);
        done += dt;
      }
      BuildDrawList(instance, Affine2::Identity(), items);
      // The origin sits mid-cell, groundY units above the cell's bottom edge: row 228 of 264 in
      // the first row by default.
      Vector2 origin{col * cellPx + cellPx * 0.5f, (row + 1) * cellPx - groundY * pixelsPerUnit};
      // List order is paint order: later items cover earlier ones.
      for (const SkeletonDrawItem& item : items) {
        std::string path(item.image);
        // A quad 0.5 units long at scale 120 asks for 60 * 1.5 + 4 = 94 pixels, which SizeBucket
        // then maps to a shared size.
        int longest = static_cast<int>(std::max(item.quad.size.x, item.quad.size.y) * pixelsPerUnit * 1.5f) + 4;
        std::string keyName = path + "@" + std::to_string(ImageLibrary::SizeBucket(static_cast<float>(longest)));
        auto it = rasters.find(keyName);
        if (it == rasters.end())
          it = rasters.emplace(keyName, images.Rasterize(images.Find(path), ImageLibrary::SizeBucket(static_cast<float>(longest)))).first;
        // Empty rasters stay in the map too, so a picture that fails to draw is skipped without
        // another attempt at that size.
        if (!it->second.empty()) Paint(canvas, origin, item, it->second);
      }
    }
  }
  if (!canvas.image.SavePng(out, &error)) {
    std::cerr << error << "\n";
    return 1;
  }
  std::cout << "wrote " << out << "\n";
  return 0;
}
