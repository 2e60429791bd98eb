#pragma once
// The game's audio package: clips synthesised from content/audio/, named sound groups with
// random variations, mixing buses, music playlists, and a record of what played. Plain
// service; a component wraps it. Every call is for the main thread.
//
// Names bind: groups ("UIClick", "Build", …), buses ("SFX", "Weapon", "UI", "MusicBG",
// "BGGame") and playlists ("MusicBG", "BGGame") are those of content/audio/groups.json.
// A playlist answers to its name in PlayGroup and StopGroup too, so scene content can start
// or stop music by name exactly as it does a sound.

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_content_loader.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/sound_bank.h"
#include "platform/core/math.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace wl {

/// A playing sound. Ids are never reused, so a stale id is simply "not playing".
struct AudioVoiceId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const AudioVoiceId&) const = default;
};

struct PlayOptions {
  /// 0..1, on top of the group's and the variation's volume.
  float volume = 1;
  /// World position; pans the sound against the listener (SetListener). None = centre.
  std::optional<Vector2> position;
  /// Id of the object the sound follows (the wrapper's handle); 0 = none. SetObjectPosition
  /// moves its sounds, StopObject ends them.
  uint64_t object = 0;
};

/// One line of the play record: what started, when, where it went and whether it was heard.
struct PlayRecord {
  /// Seconds of the audio clock (Update).
  double time = 0;
  /// The group or playlist name; empty for a one-shot clip.
  std::string group;
  std::string clip;
  std::string bus;
  /// Requested volume (options × group × variation), before bus and mute.
  float volume = 1;
  /// True when a muted bus or the music mute silenced it as it started.
  bool muted = false;
  std::optional<Vector2> position;
  bool music = false;
};

class AudioSystem {
 public:
  /// Returns an integer in [0, n) for n ≥ 1; picks group variations.
  using RandomInt = std::function<int(int n)>;
  /// Plays beyond this many sounding effects are dropped (music always gets a voice).
  static constexpr int kMaxEffectVoices = 32;
  /// Lines kept in History(); older ones are forgotten.
  static constexpr size_t kHistoryLimit = 512;

  /// `device` must not be null (OpenAudioDevice never returns null). Without `random` a
  /// fixed-seed generator is used.
  explicit AudioSystem(std::unique_ptr<AudioDevice> device, RandomInt random = {});
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// Renders every clip under `audioDir` (each .json of type "sound" or "music", named by its
  /// path below the folder without ".json", e.g. "sfx/ui_click_1") and reads
  /// `audioDir`/groups.json. A broken file or entry is logged as an error naming the file and
  /// the reason and is left out; everything else still loads. Ready afterwards.
  void LoadContent(const std::string& audioDir);
  /// The same work on background threads, so start-up is not held up; the Update that finds
  /// it done installs the clips, logs the problems and makes the system ready. A second call
  /// while loading is ignored. With `lengthsOnly` the work is LoadLengths'.
  void LoadContentAsync(const std::string& audioDir, bool lengthsOnly = false);
  /// LoadContent for a device that plays nothing: the same clips, groups and errors, each
  /// clip with its length but no samples (nothing is synthesised). Ready afterwards.
  void LoadLengths(const std::string& audioDir);
  bool IsLoading() const;
  /// Adds (or replaces) a clip and hands it to the device. For generated sounds and tests.
  void AddClip(AudioClip clip);
  /// Sets buses, groups and playlists (as LoadContent does from groups.json). Variations
  /// and tracks naming unknown clips are dropped with an error; a group left without any is
  /// dropped. Replaces the previous set-up; stops nothing.
  void SetBank(SoundBank bank, const std::string& source = "groups.json");
  /// True once LoadContent (or MarkReady) has finished. Before that, plays are dropped silently.
  bool IsReady() const { return ready_; }
  void MarkReady() { ready_ = true; }

  /// A clip by name; nullptr when absent.
  const AudioClip* FindClip(const std::string& name) const;
  /// Seconds; 0 when the clip is absent.
  double ClipLength(const std::string& name) const;
  std::vector<std::string> ClipNames() const;

  /// Plays clip `clip` once on `bus`. Empty id when not ready, unknown clip (warned once per
  /// name), unknown bus, or no voice free.
  AudioVoiceId PlayOneShot(const std::string& clip, const PlayOptions& options = {},
                           const std::string& bus = "SFX");

  /// Plays one random variation of group `name`, or starts the playlist of that name.
  /// Empty id when not ready, unknown name (warned once per name), the group's voice limit
  /// is reached, or no voice is free.
  AudioVoiceId PlayGroup(const std::string& name, const PlayOptions& options = {});
  /// Stops every sounding instance of group `name`, or the playlist of that name.
  void StopGroup(const std::string& name);
  bool HasGroup(const std::string& name) const;
  /// Sounding instances of group `name` (a playing playlist counts as 1).
  int PlayingCount(const std::string& name) const;

