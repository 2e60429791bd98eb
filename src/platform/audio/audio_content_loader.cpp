/*
 * Turns a folder of JSON clip files and its sound bank into a LoadedAudio, collecting problems as
 * text instead of stopping at the first. Load renders each clip on a small pool of threads, while
 * LoadLengths works on the calling thread and produces silent clips with only a frame count. Both
 * list the files the same way, parse them through ParseClip, sort the clips by name and read the
 * bank last.
 */
#include "platform/audio/audio_content_loader.h"

#include "platform/audio/music_score.h"
#include "platform/audio/sound_patch.h"
#include "platform/audio/synth.h"
#include "platform/core/document_reader.h"
#include "platform/storage/checksum.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace wl {

namespace {

// `out` is assigned only on success; on failure it keeps its value and `error` holds a reason
// without the path, which callers put in front.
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

namespace fs = std::filesystem;

// Every clip file below `root` (all .json but the bank and the length table), sorted.
std::vector<fs::path> ClipFiles(const fs::path& root) {
  std::error_code ec;
  std::vector<fs::path> files;
  const fs::path bank = root / "groups.json", lengths = root / AudioContentLoader::kLengthsFile;
  // The error_code overloads report a failed step through `ec` instead of throwing; the walk then
  // ends and the files found so far are kept.
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it); it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json" && it->path() != bank &&
        it->path() != lengths)
      files.push_back(it->path());
  // Directory order is unspecified, so sorting is what makes the order of jobs and error lines
  // repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

std::string ClipName(const fs::path& file, const fs::path& root) {
  return fs::relative(file, root).replace_extension().generic_string();
}

void ReadBank(const fs::path& root, LoadedAudio& result) {
  const fs::path bankPath = root / "groups.json";
  result.bankFile = bankPath.generic_string();
  nlohmann::json j;
  std::string error;
  if (!ReadJsonFile(bankPath, j, error)) {
    result.errors.push_back(bankPath.generic_string() + ": " + error);
    return;
  }
  std::vector<std::string> errors;
  ParseSoundBank(j, result.bank, errors);
  // The bank parser can report several problems at once; each becomes its own line with the file's
  // path.
  for (const std::string& e : errors) result.errors.push_back(bankPath.generic_string() + ": " + e);
}

// What a clip file is, parsed and checked but not rendered.
struct ParsedClip {
  bool music = false;
  SoundPatch patch;
  MusicScore score;
};

// The checks run from object to key to string so that nothing is read before it is known to exist.
// A missing or non-string type becomes "" and ends in the error below.
bool ParseClip(const nlohmann::json& j, ParsedClip& out, std::string& error) {
  const std::string type = j.is_object() && j.contains("type") && j["type"].is_string()
                               ? j["type"].get<std::string>()
                               : "";
  if (type == "sound") return ParseSoundPatch(j, out.patch, error);
  if (type == "music") {
    out.music = true;
    return ParseMusicScore(j, out.score, error);
  }
  error = "type: expected \"sound\" or \"music\"";
  return false;
}

}  // namespace

std::string AudioContentLoader::ParametersKey(const nlohmann::json& clip) {
  // Eight hex digits and the terminator; short values are padded, so 0x1a2b reads "00001a2b".
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", Crc32(clip.dump()));
  return hex;
}

bool AudioContentLoader::LoadClip(const std::string& path, const std::string& name,
                                  AudioClip& out, std::string& error) {
  nlohmann::json j;
  if (!ReadJsonFile(path, j, error)) return false;
  ParsedClip clip;
  if (!ParseClip(j, clip, error)) return false;
  out = clip.music ? Synth::RenderMusic(clip.score, name) : Synth::RenderSound(clip.patch, name);
  return true;
}

