// Rasterises the application icon's SVG into the PNG sizes of a desktop icon theme, the way
// the game draws its own art, so the small icons match the scalable one:
//
//   wardline_icon_render --svg packaging/linux/com.brindlecove.wardline.svg --out build/icons
//       --sizes 16,32,48
//
// writes OUT/<N>x<N>/apps/<name of the SVG>.png for every size, the picture centred on a
// transparent square of N pixels.

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "platform/render/image_library.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  std::string svg, out;
  std::vector<int> sizes;
  CLI::App cli{"Square PNG icons from an SVG"};
  cli.add_option("--svg", svg, "The icon's SVG")->required()->check(CLI::ExistingFile);
  cli.add_option("--out", out, "Folder for the <N>x<N>/apps/ tree")->required();
  cli.add_option("--sizes", sizes, "Sides in pixels")
      ->required()->delimiter(',')->check(CLI::Range(1, wl::ImageLibrary::kMaxRasterSide));
  CLI11_PARSE(cli, argc, argv);

  fs::path file(svg);
  wl::ImageLibrary images(file.parent_path().string());
  wl::ImageId id = images.Find(file.filename().string());
  if (images.Info(id).kind != wl::ImageKind::Vector) {
    std::cerr << "wardline_icon_render: " << svg << " is not a readable SVG\n";
    return 1;
  }
  for (int side : sizes) {
    wl::RgbaImage picture = images.Rasterize(id, side);
    if (picture.empty() || picture.width > side || picture.height > side) {
      std::cerr << "wardline_icon_render: could not draw " << svg << " at " << side << " px\n";
      return 1;
    }
    wl::RgbaImage square(side, side);
    int left = (side - picture.width) / 2, top = (side - picture.height) / 2;
    for (int y = 0; y < picture.height; ++y)
      std::memcpy(&square.pixels[(static_cast<size_t>(y + top) * side + left) * 4],
                  picture.Data(0, y), static_cast<size_t>(picture.width) * 4);
    std::string size = std::to_string(side) + "x" + std::to_string(side);
    fs::path png = fs::path(out) / size / "apps" / file.stem();
    png += ".png";
    std::string error;
    if (!square.SavePng(png.string(), &error)) {
      std::cerr << "wardline_icon_render: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
