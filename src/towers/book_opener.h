#pragma once
// A button's way to the book: its "Open" shows the book on the enemies.

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class BookOpener : public Component {
 public:
  void Open();

  static void Describe(TypeBuilder<BookOpener>& t) { t.Message("Open", &BookOpener::Open); }
};

}  // namespace wl
