// Every engine gets an audio system: SDL_mixer when the engine plays sound, the silent
// device otherwise (same bookkeeping, so tests can ask what was played). The sounds are
// loaded on a worker thread at start-up and plays before they are ready are dropped; for
// SDL_mixer they are synthesised, while the silent device, which plays nothing, only
// learns each clip's length (a few milliseconds, and nothing to wait for at exit).

#include <filesystem>

#include "platform/audio/audio_source.h"
#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"

namespace wl {

namespace {
class AudioEngineSystem : public EngineSystem {
 public:
  explicit AudioEngineSystem(Engine& e)
      : engine_(e),
        random_(e.config().seed ^ 0xA0D10u),
        // Its own random source: sounds become playable when their synthesis finishes on
        // worker threads, and that moment must not shift the game's random numbers.
        audio_(OpenAudioDevice(!e.config().audio), [this](int n) { return random_.Range(0, n); }) {
    std::error_code ec;
    auto dir = std::filesystem::path(e.config().contentDir) / "audio";
    // Small test fixtures carry no sounds; there is nothing to make.
    if (!std::filesystem::is_directory(dir, ec)) audio_.MarkReady();
    else audio_.LoadContentAsync(dir.string(), audio_.device().Name() == "null");
  }
  void FrameStart() override { audio_.Update(engine_.clock().realTime); }
  AudioSystem& audio() { return audio_; }

 private:
  Engine& engine_;
  RandomSource random_;
  AudioSystem audio_;
};

[[maybe_unused]] const bool registered = EngineSystems::Register(
    30, [](Engine& e) { return std::unique_ptr<EngineSystem>(std::make_unique<AudioEngineSystem>(e)); });
}  // namespace

AudioSystem* Sound::Get() {
  Engine* e = Engine::Current();
  auto* s = e ? e->GetSystem<AudioEngineSystem>() : nullptr;
  return s ? &s->audio() : nullptr;
}

void Sound::PlayGroup(const std::string& name, const PlayOptions& options) {
  if (AudioSystem* a = Sound::Get()) a->PlayGroup(name, options);
}

void Sound::StopGroup(const std::string& name) {
  if (AudioSystem* a = Sound::Get()) a->StopGroup(name);
}

void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale) {
  AudioSystem* a = Sound::Get();
  if (!a || clipName.empty()) return;
  PlayOptions o;
  o.volume = volume * volumeScale;
  Vector3 p = transform()->position();
  o.position = Vector2{p.x, p.y};
  a->PlayOneShot(clipName, o, bus);
}

float AudioSource::clipLength() const {
  AudioSystem* a = Sound::Get();
  return a ? static_cast<float>(a->ClipLength(clip)) : 0.0f;
}

WL_REGISTER_COMPONENT(AudioSource);

}  // namespace wl
