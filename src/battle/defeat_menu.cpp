#include "battle/defeat_menu.h"

#include "uikit/ui_kit.h"

namespace wl {

void DefeatMenu::Show() { UiKit::OpenDialog(kTemplate, kName); }

void DefeatMenu::Start() { UiKit::FadeIn(gameObject()); }

WL_REGISTER_COMPONENT(DefeatMenu);

}  // namespace wl
