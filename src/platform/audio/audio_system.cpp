/*
 * Clips and a sound bank arrive through Apply, either straight from a load or from a background
 * future that Update polls. Every play then resolves its name to a clip and bus and ends in Start,
 * which asks the device for a voice and adds it to voices_ and the play history. Volume, mute and
 * listener changes alter stored settings and push fresh gain and pan to those voices. Music is a
 * voice flagged as such, tied to playlist_ and track_, and Update both forgets ended voices and
 * moves the playlist on.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/audio_content_loader.h"
#include "platform/core/log.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace wl {

namespace {
// A sound at the listener's edge is still heard a little on the far side.
constexpr float kPanSpread = 0.7f;

void ContentError(const std::string& line) { Log::Error("Audio content " + line); }

int LoaderThreads() {
  // hardware_concurrency() may return 0 when the count is unknown, so the lower bound keeps one
  // worker; 16 cores give 4.
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}
}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device, RandomInt random)
    : device_(std::move(device)), random_(std::move(random)) {
  if (!random_) {
    // std::function needs a copyable target, so the engine sits behind a shared_ptr and copies of
    // the function draw from one sequence.
    auto engine = std::make_shared<std::mt19937>(0x5EEDu);
    random_ = [engine](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*engine); };
  }
}

AudioSystem::~AudioSystem() {
  // Runs while device_ still exists. A load still under way is waited for afterwards, because the
  // future of std::async blocks when destroyed.
  for (const Voice& v : voices_) device_->Stop(v.deviceVoice);
}

void AudioSystem::LoadContent(const std::string& audioDir) {
  Apply(AudioContentLoader::Load(audioDir, LoaderThreads()));
}

void AudioSystem::LoadLengths(const std::string& audioDir) {
  Apply(AudioContentLoader::LoadLengths(audioDir));
}

void AudioSystem::LoadContentAsync(const std::string& audioDir, bool lengthsOnly) {
  // The future stays valid from launch until Update takes its result, so this also covers a load
  // that is done but not yet installed.
  if (loading_.valid()) return;
  // The lambda copies its arguments and touches no member, so the worker shares no state with the
  // main thread.
  loading_ = std::async(std::launch::async, [audioDir, lengthsOnly] {
    return lengthsOnly ? AudioContentLoader::LoadLengths(audioDir)
                       : AudioContentLoader::Load(audioDir, LoaderThreads());
  });
}

bool AudioSystem::IsLoading() const { return loading_.valid(); }

// The order matters: SetBank drops entries whose clip is not in clips_, so the clips go in first,
// and ready_ must be set before PlayPlaylist or the request would only be stored again.
void AudioSystem::Apply(LoadedAudio loaded) {
  for (const std::string& e : loaded.errors) ContentError(e);
  for (AudioClip& clip : loaded.clips) AddClip(std::move(clip));
  SetBank(std::move(loaded.bank), loaded.bankFile);
  ready_ = true;
  if (!wantedPlaylist_.empty()) {
    std::string name;
    // The name is moved out first because PlayPlaylist takes a reference and calls StopMusic,
    // which clears wantedPlaylist_; passing the member itself would leave an empty name to start.
    std::swap(name, wantedPlaylist_);
    PlayPlaylist(name);
  }
}

void AudioSystem::AddClip(AudioClip clip) {
  // Copied before the clip is moved into its entry, as it is still needed as the map key.
  const std::string name = clip.name();
  ClipEntry entry{std::move(clip), 0};
  entry.deviceId = device_->AddClip(entry.clip);
  clips_[name] = std::move(entry);
}

void AudioSystem::SetBank(SoundBank bank, const std::string& source) {
  // erase() returns the next entry, so the iterator advances by hand only when the group stays.
  // The messages use it->first and therefore come before the erase.
  for (auto it = bank.groups.begin(); it != bank.groups.end();) {
    auto& vars = it->second.variations;
    std::erase_if(vars, [&](const GroupVariation& v) {
      if (clips_.count(v.clip)) return false;
      ContentError(source + ": groups." + it->first + ": no clip '" + v.clip + "'");
      return true;
    });
    if (vars.empty()) {
      ContentError(source + ": groups." + it->first + ": no playable variation; group left out");
      it = bank.groups.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = bank.playlists.begin(); it != bank.playlists.end();) {
    auto& tracks = it->second.tracks;
    std::erase_if(tracks, [&](const std::string& t) {
      if (clips_.count(t)) return false;
      ContentError(source + ": playlists." + it->first + ": no clip '" + t + "'");
      return true;
    });
    if (tracks.empty()) {
      ContentError(source + ": playlists." + it->first + ": no playable track; playlist left out");
      it = bank.playlists.erase(it);
    } else {
      ++it;
    }
  }
  bank_ = std::move(bank);
  // Update and StartTrack look up playlist_ with at(), which throws for an absent name, so music
  // whose playlist is not in the new bank has to end here.
  if (!playlist_.empty() && !bank_.playlists.count(playlist_)) StopMusic();
  Refresh();
}

const AudioClip* AudioSystem::FindClip(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second.clip;
}

double AudioSystem::ClipLength(const std::string& name) const {
  const AudioClip* clip = FindClip(name);
  return clip ? clip->Length() : 0.0;
}

std::vector<std::string> AudioSystem::ClipNames() const {
  std::vector<std::string> names;
  for (auto& [name, entry] : clips_) names.push_back(name);
  return names;
}

void AudioSystem::WarnOnce(const std::string& what, const std::string& name) {
  // The kind is part of the key, so one name missing both as a clip and as a bus is reported once
  // for each.
  if (warned_.insert(what + "\n" + name).second)
    Log::Warning("Audio: unknown " + what + " '" + name + "'");
}

// Asks the device rather than counting voices_, so an effect that ended since the last Update no
// longer takes up a place.
int AudioSystem::EffectVoices() const {
  int n = 0;
  for (const Voice& v : voices_) n += !v.music && device_->IsPlaying(v.deviceVoice);
  return n;
}

// The common end of every play. A refusal returns an empty id and leaves no voice, no history line
// and no used-up id. A muted sound still starts, at gain 0, so unmuting it midway makes the rest
// heard.
AudioVoiceId AudioSystem::Start(const std::string& group, const std::string& clip,
                                const std::string& bus, float volume,
                                const PlayOptions& options, bool music, bool loop) {
  auto it = clips_.find(clip);
  // A device id of 0 marks a clip the device cannot play; its entry still serves FindClip and
  // ClipLength.
  if (it == clips_.end() || it->second.deviceId == 0) return {};
  if (!music && EffectVoices() >= kMaxEffectVoices) return {};
  Voice v;
  v.id = nextId_;
  v.group = group;
  v.clip = clip;
  v.bus = bus;
  v.volume = std::clamp(volume, 0.0f, 1.0f);
  v.position = options.position;
  v.object = options.object;
  v.music = music;
  const float gain = Gain(v);
  v.deviceVoice = device_->Play(it->second.deviceId, gain, Pan(v), loop);
  if (v.deviceVoice == 0) return {};
  ++nextId_;
  PlayRecord record;
  record.time = now_;
  record.group = group;
  record.clip = clip;
  record.bus = bus;
  record.volume = v.volume;
  // Only mute switches count here; a sound at volume 0 is not recorded as muted.
  record.muted = IsBusSilenced(bus) || (music && musicMuted_);
  record.position = options.position;
  record.music = music;
  history_.push_back(std::move(record));
  if (history_.size() > kHistoryLimit) history_.pop_front();
  voices_.push_back(std::move(v));
  return AudioVoiceId{voices_.back().id};
}

AudioVoiceId AudioSystem::PlayOneShot(const std::string& clip, const PlayOptions& options,
                                      const std::string& bus) {
  if (!ready_) return {};
  if (!clips_.count(clip)) {
    WarnOnce("clip", clip);
    return {};
  }
  if (!HasBus(bus)) {
    WarnOnce("bus", bus);
    return {};
  }
  return Start("", clip, bus, options.volume, options, false, false);
}

AudioVoiceId AudioSystem::PlayGroup(const std::string& name, const PlayOptions& options) {
  if (!ready_) return {};
  // Playlists are looked up first, so a name used for both starts the music. The options play no
  // part in that case.
  if (bank_.playlists.count(name)) {
    if (!PlayPlaylist(name)) return {};
    // PlayPlaylist returns only a bool, so the id comes from the music voice; for a playlist
    // already running this is the id of its current track.
    for (const Voice& v : voices_)
      if (v.music) return AudioVoiceId{v.id};
    return {};
  }
  auto it = bank_.groups.find(name);
  if (it == bank_.groups.end()) {
    WarnOnce("sound group", name);
    return {};
  }
  const SoundGroupDef& g = it->second;
  // A maxVoices of 0 means no limit for the group.
  if (g.maxVoices > 0 && PlayingCount(name) >= g.maxVoices) return {};
  const int n = static_cast<int>(g.variations.size());
  // A supplied generator may return a number outside 0..n-1, which the clamp keeps inside the
  // list. A single variation draws no number.
  const int pick = n > 1 ? std::clamp(random_(n), 0, n - 1) : 0;
  const GroupVariation& var = g.variations[static_cast<size_t>(pick)];
  // The three volumes multiply: 0.5 from the options, 0.8 from the group and 0.5 from the
  // variation give 0.2.
  return Start(name, var.clip, g.bus, options.volume * g.volume * var.volume, options, false,
               false);
}

void AudioSystem::StopGroup(const std::string& name) {
  if (bank_.playlists.count(name)) {
    StopPlaylist(name);
    return;
  }
  std::erase_if(voices_, [&](const Voice& v) {
    if (v.music || v.group != name) return false;
    device_->Stop(v.deviceVoice);
    return true;
  });
}

bool AudioSystem::HasGroup(const std::string& name) const {
  return bank_.groups.count(name) || bank_.playlists.count(name);
}

int AudioSystem::PlayingCount(const std::string& name) const {
  int n = 0;
  for (const Voice& v : voices_) n += v.group == name && device_->IsPlaying(v.deviceVoice);
  return n;
}

void AudioSystem::Stop(AudioVoiceId voice) {
  for (auto it = voices_.begin(); it != voices_.end(); ++it)
    if (it->id == voice.value) {
      // Erasing just the voice would leave playlist_ set with nothing playing, and a later request
      // for that playlist would be taken as already running.
      if (it->music) {
        StopMusic();
      } else {
        device_->Stop(it->deviceVoice);
        voices_.erase(it);
      }
      return;
    }
}

bool AudioSystem::IsPlaying(AudioVoiceId voice) const {
  for (const Voice& v : voices_)
    if (v.id == voice.value) return device_->IsPlaying(v.deviceVoice);
  return false;
}

void AudioSystem::SetObjectPosition(uint64_t object, Vector2 position) {
  // Voices that follow nothing also carry 0, so without this check they would all be moved.
  if (object == 0) return;
  for (Voice& v : voices_)
    if (v.object == object) {
      // A sound started with an object but no position gets one here and is panned from then on.
      v.position = position;
      device_->SetVoice(v.deviceVoice, Gain(v), Pan(v));
    }
}

void AudioSystem::StopObject(uint64_t object) {
  if (object == 0) return;
  std::erase_if(voices_, [&](const Voice& v) {
    if (v.object != object || v.music) return false;
    device_->Stop(v.deviceVoice);
    return true;
  });
}

void AudioSystem::SetListener(Vector2 centre, float halfWidth) {
  listener_ = centre;
  listenerHalfWidth_ = halfWidth;
  Refresh();
}

bool AudioSystem::HasBus(const std::string& name) const { return bank_.buses.count(name) > 0; }

void AudioSystem::SetBusMuted(const std::string& name, bool muted) {
  // Kept even for a bus not (yet) known, so settings applied before the content loads hold.
  busMuted_[name] = muted;
  // Before the content is ready no bus is known yet, so a warning would be premature.
  if (ready_ && !HasBus(name)) WarnOnce("bus", name);
  Refresh();
}

bool AudioSystem::IsBusMuted(const std::string& name) const {
  auto it = busMuted_.find(name);
  return it != busMuted_.end() && it->second && HasBus(name);
}

// Walks from the bus up through its parents until a muted one is found. The depth limit of 16 ends
// the walk if parents form a loop. The switch is read before the bank, so a stored mute counts
// even for a bus the bank lacks.
bool AudioSystem::IsBusSilenced(const std::string& name) const {
  std::string bus = name;
  for (int depth = 0; !bus.empty() && depth < 16; ++depth) {
    auto m = busMuted_.find(bus);
    if (m != busMuted_.end() && m->second) return true;
    auto def = bank_.buses.find(bus);
    if (def == bank_.buses.end()) break;
    bus = def->second.parent;
  }
  return false;
}

void AudioSystem::SetBusVolume(const std::string& name, float volume) {
  busVolume_[name] = std::clamp(volume, 0.0f, 1.0f);
  if (ready_ && !HasBus(name)) WarnOnce("bus", name);
  Refresh();
}

// A volume set by SetBusVolume replaces the one in the bank and outlasts a new bank; an unknown
// bus without one gives 1.
float AudioSystem::BusVolume(const std::string& name) const {
  auto it = busVolume_.find(name);
  if (it != busVolume_.end()) return it->second;
  auto def = bank_.buses.find(name);
  return def == bank_.buses.end() ? 1.0f : def->second.volume;
}

void AudioSystem::SetBusScale(const std::string& name, float scale) {
  busScale_[name] = std::clamp(scale, 0.0f, 2.0f);
  Refresh();
}

float AudioSystem::BusScale(const std::string& name) const {
  auto it = busScale_.find(name);
  return it == busScale_.end() ? 1.0f : it->second;
}

void AudioSystem::SetMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  Refresh();
}

// Multiplies volume and scale up the parent chain. A voice at 0.5 on a bus of volume 0.8 and scale
// 2, under a parent of 0.9, gives 0.72. Only the final product is capped, so a scale above 1 can
// make up for a quiet parent.
float AudioSystem::Gain(const Voice& v) const {
  if (IsBusSilenced(v.bus) || (v.music && musicMuted_)) return 0;
  float gain = v.volume * master_;
  std::string bus = v.bus;
  for (int depth = 0; !bus.empty() && depth < 16; ++depth) {
    gain *= BusVolume(bus) * BusScale(bus);
    auto def = bank_.buses.find(bus);
    if (def == bank_.buses.end()) break;
    bus = def->second.parent;
  }
  return std::min(gain, 1.0f);
}

float AudioSystem::Pan(const Voice& v) const {
  // The width check also prevents a division by zero.
  if (!v.position || listenerHalfWidth_ <= 0) return 0;
  // With a half width of 10, a sound 5 to the right gives 0.5 × 0.7 = 0.35, and anything beyond 10
  // stays at 0.7.
  return std::clamp((v.position->x - listener_.x) / listenerHalfWidth_, -1.0f, 1.0f) * kPanSpread;
}

// Gain and pan are not kept in the voice, so a setter that affects them must call this for
// sounding voices to follow.
void AudioSystem::Refresh() {
  for (const Voice& v : voices_) device_->SetVoice(v.deviceVoice, Gain(v), Pan(v));
}

bool AudioSystem::PlayPlaylist(const std::string& name) {
  if (!ready_) {
    // The latest request replaces an earlier one; true here means accepted, not playing.
    wantedPlaylist_ = name;
    return true;
  }
  if (!bank_.playlists.count(name)) {
    WarnOnce("playlist", name);
    return false;
  }
  if (playlist_ == name) return true;
  // Must come before playlist_ is set, because StopMusic clears it.
  StopMusic();
  playlist_ = name;
  track_ = 0;
  StartTrack();
  return !playlist_.empty();
}

// Needs playlist_ to be in the bank and track_ to be within its tracks. If Start refuses,
// playlist_ is cleared, so the music counts as stopped and can be requested again.
void AudioSystem::StartTrack() {
  const PlaylistDef& list = bank_.playlists.at(playlist_);
  // A single looping track loops on the device, so the seam is sample-exact.
  const bool loop = list.loop && list.tracks.size() == 1;
  if (!Start(playlist_, list.tracks[track_], list.bus, list.volume, {}, true, loop))
    playlist_.clear();
}

void AudioSystem::StopPlaylist(const std::string& name) {
  if (wantedPlaylist_ == name) wantedPlaylist_.clear();
  if (!name.empty() && playlist_ == name) StopMusic();
}

void AudioSystem::StopMusic() {
  wantedPlaylist_.clear();
  std::erase_if(voices_, [&](const Voice& v) {
    if (!v.music) return false;
    device_->Stop(v.deviceVoice);
    return true;
  });
  playlist_.clear();
}

void AudioSystem::SetPlaylistsMuted(bool muted) {
  musicMuted_ = muted;
  Refresh();
}

std::string AudioSystem::CurrentTrack() const {
  for (const Voice& v : voices_)
    if (v.music) return v.clip;
  return "";
}

void AudioSystem::Update(double now) {
  if (loading_.valid() &&
      loading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    Apply(loading_.get());
  now_ = now;
  device_->Update(now);
  bool musicEnded = false;
  // The next track waits until the erase is done, since StartTrack appends to voices_ and must not
  // do so during the pass.
  std::erase_if(voices_, [&](const Voice& v) {
    if (device_->IsPlaying(v.deviceVoice)) return false;
    musicEnded = musicEnded || v.music;
    return true;
  });
  // StopMusic removes its voices itself, so only a track that ran out gets here.
  if (musicEnded && !playlist_.empty()) {
    const PlaylistDef& list = bank_.playlists.at(playlist_);
    // With three tracks, the end of track_ 2 gives 3, which wraps to 0 or ends the playlist.
    // Comparing with >= also covers a new bank with a shorter list.
    if (++track_ >= list.tracks.size()) {
      if (!list.loop) {
        playlist_.clear();
        return;
      }
      track_ = 0;
    }
    StartTrack();
  }
}

}  // namespace wl
