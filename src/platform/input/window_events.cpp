// The window's event pump: turns SDL's events into input, screen size changes, a quit
// request and app life-cycle saves. Runs first in every frame, and only with a window.

#include <SDL.h>

#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/render/screen.h"
#include "platform/storage/storage.h"

namespace wl {

namespace {
// Drains SDL's whole event queue at the start of a frame and passes each event on: pointer, key
// and text events to the input system, size changes to Screen, quit and pause requests to the
// engine. It only feeds the input queue; InputSystem::FrameStart decides which events show up in
// the current frame.
class WindowEvents : public EngineSystem {
 public:
  explicit WindowEvents(Engine& e) : engine_(e) {}

  void FrameStart() override {
    // Without SDL's video subsystem there is no window to pump, so nothing is polled.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    // May be null. Input events are then drained and dropped, while quit, pause and resize still
    // work.
    InputSystem* input = InputSystem::Current();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      switch (ev.type) {
        case SDL_QUIT:
          engine_.RequestQuit();
          break;
        case SDL_APP_WILLENTERBACKGROUND:
          engine_.SetApplicationPaused(true);
          [[fallthrough]];
        case SDL_APP_TERMINATING:
          // The system may kill us from here on: everything the player did must be on disk.
          if (Storage* s = Storage::Current()) s->FlushAll();
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          engine_.SetApplicationPaused(false);
          break;
        case SDL_WINDOWEVENT:
          if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            Screen::SetSize(ev.window.data1, ev.window.data2);
          } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                     ev.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            // The releases of held keys and buttons may go to another window from now on, so they
            // are let go here; otherwise they would stay held after the return.
            if (input) input->FeedFocusLost();
            engine_.SetApplicationPaused(true);
          } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            engine_.SetApplicationPaused(false);
          }
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          // SDL marks the mouse events it makes from touches with SDL_TOUCH_MOUSEID. They are
          // skipped, so a finger arrives only through the finger events below.
          if (input && ev.button.which != SDL_TOUCH_MOUSEID)
            input->FeedMouseButton(ev.button.button, ev.type == SDL_MOUSEBUTTONDOWN,
                                   static_cast<float>(ev.button.x), static_cast<float>(ev.button.y),
                                   static_cast<float>(Screen::height()));
          break;
        case SDL_MOUSEMOTION:
          if (input && ev.motion.which != SDL_TOUCH_MOUSEID)
            input->FeedMouseMove(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y),
                                 static_cast<float>(Screen::height()));
          break;
        case SDL_MOUSEWHEEL:
          if (input && ev.wheel.which != SDL_TOUCH_MOUSEID) {
#if SDL_VERSION_ATLEAST(2, 0, 18)
            // Smooth wheels and touchpads report fractions of a notch.
            float notches = ev.wheel.preciseY;
#else
            float notches = static_cast<float>(ev.wheel.y);
#endif
            input->FeedWheel(notches, ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED);
          }
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
          if (input)
            input->FeedTouch(static_cast<int64_t>(ev.tfinger.fingerId),
                             ev.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : ev.type == SDL_FINGERUP ? TouchPhase::Ended
                                                       : TouchPhase::Moved,
                             ev.tfinger.x, ev.tfinger.y, static_cast<float>(Screen::width()),
                             static_cast<float>(Screen::height()));
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          // Auto-repeat is no new press. After a focus loss has released a key that is still
          // physically down, a repeat would otherwise press it again. Keys without a mapping
          // become Key::None, which InjectKey drops.
          if (input && !ev.key.repeat)
            input->FeedKey(InputSystem::KeyFromSdlKeycode(ev.key.keysym.sym), ev.type == SDL_KEYDOWN);
          break;
        case SDL_TEXTINPUT:
          if (input) input->FeedText(ev.text.text);
          break;
        default:
          break;
      }
    }
  }

 private:
  Engine& engine_;
};

// The order -10 puts the pump ahead of the input system at 0, so events polled in a frame can
// count in that same frame. In other video modes the factory returns null and there is no pump.
[[maybe_unused]] const bool registered = EngineSystems::Register(-10, [](Engine& e) {
  std::unique_ptr<EngineSystem> s;
  if (e.config().video == VideoMode::Window) s = std::make_unique<WindowEvents>(e);
  return s;
});
}  // namespace

}  // namespace wl
