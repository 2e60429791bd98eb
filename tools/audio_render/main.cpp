// Renders the game's audio content to WAV files, for listening while authoring sounds:
//   wardline_audio_render CONTENT_AUDIO_DIR OUT_DIR
// Prints each clip's length, peak and RMS level. Content errors are logged as the game logs them.

#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_device.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s CONTENT_AUDIO_DIR OUT_DIR\n", argv[0]);
    return 2;
  }
  wl::AudioSystem audio(std::make_unique<wl::NullAudioDevice>());
  const auto started = std::chrono::steady_clock::now();
  audio.LoadContent(argv[1]);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  std::filesystem::create_directories(argv[2]);
  for (const std::string& name : audio.ClipNames()) {
    const wl::AudioClip& clip = *audio.FindClip(name);
    double sum = 0;
    for (int16_t s : clip.samples()) sum += static_cast<double>(s) * s;
    const double rms = clip.samples().empty() ? 0 : std::sqrt(sum / clip.samples().size());
    auto db = [](double v) { return v > 0 ? 20 * std::log10(v / 32767.0) : -999.0; };
    std::string file = name;
    for (char& c : file)
      if (c == '/') c = '_';
    const std::string path = std::string(argv[2]) + "/" + file + ".wav";
    clip.SaveWav(path);
    std::printf("%-32s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS\n", name.c_str(), clip.Length(),
                db(clip.Peak()), db(rms));
  }
  std::printf("%zu clips loaded and rendered in %.0f ms\n", audio.ClipNames().size(), ms);
  return 0;
}
