/*
 * Hands the "Open" message straight to UnitBook's static Show, keeping no state.
 */
#include "towers/book_opener.h"

#include "towers/unit_book.h"

namespace wl {

void BookOpener::Open() { UnitBook::Show(); }

WL_REGISTER_COMPONENT(BookOpener);

}  // namespace wl