LoadedAudio AudioContentLoader::Load(const std::string& audioDir, int threads) {
  LoadedAudio result;
  const fs::path root(audioDir);
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    result.errors.push_back(audioDir + ": folder not found");
    // Set on this early return too, so messages about the bank still have a path to name.
    result.bankFile = (root / "groups.json").generic_string();
    return result;
  }
  const std::vector<fs::path> files = ClipFiles(root);

  // One clip's input and outcome. A single worker fills each job, and afterwards either `clip` is
  // set or `error` says why not.
  struct Job {
    std::string path, name, error;
    std::optional<AudioClip> clip;
  };
  std::vector<Job> jobs;
  for (const fs::path& f : files)
    jobs.push_back({f.generic_string(), ClipName(f, root), "", std::nullopt});
  // Biggest first (the tunes), so the threads finish together.
  std::vector<size_t> order(jobs.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts indices rather than jobs, so `jobs` stays in path order and still lines up with `files`.
  // Equal sizes keep that order.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return fs::file_size(files[a], ec) > fs::file_size(files[b], ec);
  });
  std::atomic<size_t> next{0};
  auto work = [&] {
    // fetch_add hands each position to exactly one thread, so jobs need no lock. A thread stops
    // when it draws a position past the end. Neither `jobs` nor `order` may be resized while
    // workers run.
    for (size_t k; (k = next.fetch_add(1)) < order.size();) {
      Job& job = jobs[order[k]];
      AudioClip clip;
      if (LoadClip(job.path, job.name, clip, job.error)) job.clip = std::move(clip);
    }
  };
  std::vector<std::thread> pool;
  // Counting starts at 1 because the calling thread works as well: 4 threads means 3 in the pool,
  // and 1 or less means none.
  for (int t = 1; t < std::max(1, threads); ++t) pool.emplace_back(work);
  work();
  // The jobs may be read only after every worker has finished.
  for (std::thread& t : pool) t.join();

  // Gathered in path order, not finishing order, so the error lines come out the same for any
  // thread count.
  for (Job& job : jobs) {
    if (job.clip) result.clips.push_back(std::move(*job.clip));
    else result.errors.push_back(job.path + ": " + job.error);
  }
  // Path order is not name order: paths compare folder by folder, placing a/b.json before
  // a-b.json, while as plain strings "a-b" comes before "a/b".
  std::sort(result.clips.begin(), result.clips.end(),
            [](const AudioClip& a, const AudioClip& b) { return a.name() < b.name(); });

  ReadBank(root, result);
  return result;
}

LoadedAudio AudioContentLoader::LoadLengths(const std::string& audioDir) {
  LoadedAudio result;
  const fs::path root(audioDir);
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    result.errors.push_back(audioDir + ": folder not found");
    result.bankFile = (root / "groups.json").generic_string();
    return result;
  }
  // A missing or broken table only costs time: those sounds are rendered to be measured.
  nlohmann::json table;
  std::string tableError;
  // Falling back to an empty "clips" object lets the lookups below run unchanged and simply find
  // nothing.
  if (!ReadJsonFile(root / kLengthsFile, table, tableError) || !table.is_object() ||
      !table.contains("clips") || !table["clips"].is_object())
    table = nlohmann::json::object({{"clips", nlohmann::json::object()}});
  const nlohmann::json& lengths = table["clips"];

  for (const fs::path& file : ClipFiles(root)) {
    const std::string path = file.generic_string(), name = ClipName(file, root);
    nlohmann::json j;
    std::string error;
    ParsedClip clip;
    if (!ReadJsonFile(file, j, error) || !ParseClip(j, clip, error)) {
      result.errors.push_back(path + ": " + error);
      continue;
    }
    if (clip.music) {
      // Tunes are declared with two channels and sounds with one; a tune's length is computed from
      // its score without rendering.
      result.clips.push_back(AudioClip::Silent(name, Synth::kSampleRate, 2, Synth::MusicFrames(clip.score)));
      continue;
    }
    // A negative result means the patch has no set length, so the table or a render must supply
    // it.
    int64_t frames = Synth::SetLengthFrames(clip.patch);
    if (frames < 0) {
      auto entry = lengths.find(name);
      // The stored key must match the file just parsed, so editing a sound's parameters retires
      // its old entry. An entry without "parameters" yields "", which never equals an eight-digit
      // key.
      if (entry != lengths.end() && entry->is_object() && entry->value("parameters", "") == ParametersKey(j) &&
          entry->contains("frames") && (*entry)["frames"].is_number_integer())
        frames = (*entry)["frames"].get<int64_t>();
      else {
        // Only the frame count of this render is kept; the samples are dropped, and the name is
        // noted so the caller can tell the table is out of date.
        frames = Synth::RenderSound(clip.patch, name).frames();
        result.measured.push_back(name);
      }
    }
    result.clips.push_back(AudioClip::Silent(name, Synth::kSampleRate, 1, frames));
  }
  std::sort(result.clips.begin(), result.clips.end(),
            [](const AudioClip& a, const AudioClip& b) { return a.name() < b.name(); });
  ReadBank(root, result);
  return result;
}

}  // namespace wl