  void Stop(AudioVoiceId voice);
  bool IsPlaying(AudioVoiceId voice) const;
  /// Pans the sounds that follow `object` from its new position.
  void SetObjectPosition(uint64_t object, Vector2 position);
  /// Stops the sounds that follow `object` (its object went away).
  void StopObject(uint64_t object);
  /// The point heard as centre and the distance to either side at which a sound is panned
  /// fully (world units). `halfWidth` ≤ 0 switches panning off (the default).
  void SetListener(Vector2 centre, float halfWidth);

  bool HasBus(const std::string& name) const;
  /// Mutes or unmutes a bus and every bus below it, for sounding and later plays alike;
  /// nothing is stopped. Unknown names are warned once and ignored.
  void SetBusMuted(const std::string& name, bool muted);
  void MuteBus(const std::string& name) { SetBusMuted(name, true); }
  void UnmuteBus(const std::string& name) { SetBusMuted(name, false); }
  /// The bus's own switch (a muted parent does not show here); false for unknown names.
  bool IsBusMuted(const std::string& name) const;
  /// Whether the bus is silenced by its own switch or one above it.
  bool IsBusSilenced(const std::string& name) const;
  /// 0..1, applied at once to sounding voices.
  void SetBusVolume(const std::string& name, float volume);
  float BusVolume(const std::string& name) const;
  /// The player's volume on a bus (and everything below it), on top of the mix of the
  /// content: 1 plays as authored (the default), 0 is silent, up to 2 plays louder, each
  /// voice at most at full scale. Kept for buses not loaded yet, like mutes.
  void SetBusScale(const std::string& name, float scale);
  /// 1 for a bus whose scale was never set.
  float BusScale(const std::string& name) const;
  /// 0..1 over everything.
  void SetMasterVolume(float volume);
  float MasterVolume() const { return master_; }

  /// Starts playlist `name` from its first track, replacing other music. Asking for the
  /// playlist that is already playing changes nothing (a scene reload keeps the tune going).
  /// Before the content is ready the request is kept and the playlist starts once it is
  /// (the menu's music need not wait for a second call). False when unknown.
  bool PlayPlaylist(const std::string& name);
  void StopPlaylist(const std::string& name);
  void StopMusic();
  /// Mutes or unmutes all music playlists (on top of their buses); the music keeps running.
  void SetPlaylistsMuted(bool muted);
  bool ArePlaylistsMuted() const { return musicMuted_; }
  /// The playing playlist's name; empty when no music plays.
  const std::string& CurrentPlaylist() const { return playlist_; }
  /// The clip of the current track; empty when no music plays.
  std::string CurrentTrack() const;

  /// Advances the audio clock to `now` seconds (real time; it runs while the game is paused),
  /// forgets ended sounds and moves playlists on to their next track.
  void Update(double now);
  double Now() const { return now_; }
  /// Plays, oldest first, at most kHistoryLimit of them.
  const std::deque<PlayRecord>& History() const { return history_; }
  void ClearHistory() { history_.clear(); }
  AudioDevice& device() { return *device_; }
  const SoundBank& bank() const { return bank_; }

 private:
  void Apply(LoadedAudio loaded);

  struct ClipEntry {
    AudioClip clip;
    int deviceId = 0;
  };
  struct Voice {
    uint64_t id = 0;
    int deviceVoice = 0;
    std::string group;
    std::string clip;
    std::string bus;
    float volume = 1;
    std::optional<Vector2> position;
    uint64_t object = 0;
    bool music = false;
  };

  AudioVoiceId Start(const std::string& group, const std::string& clip, const std::string& bus,
                     float volume, const PlayOptions& options, bool music, bool loop);
  float Gain(const Voice& v) const;
  float Pan(const Voice& v) const;
  void Refresh();
  void StartTrack();
  void WarnOnce(const std::string& what, const std::string& name);
  int EffectVoices() const;

  std::unique_ptr<AudioDevice> device_;
  RandomInt random_;
  std::map<std::string, ClipEntry> clips_;
  SoundBank bank_;
  std::map<std::string, bool> busMuted_;
  std::map<std::string, float> busVolume_;
  std::map<std::string, float> busScale_;
  std::vector<Voice> voices_;
  std::deque<PlayRecord> history_;
  std::set<std::string> warned_;
  std::string playlist_;
  std::string wantedPlaylist_;
  std::future<LoadedAudio> loading_;
  size_t track_ = 0;
  uint64_t nextId_ = 1;
  Vector2 listener_;
  float listenerHalfWidth_ = 0;
  float master_ = 1;
  double now_ = 0;
  bool musicMuted_ = false;
  bool ready_ = false;
};

}  // namespace wl
