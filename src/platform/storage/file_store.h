#pragma once
// The player's persistent data folder. Every file the game keeps lives directly inside it,
// named by a plain file name; nothing here ever touches a file outside the folder.
//
// Writes are atomic: the bytes go to "<name>.tmp" in the same folder, are flushed to disk,
// the current file is kept as "<name>.bak" and the temporary file is renamed over the
// current one; then the folder itself is synced. A crash at any point leaves either the old
// or the new file in place, never a half-written one.
//
// Unreadable files are not this class's business to recognise (it only moves bytes), but it
// owns what happens to them: ReadChecked() sets a bad file aside as "<name>.corrupt" and
// brings back its ".bak" when that one passes the same check.
//
// Main thread only; two FileStores may share a folder one after the other (two runs of
// the game), not at the same time.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

class FileStore {
 public:
  /// Uses `folder` (created with its parents when missing). If it cannot be created the
  /// store logs an error and every later operation fails softly (reads find nothing,
  /// writes return false); the game keeps running without saves.
  explicit FileStore(std::filesystem::path folder);

  /// The default data folder: "$XDG_DATA_HOME/wardline" when that variable holds an
  /// absolute path, else "$HOME/.local/share/wardline", else "wardline-data" in the
  /// working directory.
  static std::filesystem::path DefaultFolder();
  /// The same rule with the environment given (either may be null).
  static std::filesystem::path DefaultFolder(const char* xdgDataHome, const char* home);

  const std::filesystem::path& Folder() const { return folder_; }
  /// Whether the folder exists and is usable.
  bool Ready() const { return ready_; }

  /// Whether `name` may name a file of the store: one plain file name, optionally after a
  /// single leading '/' (the game appends "/GameProgress.dat" to the folder path). Rejected:
  /// empty, ".", "..", any other '/' or '\\', NUL, and the store's own suffixes ".tmp",
  /// ".bak", ".corrupt". On rejection `why` (if given) says what was wrong. Does not log.
  static bool IsValidName(std::string_view name, std::string* why = nullptr);
  /// `name` without its leading '/', as the store files it.
  static std::string Normalize(std::string_view name);
  /// The full path of `name` inside the folder, or none (with a logged error) when the
  /// name is not valid.
  std::optional<std::filesystem::path> PathOf(std::string_view name) const;

  /// Whether the file exists (its ".bak" alone does not count). False for invalid names.
  bool Exists(std::string_view name) const;
  /// The whole file, or none when it is missing or cannot be read (the latter logged).
  std::optional<std::string> Read(std::string_view name) const;
  /// Replaces the file atomically with `bytes`; the previous file becomes "<name>.bak".
  /// Returns false (logged with the path and the reason) if the file could not be
  /// written; the previous file is then untouched.
  bool Write(std::string_view name, std::string_view bytes);
  /// Removes the file and its ".bak" (the backup first, so an interrupted delete cannot
  /// bring the file back). A ".corrupt" copy is kept for diagnosis. Returns false only on
  /// a failure (logged); deleting a missing file succeeds.
  bool Delete(std::string_view name);

  /// Judges the bytes of a file: returns "" when they are good, else what is wrong
  /// (written into the log line).
  using Check = std::function<std::string(std::string_view bytes)>;
  /// Reads the file and passes it through `check`; an exception thrown by `check` counts
  /// as a failure with its message. A file that fails is logged as an error with its path
  /// and the reason and moved aside as "<name>.corrupt", or "<name>.N.corrupt" (N = 2, 3, …
  /// up to kMaxCorruptCopies) when older copies are there; then "<name>.bak" is tried with
  /// the same check and, when good, written back as the file and returned. Returns none when
  /// the file is missing or nothing good is left; in the latter case the name is also kept
  /// for TakeLostFiles. The last successful call of `check` is the one for the returned
  /// bytes, so a check may keep what it parsed.
  std::optional<std::string> ReadChecked(std::string_view name, const Check& check);

  /// Names (as Normalize gives them) of the files that ReadChecked found damaged with no
  /// good backup since the last call, oldest first; the list is emptied. The game tells
  /// the player about them.
  std::vector<std::string> TakeLostFiles();
  /// Whether TakeLostFiles has anything to give (cheap: for a check every frame).
  bool HasLostFiles() const { return !lost_.empty(); }

  static constexpr int kMaxCorruptCopies = 20;

 private:
  static std::optional<std::string> ReadPath(const std::filesystem::path& path);
  static std::string RunCheck(const Check& check, std::string_view bytes);
  std::filesystem::path FreeCorruptPath(const std::filesystem::path& path) const;
  bool SyncFolder() const;
  bool WriteFileSynced(const std::filesystem::path& path, std::string_view bytes) const;
  void KeepBackup(const std::filesystem::path& target, const std::filesystem::path& bak) const;
  void RemoveStaleTemporaries() const;

  std::filesystem::path folder_;
  bool ready_ = false;
  std::vector<std::string> lost_;
};

}  // namespace wl
