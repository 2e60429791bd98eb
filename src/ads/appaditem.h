#pragma once
// On each tile of the main menu's app strip: the app the tile shows, so the strip can
// fetch its icon again when it comes back on screen.

#include <memory>
#include <optional>
#include <string>

#include "ads/app.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class Texture;

class appaditem : public Component {
 public:
  /// The app shown, or none (an empty slot or a bonus tile).
  std::optional<App> app;
  /// A tile with this set is left alone when the strip comes back on screen.
  bool animDone = false;

  void setApp(const App& value) {
    app = value;
    package_ = value.package;
  }
  const std::optional<App>& getApp() const { return app; }
  void setImg(std::shared_ptr<const Texture> texture) { img = std::move(texture); }
  const std::shared_ptr<const Texture>& getImg() const { return img; }

  static void Describe(TypeBuilder<appaditem>& t) {
    t.Field("animDone", &appaditem::animDone).State("app", &appaditem::package_);
  }

 private:
  std::shared_ptr<const Texture> img;
  std::string package_;  // for dumps
};

}  // namespace wl
