#pragma once
// One data file as every workstation uses it: opened shared, made exclusive only
// by the whole-file lock, which is retried through the file-sharing box for as
// long as another workstation holds it. A file rewritten whole is replaced in
// one step under the lock, so no reader ever sees half a file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "records/OsFile.h"

namespace pv {

class Dialogs;

class SharedFile {
 public:
  SharedFile() = default;
  SharedFile(SharedFile&&) noexcept = default;
  SharedFile& operator=(SharedFile&&) noexcept = default;
  ~SharedFile();

  void open(const std::filesystem::path& path, OpenMode mode = OpenMode::ReadWriteCreate);
  bool isOpen() const { return file_.isOpen(); }
  void close();  // releases the lock first
  const std::filesystem::path& path() const { return path_; }
  // Which file is open (OsFile::identity); a rewrite gives the path another.
  std::uint64_t identity() const { return file_.identity(); }

  // Takes the whole-file lock. While another workstation holds it: beep, the
  // file-sharing box, and after Ok try again, without limit. Once taken, the
  // lock is checked to be on the file the path names now (a rewrite elsewhere
  // may have replaced it); if not, the file is opened again and locked again.
  void lock(Dialogs& dialogs);
  void unlock();
  bool locked() const { return locked_; }

  std::int64_t size() const { return file_.size(); }
  std::string readAll() const;  // the whole file in one read
  std::string readAt(std::int64_t offset, std::size_t length) const;  // zero bytes past the end
  // Up to `length` bytes from `offset` into `buffer` (a sweep's reused
  // buffer); returns how many there were.
  std::size_t readInto(std::int64_t offset, char* buffer, std::size_t length) const {
    return file_.readAt(offset, buffer, length);
  }
  void writeAt(std::int64_t offset, std::string_view bytes) { file_.writeAt(offset, bytes); }
  void append(std::string_view bytes) { file_.writeAt(file_.size(), bytes); }
  // Cuts the file back to `length` bytes: an append taken back under the lock.
  void truncate(std::int64_t length) { file_.truncate(length); }

  // Replaces the whole file with `bytes`, crash-safe: written to a temporary file
  // in the same folder, flushed, locked, and renamed over the file. The lock is
  // held throughout and afterwards stays on the new file. Requires the lock.
  void replace(std::string_view bytes);

  // The temporary file `replace` writes beside `path`.
  static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

 private:
  OsFile file_;
  std::filesystem::path path_;
  OpenMode mode_ = OpenMode::ReadWriteCreate;
  bool locked_ = false;
};

// A file of fixed-length records numbered from 1, with no header.
class RecordFile : public SharedFile {
 public:
  RecordFile() = default;
  RecordFile(const std::filesystem::path& path, std::size_t recordLength) { open(path, recordLength); }

  // Opened for reading and writing, created empty when missing, unless `mode`
  // says otherwise.
  void open(const std::filesystem::path& path, std::size_t recordLength,
            OpenMode mode = OpenMode::ReadWriteCreate);
  std::size_t recordLength() const { return recordLength_; }

  // Length / record length to the nearest whole number, halves to even; taken
  // from the file as it is now (take it after the lock when it decides anything).
  std::int64_t count() const;

  // True when the file's length is a whole number of records (an empty file is).
  bool whole() const;

  std::string read(std::int64_t recordNumber) const;  // zero bytes past the end
  // Every write below refuses a file that is not whole (DamagedRecordFile) and
  // leaves it as it is: a damaged file is read, never written.
  void write(std::int64_t recordNumber, std::string_view record);  // blank-padded or cut
  void writeAt(std::int64_t offset, std::string_view bytes);
  void replace(std::string_view bytes);
  // Adds a record after the last one and returns its number. The count comes
  // from the file under the lock, so another workstation's record added while
  // this one waited is never overwritten. Requires the lock.
  std::int64_t append(std::string_view record);
  // Throws DamagedRecordFile when the file is not whole.
  void requireWhole() const;

 private:
  std::size_t recordLength_ = 1;
};

// Records in a file of `length` bytes: to the nearest whole number, halves to even.
std::int64_t RecordCount(std::int64_t length, std::size_t recordLength);

}  // namespace pv
