#pragma once
// Every operating-system call the file layer makes lives behind this header, so
// that another platform is one file. Locks are open-file-description locks over
// the whole file: another process (or another open() in this one) is refused,
// and closing some other descriptor of the same file never drops them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pv {

enum class OpenMode {
  ReadWriteCreate,  // record files, files opened for appending: created empty when missing
  ReadWriteExisting,  // text files read as they stand: must exist
  // Another year's or Location's file, looked into without changing anything:
  // must exist, is never created, and its lock is shared with other readers
  // (a writer's lock still excludes it, and it excludes a writer).
  ReadOnlyExisting,
};

// Failures: a missing folder throws PathNotFound, a missing file opened as it
// stands OtherFileError, and every other refusal of the system (permission, a
// read-only share, a full or failing disk, a lock the system cannot take)
// FileNotUsable, naming the file.
class OsFile {
 public:
  OsFile() = default;
  ~OsFile();
  OsFile(OsFile&& other) noexcept;
  OsFile& operator=(OsFile&& other) noexcept;
  OsFile(const OsFile&) = delete;
  OsFile& operator=(const OsFile&) = delete;

  static OsFile open(const std::filesystem::path& path, OpenMode mode);

  bool isOpen() const { return fd_ >= 0; }
  void close();  // releases this descriptor's lock with it

  std::int64_t size() const;
  // Reads up to n bytes at offset; returns how many were read (fewer at the end).
  std::size_t readAt(std::int64_t offset, char* buffer, std::size_t n) const;
  void writeAt(std::int64_t offset, std::string_view bytes);
  void truncate(std::int64_t length);
  void sync();

  // Exclusive lock over the whole file (shared with other readers for a file
  // opened read-only), without waiting: false when another holder refuses it.
  bool tryLock();
  void unlock();

  // True when the path still names the file this descriptor has open.
  bool isFileAt(const std::filesystem::path& path) const;
  // The file this descriptor has open, as the system tells files apart: a file
  // replaced by a rewrite has another identity than the one it replaced.
  std::uint64_t identity() const;
  // Gives the file at `path` the same permission bits as this one.
  void copyModeTo(const OsFile& other) const;

 private:
  OsFile(int fd, bool readOnly, std::filesystem::path path)
      : fd_(fd), readOnly_(readOnly), path_(std::move(path)) {}
  int fd_ = -1;
  bool readOnly_ = false;
  std::filesystem::path path_;
};

// Removes a file if it is there; a failure is ignored (used to clear away a
// temporary file that was never put in place).
void RemoveFileQuietly(const std::filesystem::path& path);

// Creates a file of its own in `folder` and removes it again: throws
// FileNotUsable (naming the folder) when the folder cannot be written.
void ProbeFolderWritable(const std::filesystem::path& folder);

// Renames over an existing file in one step, then makes the folder entry durable.
void ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

// One copy of the program per user on this workstation: holds a lock on a file
// in the user's runtime folder for the life of the process.
class InstanceLock {
 public:
  // False when another running copy holds the lock.
  bool acquire(const std::filesystem::path& lockFile);

 private:
  OsFile file_;
};

// The fault seam of the file layer, for tests: once armed, the calls above that
// reach the system (open, read, write, fsync, rename, lock) are counted, and
// the call numbered `n` fails as a failing or full disk would. Nothing arms it
// in the program.
enum class IoCall { Open, Read, Write, Sync, Rename, Lock };

class IoFaults {
 public:
  // Counts from 1 again; call `n` fails with `error` (n = 0: count only).
  static void Arm(std::int64_t n, int error);
  // Every open that could write (for writing, or creating) fails with `error`,
  // as on a read-only share, until Disarm; nothing else is counted.
  static void RefuseWrites(int error);
  // Stops counting and failing; returns the number of calls counted.
  static std::int64_t Disarm();
  static std::int64_t Counted();
  // The kind of the call that was made to fail since arming, if any.
  static std::optional<IoCall> Failed();
};

}  // namespace pv
