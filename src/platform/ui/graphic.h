#pragma once
// Base of drawn interface elements: a colour and whether pointer hits stop on it.

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"

namespace wl {

class Graphic : public Component {
 public:
  /// What draws it; fixed by the subclass, so drawing needs no type test.
  enum class Kind : uint8_t { Other, Image, RawImage, Label };

  Color color = Color::White();
  bool raycastTarget = true;

  Graphic() = default;
  Kind kind() const { return kind_; }

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }

  static void Describe(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
  }

 protected:
  explicit Graphic(Kind kind) : kind_(kind) {}

 private:
  Kind kind_ = Kind::Other;
};

}  // namespace wl
