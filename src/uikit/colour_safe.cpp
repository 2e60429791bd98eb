#include "uikit/colour_safe.h"

#include <memory>
#include <optional>
#include <string>

#include "battle/event_manager.h"
#include "platform/core/engine_system.h"
#include "platform/core/resources.h"
#include "platform/storage/player_prefs.h"
#include "uikit/palette.h"

namespace wl {

namespace {
bool loaded = false;
bool on = false;
// Copied from the palette template at the first use of a run: the template's colours, or
// the game's own look when it is missing (the loader logs that once).
std::optional<Palette::Set> standard, safe;

[[maybe_unused]] const bool registered = EngineSystems::Register(0, [](Engine&) {
  ColourSafe::ResetRun();
  return std::unique_ptr<EngineSystem>();
});
}  // namespace

bool ColourSafe::IsOn() {
  if (!loaded) {
    loaded = true;
    on = PlayerPrefs::GetInt(kPref, 0) == 1;
  }
  return on;
}

void ColourSafe::Set(bool value) {
  const bool was = IsOn();
  PlayerPrefs::SetInt(kPref, value ? 1 : 0);
  on = value;
  if (was != value) EventManager::TriggerEvent(kChanged, nullptr, std::string(value ? "1" : "0"));
}

const Palette::Set& ColourSafe::Current() {
  if (!standard) {
    const Palette* palette = Resources::Load<Palette>(kPaletteTemplate);
    standard = palette ? palette->Standard() : Palette::Set{};
    safe = palette ? palette->Safe() : Palette::Set{};
  }
  return IsOn() ? *safe : *standard;
}

Color ColourSafe::Chill() { return Current().chill; }
Color ColourSafe::PriceAffordable() { return Current().priceAffordable; }
Color ColourSafe::PriceShort() { return Current().priceShort; }

void ColourSafe::ResetRun() {
  loaded = false;
  on = false;
  standard.reset();
  safe.reset();
}

}  // namespace wl
