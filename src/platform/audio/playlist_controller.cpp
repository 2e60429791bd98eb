/*
 * At Start, turns the component's playlist name into a music request, or does nothing without an
 * audio system.
 */
#include "platform/audio/playlist_controller.h"

#include "platform/audio/sound.h"

namespace wl {

void PlaylistController::Start() {
  AudioSystem* audio = Sound::Get();
  if (!audio) return;
  if (playlist.empty()) audio->StopMusic();
  else audio->PlayPlaylist(playlist);
}

WL_REGISTER_COMPONENT(PlaylistController);

}  // namespace wl
