/*
 * Moves whole files in and out of one folder so that a crash or a damaged file costs as little as
 * possible. The constructor decides whether the folder is usable, and the file operations give up
 * when it is not. PathOf turns a name into a path and refuses names that are not plain. Write
 * syncs a temporary file, keeps the current one as backup, then renames. ReadChecked builds on
 * Read and Write: the caller's check judges the bytes, a bad file is set aside and its backup
 * tried, and a loss is noted in lost_ until TakeLostFiles collects it.
 */
#include "platform/storage/file_store.h"

#include <fcntl.h>
#include <cstdlib>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/log.h"

namespace wl {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTmp = ".tmp";
constexpr std::string_view kBak = ".bak";
constexpr std::string_view kCorrupt = ".corrupt";

std::string Quote(const fs::path& p) { return "\"" + p.string() + "\""; }
std::string ErrnoText() { return std::strerror(errno); }

// Adds to the full name instead of replacing the extension: "a.dat" gives "a.dat.bak", so "a.dat"
// and "a.txt" have separate backups.
fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
  fs::path out = p;
  out += std::string(suffix);
  return out;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

FileStore::FileStore(fs::path folder) : folder_(std::move(folder)) {
  std::error_code ec;
  if (folder_.empty()) {
    Log::Error("Storage: no data folder given; nothing will be saved");
    return;
  }
  fs::create_directories(folder_, ec);
  if (ec || !fs::is_directory(folder_, ec)) {
    Log::Error("Storage: cannot use data folder " + Quote(folder_) + ": " +
               (ec ? ec.message() : std::string("not a folder")) + "; nothing will be saved");
    return;
  }
  // Both early returns above leave this false, which is what makes later operations fail softly.
  ready_ = true;
  RemoveStaleTemporaries();
}

fs::path FileStore::DefaultFolder() {
  return DefaultFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

fs::path FileStore::DefaultFolder(const char* xdgDataHome, const char* home) {
  // The XDG rule: a relative XDG_DATA_HOME is invalid and must be ignored.
  if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
    return fs::path(xdgDataHome) / "wardline";
  if (home && *home) return fs::path(home) / ".local" / "share" / "wardline";
  return fs::path("wardline-data");
}

bool FileStore::IsValidName(std::string_view name, std::string* why) {
  auto fail = [why](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  // One slash only: "/a.dat" is judged as "a.dat", while "//a.dat" keeps its second slash and is
  // refused in the loop.
  if (!name.empty() && name.front() == '/') name.remove_prefix(1);
  if (name.empty()) return fail("empty file name");
  if (name == "." || name == "..") return fail("names a folder, not a file");
  for (char c : name) {
    if (c == '/' || c == '\\') return fail("contains a path separator");
    // A string_view can hold a NUL, but system calls stop reading a path there, so the file opened
    // would have a shorter name than the one asked for.
    if (c == '\0') return fail("contains a NUL character");
  }
  // A file named "a.bak" would be overwritten as the backup of "a", and one ending in ".tmp" would
  // be deleted at the next start.
  for (std::string_view suffix : {kTmp, kBak, kCorrupt})
    if (EndsWith(name, suffix)) return fail("ends in a suffix the store keeps for itself");
  return true;
}

std::string FileStore::Normalize(std::string_view name) {
  if (!name.empty() && name.front() == '/') name.remove_prefix(1);
  return std::string(name);
}

std::optional<fs::path> FileStore::PathOf(std::string_view name) const {
  std::string why;
  if (!IsValidName(name, &why)) {
    Log::Error("Storage: rejected file name \"" + std::string(name) + "\": " + why +
               " (only plain names inside the data folder)");
    return std::nullopt;
  }
  // Normalize has to come first: joining a path that starts with '/' would drop folder_ and give a
  // path from the root.
  return folder_ / Normalize(name);
}

bool FileStore::Exists(std::string_view name) const {
  if (!ready_) return false;
  auto path = PathOf(name);
  std::error_code ec;
  return path && fs::is_regular_file(*path, ec);
}

std::optional<std::string> FileStore::Read(std::string_view name) const {
  if (!ready_) return std::nullopt;
  auto path = PathOf(name);
  if (!path) return std::nullopt;
  return ReadPath(*path);
}

std::optional<std::string> FileStore::ReadPath(const fs::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) Log::Error("Storage: cannot open " + Quote(path) + ": " + ErrnoText());
    return std::nullopt;
  }
  std::string bytes;
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal interrupted the call before it read anything, so it is simply made again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Log::Error("Storage: cannot read " + Quote(path) + ": " + ErrnoText());
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

// Returns true only after the bytes are written, synced and the file closed; on a failure after
// opening it unlinks the partial file. The path is truncated at once, so callers pass a temporary
// name, not the live file.
bool FileStore::WriteFileSynced(const fs::path& path, std::string_view bytes) const {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("Storage: cannot create " + Quote(path) + ": " + ErrnoText());
    return false;
  }
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    // write may take fewer bytes than asked: if it accepts 4096 of 10000, `p` moves on by 4096 and
    // the next round offers the other 5904.
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Log::Error("Storage: cannot write " + Quote(path) + ": " + ErrnoText());
      ::close(fd);
      ::unlink(path.c_str());
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // The contents must reach the disk before the caller renames the file; otherwise a power cut
  // could leave the final name on an empty or partial file.
  if (::fsync(fd) != 0) {
    Log::Error("Storage: cannot flush " + Quote(path) + " to disk: " + ErrnoText());
    ::close(fd);
    ::unlink(path.c_str());
    return false;
  }
  // Some file systems report a failed write only at close, so its result counts too.
  if (::close(fd) != 0) {
    Log::Error("Storage: cannot close " + Quote(path) + ": " + ErrnoText());
    ::unlink(path.c_str());
    return false;
  }
  return true;
}

// Syncing a file does not cover its entry in the folder, so a rename or deletion is sure to
// outlast a power cut only after this.
bool FileStore::SyncFolder() const {
  int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

void FileStore::KeepBackup(const fs::path& target, const fs::path& bak) const {
  // A hard link makes the backup without copying and leaves the current file in place
  // until the rename replaces it, so there is never a moment without the file.
  fs::path bakTmp = WithSuffix(bak, kTmp);
  ::unlink(bakTmp.c_str());
  // link refuses a name that already exists, so a leftover from an interrupted run has to be
  // unlinked first.
  if (::link(target.c_str(), bakTmp.c_str()) != 0) {
    // Some file systems have no hard links: copy instead.
    auto bytes = ReadPath(target);
    if (!bytes || !WriteFileSynced(bakTmp, *bytes)) {
      Log::Warning("Storage: could not keep a backup of " + Quote(target));
      return;
    }
  }
  // The older backup stays in place until this rename replaces it in one step; a failure before it
  // leaves that backup as it was.
  if (::rename(bakTmp.c_str(), bak.c_str()) != 0) {
    Log::Warning("Storage: could not keep a backup of " + Quote(target) + ": " + ErrnoText());
    ::unlink(bakTmp.c_str());
  }
}

bool FileStore::Write(std::string_view name, std::string_view bytes) {
  auto path = PathOf(name);
  if (!path) return false;
  if (!ready_) {
    Log::Error("Storage: cannot write " + Quote(*path) + ": the data folder is not usable");
    return false;
  }
  fs::path tmp = WithSuffix(*path, kTmp);
  if (!WriteFileSynced(tmp, bytes)) return false;
  std::error_code ec;
  // Comes after the new bytes are synced, so a full disk costs neither the file nor its backup. A
  // first write has nothing to keep, and a failed backup only logs a warning while the write goes
  // on.
  if (fs::is_regular_file(*path, ec)) KeepBackup(*path, WithSuffix(*path, kBak));
  if (::rename(tmp.c_str(), path->c_str()) != 0) {
    Log::Error("Storage: cannot replace " + Quote(*path) + ": " + ErrnoText());
    ::unlink(tmp.c_str());
    return false;
  }
  // The new file is already in place, so a failed sync is a warning and the write still counts as
  // done.
  if (!SyncFolder())
    Log::Warning("Storage: cannot sync the data folder " + Quote(folder_) + ": " + ErrnoText());
  return true;
}

bool FileStore::Delete(std::string_view name) {
  auto path = PathOf(name);
  if (!path) return false;
  if (!ready_) return false;
  bool ok = true;
  for (const fs::path& p : {WithSuffix(*path, kBak), *path}) {
    // ENOENT is no failure, since a file may have no backup. Another error is remembered in `ok`,
    // and the loop still tries the second path.
    if (::unlink(p.c_str()) != 0 && errno != ENOENT) {
      Log::Error("Storage: cannot delete " + Quote(p) + ": " + ErrnoText());
      ok = false;
    }
  }
  SyncFolder();
  return ok;
}

std::string FileStore::RunCheck(const Check& check, std::string_view bytes) {
  // Whatever goes wrong while judging a file, the file is what is bad: an exception from a
  // reader must not end the program at every start.
  try {
    return check(bytes);
  } catch (const std::exception& e) {
    return std::string("cannot be read: ") + e.what();
  } catch (...) {
    return "cannot be read";
  }
}

fs::path FileStore::FreeCorruptPath(const fs::path& path) const {
  // Each damaged copy is kept for diagnosis: "<name>.corrupt", then "<name>.2.corrupt", …
  // Past the last number the newest copy takes the last place, so a disk that keeps
  // damaging a file cannot fill the folder.
  fs::path last;
  for (int n = 1; n <= kMaxCorruptCopies; ++n) {
    last = n == 1 ? WithSuffix(path, kCorrupt)
                  : WithSuffix(path, "." + std::to_string(n) + std::string(kCorrupt));
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link also counts as taken. With
    // "a.dat.corrupt" present and "a.dat.2.corrupt" free, the second round returns the latter.
    if (!fs::exists(fs::symlink_status(last, ec))) return last;
  }
  // With all the numbers taken, the rename in ReadChecked replaces "<name>.20.corrupt".
  return last;
}

std::optional<std::string> FileStore::ReadChecked(std::string_view name, const Check& check) {
  auto path = PathOf(name);
  if (!path) return std::nullopt;
  auto bytes = Read(name);
  // A missing file ends here without touching the backup or lost_: only a file that was read and
  // failed its check goes further.
  if (!bytes) return std::nullopt;
  std::string problem = RunCheck(check, *bytes);
  if (problem.empty()) return bytes;

  fs::path corrupt = FreeCorruptPath(*path);
  if (::rename(path->c_str(), corrupt.c_str()) == 0) {
    Log::Error("Storage: " + Quote(*path) + " is unreadable (" + problem + "); kept aside as " +
               Quote(corrupt));
  } else {
    // It must not stay: the next write would turn it into the backup over the good one.
    Log::Error("Storage: " + Quote(*path) + " is unreadable (" + problem +
               ") and could not be set aside (" + ErrnoText() + "); removing it");
    ::unlink(path->c_str());
  }

  // With the bad file out of the way, the Write below finds no current file to back up, so the
  // good ".bak" is not replaced during the restore.
  fs::path bak = WithSuffix(*path, kBak);
  std::error_code ec;
  if (!fs::is_regular_file(bak, ec)) {
    Log::Warning("Storage: no backup " + Quote(bak) + "; " + Quote(*path) +
                 " is treated as absent");
    // The restoring path gets its folder sync from Write; the paths that give up must sync the
    // rename or removal themselves.
    SyncFolder();
    lost_.push_back(Normalize(name));
    return std::nullopt;
  }
  std::optional<std::string> backup = ReadPath(bak);
  std::string bakProblem = backup ? RunCheck(check, *backup) : std::string("cannot be read");
  if (!bakProblem.empty()) {
    Log::Error("Storage: backup " + Quote(bak) + " is unreadable too (" + bakProblem + "); " +
               Quote(*path) + " is treated as absent");
    SyncFolder();
    lost_.push_back(Normalize(name));
    return std::nullopt;
  }
  // Even if the good copy cannot be written back now, the caller gets it; its next save
  // writes the file again.
  if (Write(name, *backup))
    Log::Warning("Storage: restored " + Quote(*path) + " from " + Quote(bak));
  return backup;
}

std::vector<std::string> FileStore::TakeLostFiles() {
  std::vector<std::string> out;
  // The swap hands over the names and empties lost_ in one step, so a loss is reported once.
  out.swap(lost_);
  return out;
}

void FileStore::RemoveStaleTemporaries() const {
  // Left behind only by a write that was cut short; the file it was meant to replace is
  // still whole.
  std::error_code ec;
  // The error_code forms keep a listing failure from throwing out of the constructor; the loop
  // just ends and the remaining files wait for the next start.
  for (auto it = fs::directory_iterator(folder_, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    std::string file = it->path().filename().string();
    // This also matches the "<name>.bak.tmp" that KeepBackup uses. PathOf refuses names with this
    // ending, so a file saved through the store is not caught.
    if (EndsWith(file, kTmp) && it->is_regular_file(ec)) ::unlink(it->path().c_str());
  }
}

}  // namespace wl
