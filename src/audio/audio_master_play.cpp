/*
 * Passes names from scene content straight to AudioMasterManager and keeps no state of its own.
 */
#include "audio/audio_master_play.h"

#include "audio/audio_master_manager.h"

namespace wl {

void AudioMasterPlay::PlayAudio(const std::string& name) { AudioMasterManager::Shot(name); }

void AudioMasterPlay::StopAudio(const std::string& name) { AudioMasterManager::Stop(name); }

WL_REGISTER_COMPONENT(AudioMasterPlay);

}  // namespace wl
