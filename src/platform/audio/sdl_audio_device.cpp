/*
 * Plays clips through SDL_mixer, giving each voice a channel of its own while it sounds. AddClip
 * turns a clip into a mixer chunk, Play puts that chunk on a free channel and notes the new voice
 * id in channelVoice, and SetVoice, Stop and IsPlaying find the channel again through ChannelOf.
 * OpenAudioDevice picks between this device and the silent one.
 */
#include "platform/audio/sdl_audio_device.h"

#include "platform/audio/null_audio_device.h"
#include "platform/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

namespace wl {

struct SdlAudioDevice::Impl {
  std::vector<Mix_Chunk*> chunks;  // by clip id - 1
  // The voice each channel was last given; a channel is reused once its voice has ended.
  std::vector<int> channelVoice = std::vector<int>(kChannels, 0);
  int nextVoice = 1;
};

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error = Mix_GetError();
    // No object exists yet whose destructor would shut the subsystem down, so the init above is
    // undone here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(std::make_unique<Impl>()));
}

SdlAudioDevice::SdlAudioDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlAudioDevice::~SdlAudioDevice() {
  // Channels stop first, because they read from the chunks freed next.
  Mix_HaltChannel(-1);
  for (Mix_Chunk* c : impl_->chunks) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::AddClip(const AudioClip& clip) {
  std::vector<uint8_t> wav = clip.ToWav();
  SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  // The 1 makes the mixer close rw, and the chunk holds its own converted samples, so wav need not
  // outlive this call.
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    Log::Warning("Audio: cannot load clip '" + clip.name() + "' into the mixer: " +
                 Mix_GetError());
    return 0;
  }
  impl_->chunks.push_back(chunk);
  return static_cast<int>(impl_->chunks.size());
}

namespace {
void Apply(int channel, float gain, float pan) {
  // Adding 0.5 rounds to the nearest step: a gain of 0.7 gives 90 of 128, where plain truncation
  // gives 89.
  Mix_Volume(channel, static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
  pan = std::clamp(pan, -1.0f, 1.0f);
  // Balance rather than hard panning: the near side stays full, the far side drops.
  const auto left = static_cast<Uint8>(255 * std::min(1.0f, 1 - pan));
  // A pan of 0.5 gives left 127 and right 255.
  const auto right = static_cast<Uint8>(255 * std::min(1.0f, 1 + pan));
  Mix_SetPanning(channel, left, right);
}
}  // namespace

int SdlAudioDevice::Play(int clipId, float gain, float pan, bool loop) {
  if (clipId <= 0 || clipId > static_cast<int>(impl_->chunks.size())) return 0;
  int channel = -1;
  for (int c = 0; c < kChannels; ++c)
    if (!Mix_Playing(c)) {
      channel = c;
      break;
    }
  if (channel < 0) return 0;
  // Set before the start, so the first samples are not heard at the level of the channel's last
  // voice.
  Apply(channel, gain, pan);
  if (Mix_PlayChannel(channel, impl_->chunks[clipId - 1], loop ? -1 : 0) < 0) return 0;
  const int voice = impl_->nextVoice++;
  impl_->channelVoice[channel] = voice;
  return voice;
}

int SdlAudioDevice::ChannelOf(int voice) const {
  // Channels not used yet hold 0, so looking up 0 would match one of them.
  if (voice <= 0) return -1;
  auto& cv = impl_->channelVoice;
  auto it = std::find(cv.begin(), cv.end(), voice);
  if (it == cv.end()) return -1;
  const int channel = static_cast<int>(it - cv.begin());
  // An ended voice stays in the table until its channel is reused, so a match alone does not mean
  // it sounds.
  return Mix_Playing(channel) ? channel : -1;
}

void SdlAudioDevice::SetVoice(int voice, float gain, float pan) {
  int channel = ChannelOf(voice);
  if (channel >= 0) Apply(channel, gain, pan);
}

void SdlAudioDevice::Stop(int voice) {
  int channel = ChannelOf(voice);
  if (channel >= 0) Mix_HaltChannel(channel);
}

bool SdlAudioDevice::IsPlaying(int voice) const { return ChannelOf(voice) >= 0; }

std::unique_ptr<AudioDevice> OpenAudioDevice(bool headless) {
  if (headless) return std::make_unique<NullAudioDevice>();
  std::string error;
  if (auto sdl = SdlAudioDevice::Open(error)) return sdl;
  Log::Warning("Audio: no sound device (" + error + "); playing silently");
  return std::make_unique<NullAudioDevice>();
}

}  // namespace wl
