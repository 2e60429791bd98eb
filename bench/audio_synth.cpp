// How long the synthesiser takes to render the game's audio content at start-up.

#include "platform/audio/audio_system.h"
#include "platform/audio/music_score.h"
#include "platform/audio/null_audio_device.h"
#include "platform/audio/sound_patch.h"
#include "platform/audio/synth.h"
#include "platform/core/log.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

// Times audio start-up at two levels: one benchmark loads the whole content directory, while the
// others render a single sound or score so its share can be seen apart. The single ones read and
// parse their JSON before the timed loop, leaving only synthesis in the figure.
const std::string kAudioDir = std::string(WARDLINE_SOURCE_DIR) + "/content/audio";

// The name is relative to the audio directory and has no extension, so "sfx/cannon_1" opens
// sfx/cannon_1.json. A file that can't be opened makes the parse throw.
nlohmann::json ReadJson(const std::string& name) {
  std::ifstream in(kAudioDir + "/" + name + ".json");
  return nlohmann::json::parse(in);
}

// Each iteration builds and destroys its own audio system, so no iteration reuses content an
// earlier one loaded; both costs are in the time.
void BM_LoadAllAudioContent(benchmark::State& state) {
  wl::Log::SetEcho(false);
  for (auto _ : state) {
    wl::AudioSystem audio(std::make_unique<wl::NullAudioDevice>());
    audio.LoadContent(kAudioDir);
    benchmark::DoNotOptimize(audio.IsReady());
  }
}
BENCHMARK(BM_LoadAllAudioContent)->Unit(benchmark::kMillisecond);

void BM_RenderSound(benchmark::State& state, const std::string& name) {
  wl::SoundPatch patch;
  std::string error;
  wl::ParseSoundPatch(ReadJson(name), patch, error);
  for (auto _ : state) benchmark::DoNotOptimize(wl::Synth::RenderSound(patch, name));
}
BENCHMARK_CAPTURE(BM_RenderSound, cannon, std::string("sfx/cannon_1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderSound, victory, std::string("sfx/victory"))->Unit(benchmark::kMillisecond);

// DoNotOptimize keeps the otherwise unused render from being dropped by the compiler.
void BM_RenderMusic(benchmark::State& state, const std::string& name) {
  wl::MusicScore score;
  std::string error;
  wl::ParseMusicScore(ReadJson(name), score, error);
  for (auto _ : state) benchmark::DoNotOptimize(wl::Synth::RenderMusic(score, name));
}
BENCHMARK_CAPTURE(BM_RenderMusic, menu, std::string("music/menu_theme"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderMusic, battle, std::string("music/battle_theme"))->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
