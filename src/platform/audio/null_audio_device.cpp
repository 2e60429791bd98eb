/*
 * Stands in for a sound card by keeping books: Play records a voice with the current time and its
 * clip's length, and IsPlaying works out from these whether it would still be heard. The clock
 * moves only when Update is called.
 */
#include "platform/audio/null_audio_device.h"

namespace wl {

int NullAudioDevice::AddClip(const AudioClip& clip) {
  clipLengths_.push_back(clip.Length());
  return static_cast<int>(clipLengths_.size());
}

int NullAudioDevice::Play(int clipId, float gain, float pan, bool loop) {
  if (clipId <= 0 || clipId > static_cast<int>(clipLengths_.size())) return 0;
  Voice v;
  v.id = nextVoice_++;
  v.clip = clipId;
  v.gain = gain;
  v.pan = pan;
  v.loop = loop;
  v.start = now_;
  // Ids count from 1, so clip 1 has its length at index 0.
  v.length = clipLengths_[clipId - 1];
  voices_[v.id] = v;
  return v.id;
}

void NullAudioDevice::SetVoice(int voice, float gain, float pan) {
  auto it = voices_.find(voice);
  // A voice that has ended keeps its last gain and pan even before Update forgets it.
  if (it == voices_.end() || !IsPlaying(voice)) return;
  it->second.gain = gain;
  it->second.pan = pan;
}

void NullAudioDevice::Stop(int voice) { voices_.erase(voice); }

bool NullAudioDevice::IsPlaying(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  const Voice& v = it->second;
  // A 2 s clip started at 10 s sounds until just before 12 s; a loop lasts until Stop.
  return v.loop || now_ < v.start + v.length;
}

void NullAudioDevice::Update(double now) {
  now_ = now;
  // Forget ended voices so a long run does not keep every shot ever fired.
  for (auto it = voices_.begin(); it != voices_.end();)
    it = IsPlaying(it->first) ? std::next(it) : voices_.erase(it);
}

std::vector<NullAudioDevice::Voice> NullAudioDevice::Voices() const {
  std::vector<Voice> out;
  for (auto& [id, v] : voices_)
    if (IsPlaying(id)) out.push_back(v);
  return out;
}

const NullAudioDevice::Voice* NullAudioDevice::Find(int voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace wl
