/*
 * Keeps the drawing size and a single pending window request in file-level state; a newer request
 * replaces one not yet taken.
 */
#include "platform/render/screen.h"

namespace wl {
namespace {
int g_width = 1280;
int g_height = 720;
WindowRequest g_request;
bool g_requested = false;
bool g_fullscreen = false;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
void Screen::SetSize(int width, int height) {
  // A zero or negative side keeps its old value while the other can still change.
  if (width > 0) g_width = width;
  if (height > 0) g_height = height;
}

void Screen::RequestWindow(const WindowRequest& request) {
  g_request = request;
  g_requested = true;
  g_fullscreen = request.fullscreen;
}

bool Screen::fullscreen() { return g_fullscreen; }

bool Screen::TakeWindowRequest(WindowRequest& out) {
  if (!g_requested) return false;
  g_requested = false;
  out = g_request;
  return true;
}

}  // namespace wl
