#pragma once
// One floating crit text: a rich-text label with an optional coin or gem icon beside it.
// Activated, it pops from big to its size, rises one unit and gives itself back to the
// pool, all on real time (it also plays while the game is paused or slowed).

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/sprite.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace wl {

class CritTextControler : public Component {
 public:
  Color normal = Color::White();
  Color yeallow{1, 0.89f, 0.23f, 1};
  Color green{0.42f, 0.88f, 0.29f, 1};
  Color red{1, 0.29f, 0.23f, 1};
  Ref<Label> text;
  /// The icon beside the text; may be empty.
  Ref<Image> img;
  Sprite imgCoin;
  Sprite imgGem;

  /// Colour and icon by code: 1 yellow, 2 green, 3 red (no icon); 11 coin, 22 gem (normal
  /// colour); anything else normal without icon.
  void setColor(int code);
  void setText(const std::string& str);
  int colorCode() const { return type; }

  static void Describe(TypeBuilder<CritTextControler>& t) {
    t.Field("normal", &CritTextControler::normal)
        .Field("yeallow", &CritTextControler::yeallow)
        .Field("green", &CritTextControler::green)
        .Field("red", &CritTextControler::red)
        .Field("text", &CritTextControler::text)
        .Field("img", &CritTextControler::img)
        .Field("imgCoin", &CritTextControler::imgCoin)
        .Field("imgGem", &CritTextControler::imgGem)
        .State("type", &CritTextControler::type);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void scaleComplete();
  int type = 0;
};

}  // namespace wl
