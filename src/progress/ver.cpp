/*
 * Fills the label on its own object once, at start, with the version text.
 */
#include "progress/ver.h"

#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/ui/label.h"
#include "uikit/ui_kit.h"

namespace wl {

void Ver::Start() { UiKit::SetText(GetComponent<Label>(), "v." + Application::version()); }

WL_REGISTER_COMPONENT(Ver);

}  // namespace wl
