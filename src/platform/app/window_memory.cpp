/*
 * Saves the window's state in the player preferences and turns it back into a request to Screen.
 */
#include "platform/app/window_memory.h"

#include "platform/storage/player_prefs.h"

namespace wl {

WindowRequest WindowMemory::Recall(bool sizeGiven) {
  WindowRequest want;
  want.fullscreen = PlayerPrefs::GetInt(kFullscreen, 0) == 1;
  if (sizeGiven) return want;
  const int w = PlayerPrefs::GetInt(kWidth, 0), h = PlayerPrefs::GetInt(kHeight, 0);
  // Both sides must be in range or neither is used: a stored 1280 × 0 leaves the size at 0 × 0.
  if (w >= kMinSize && w <= kMaxSize && h >= kMinSize && h <= kMaxSize) {
    want.width = w;
    want.height = h;
  }
  return want;
}

void WindowMemory::Restore(bool sizeGiven) {
  const WindowRequest want = Recall(sizeGiven);
  if (want.fullscreen || want.width > 0) Screen::RequestWindow(want);
}

void WindowMemory::ToggleFullscreen() {
  const bool on = !Screen::fullscreen();
  // This must come before the request, since Remember skips the size once Screen reports
  // fullscreen.
  if (on) Remember();  // the windowed size to come back to
  Screen::RequestWindow({on, 0, 0});
  // Replaces the 0 that Remember has just stored when switching to fullscreen.
  PlayerPrefs::SetInt(kFullscreen, on ? 1 : 0);
  PlayerPrefs::Save();
}

void WindowMemory::Remember() {
  if (!Screen::fullscreen()) {
    PlayerPrefs::SetInt(kWidth, Screen::width());
    PlayerPrefs::SetInt(kHeight, Screen::height());
  }
  PlayerPrefs::SetInt(kFullscreen, Screen::fullscreen() ? 1 : 0);
  PlayerPrefs::Save();
}

}  // namespace wl
