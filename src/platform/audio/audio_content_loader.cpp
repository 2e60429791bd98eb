#include "platform/audio/audio_content_loader.h"

#include "platform/audio/music_score.h"
#include "platform/audio/sound_patch.h"
#include "platform/audio/synth.h"
#include "platform/core/document_reader.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace wl {

namespace {

bool ReadJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  std::optional<nlohmann::json> doc = ParseJsonText(text.str(), why);
  if (!doc) {
    error = "not valid JSON (" + why + ")";
    return false;
  }
  out = std::move(*doc);
  return true;
}

}  // namespace

bool AudioContentLoader::LoadClip(const std::string& path, const std::string& name,
                                  AudioClip& out, std::string& error) {
  nlohmann::json j;
  if (!ReadJsonFile(path, j, error)) return false;
  const std::string type = j.is_object() && j.contains("type") && j["type"].is_string()
                               ? j["type"].get<std::string>()
                               : "";
  if (type == "sound") {
    SoundPatch patch;
    if (!ParseSoundPatch(j, patch, error)) return false;
    out = Synth::RenderSound(patch, name);
    return true;
  }
  if (type == "music") {
    MusicScore score;
    if (!ParseMusicScore(j, score, error)) return false;
    out = Synth::RenderMusic(score, name);
    return true;
  }
  error = "type: expected \"sound\" or \"music\"";
  return false;
}

LoadedAudio AudioContentLoader::Load(const std::string& audioDir, int threads) {
  namespace fs = std::filesystem;
  LoadedAudio result;
  const fs::path root(audioDir);
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    result.errors.push_back(audioDir + ": folder not found");
    result.bankFile = (root / "groups.json").generic_string();
    return result;
  }
  const fs::path bankPath = root / "groups.json";
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
       it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json" && it->path() != bankPath)
      files.push_back(it->path());
  std::sort(files.begin(), files.end());

  struct Job {
    std::string path, name, error;
    std::optional<AudioClip> clip;
  };
  std::vector<Job> jobs;
  for (const fs::path& f : files)
    jobs.push_back({f.generic_string(), fs::relative(f, root).replace_extension().generic_string(),
                    "", std::nullopt});
  // Biggest first (the tunes), so the threads finish together.
  std::vector<size_t> order(jobs.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return fs::file_size(files[a], ec) > fs::file_size(files[b], ec);
  });
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t k; (k = next.fetch_add(1)) < order.size();) {
      Job& job = jobs[order[k]];
      AudioClip clip;
      if (LoadClip(job.path, job.name, clip, job.error)) job.clip = std::move(clip);
    }
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < std::max(1, threads); ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();

  for (Job& job : jobs) {
    if (job.clip) result.clips.push_back(std::move(*job.clip));
    else result.errors.push_back(job.path + ": " + job.error);
  }
  std::sort(result.clips.begin(), result.clips.end(),
            [](const AudioClip& a, const AudioClip& b) { return a.name() < b.name(); });

  result.bankFile = bankPath.generic_string();
  nlohmann::json j;
  std::string error;
  if (!ReadJsonFile(bankPath, j, error)) {
    result.errors.push_back(bankPath.generic_string() + ": " + error);
  } else {
    std::vector<std::string> errors;
    ParseSoundBank(j, result.bank, errors);
    for (const std::string& e : errors) result.errors.push_back(bankPath.generic_string() + ": " + e);
  }
  return result;
}

}  // namespace wl
