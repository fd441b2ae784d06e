/*
 * Implements the shared data file and the fixed-length record file on top of OsFile. SharedFile
 * keeps the path and open mode, so lock can reopen the file when another workstation's rewrite has
 * replaced it. replace writes and locks a temporary beside the file and renames it over, after
 * which the temporary's handle becomes the file. RecordFile adds a record length, counts records
 * by rounding the file length, and refuses every write while that length is not a whole number of
 * records.
 */
#include "records/SharedFile.h"

#include "records/Dialogs.h"
#include "records/FileErrors.h"
#include "records/MessageBoxes.h"

namespace pv {

DamagedRecordFile::DamagedRecordFile(std::filesystem::path path, std::int64_t length, std::size_t recordLength)
    : OtherFileError("not a whole number of " + std::to_string(recordLength) + "-byte records: " + path.string()),
      path_(std::move(path)),
      length_(length),
      recordLength_(recordLength) {}

SharedFile::~SharedFile() { close(); }

void SharedFile::open(const std::filesystem::path& path, OpenMode mode) {
  // Closing first releases any lock held on the previous file before its handle is replaced.
  close();
  file_ = OsFile::open(path, mode);
  path_ = path;
  mode_ = mode;
}

void SharedFile::close() {
  unlock();
  file_.close();
}

void SharedFile::lock(Dialogs& dialogs) {
  if (!file_.isOpen()) throw ChannelNotOpen("lock on a file that is not open");
  // The loop ends only once the lock is held on the file the path names now; until then it keeps
  // retrying, showing the box after each refusal.
  for (;;) {
    if (file_.tryLock()) {
      if (file_.isFileAt(path_)) {
        locked_ = true;
        return;
      }
      // Replaced by another workstation's rewrite since we opened it.
      file_.unlock();
      // Reopened with the remembered mode, so the next pass tries to lock the file that replaced
      // this one.
      file_ = OsFile::open(path_, mode_);
      continue;
    }
    dialogs.beep();
    dialogs.show(FileInUseBox());
  }
}

void SharedFile::unlock() {
  // When no lock is held this only clears the flag, so close can call it every time.
  if (locked_) file_.unlock();
  locked_ = false;
}

std::string SharedFile::readAll() const {
  // The buffer is sized from the length taken first, then cut to what readAt returned, in case the
  // file got shorter in between.
  std::string bytes(static_cast<std::size_t>(file_.size()), '\0');
  bytes.resize(file_.readAt(0, bytes.data(), bytes.size()));
  return bytes;
}

std::string SharedFile::readAt(std::int64_t offset, std::size_t length) const {
  std::string bytes(length, '\0');
  file_.readAt(offset, bytes.data(), length);
  return bytes;
}

std::filesystem::path SharedFile::TemporaryPathFor(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  // Appended to the full name: STUDENTS.DAT gives STUDENTS.DAT.tmp in the same folder.
  temporary += ".tmp";
  return temporary;
}

void SharedFile::replace(std::string_view bytes) {
  if (!file_.isOpen()) throw ChannelNotOpen("rewrite of a file that is not open");
  if (!locked_) throw OtherFileError("rewrite without the lock");
  std::filesystem::path temporaryPath = TemporaryPathFor(path_);
  OsFile temporary = OsFile::open(temporaryPath, OpenMode::ReadWriteCreate);
  try {
    // Only the holder of the file's lock writes its temporary file; a temporary
    // left by a crash is simply overwritten.
    if (!temporary.tryLock()) throw OtherFileError("temporary file in use: " + temporaryPath.string());
  } catch (const FileNotUsable&) {
    temporary.close();
    RemoveFileQuietly(temporaryPath);
    throw;
  }
  try {
    temporary.truncate(0);
    temporary.writeAt(0, bytes);
    file_.copyModeTo(temporary);
    // Flushed before the rename, so the new name never points at a file whose bytes are not yet
    // written out.
    temporary.sync();
    ReplaceFile(temporaryPath, path_);
  } catch (const FileError&) {
    // The file itself is as it was; what was written of its successor goes.
    RemoveFileQuietly(temporaryPath);
    throw;
  }
  // The new file is locked already; the old one goes with its lock.
  file_.unlock();
  // The temporary's handle, still holding its lock, becomes the file, so locked_ stays true.
  file_ = std::move(temporary);
}

// Rounds length / record length to the nearest whole number, halves to even: with 100-byte
// records, 149 bytes gives 1, 150 gives 2 (1.5 rounds up to even), 250 gives 2 (2.5 rounds down),
// 251 gives 3.
std::int64_t RecordCount(std::int64_t length, std::size_t recordLength) {
  const auto len = static_cast<std::int64_t>(recordLength);
  std::int64_t whole = length / len;
  std::int64_t twiceRest = 2 * (length % len);
  if (twiceRest > len || (twiceRest == len && whole % 2 != 0)) ++whole;
  return whole;
}

void RecordFile::open(const std::filesystem::path& path, std::size_t recordLength, OpenMode mode) {
  recordLength_ = recordLength;
  SharedFile::open(path, mode);
}

std::int64_t RecordFile::count() const { return RecordCount(size(), recordLength_); }

// An empty file counts as whole.
bool RecordFile::whole() const { return size() % static_cast<std::int64_t>(recordLength_) == 0; }

void RecordFile::requireWhole() const {
  const std::int64_t length = size();
  if (length % static_cast<std::int64_t>(recordLength_) != 0) throw DamagedRecordFile(path(), length, recordLength_);
}

void RecordFile::writeAt(std::int64_t offset, std::string_view bytes) {
  requireWhole();
  SharedFile::writeAt(offset, bytes);
}

void RecordFile::replace(std::string_view bytes) {
  requireWhole();
  SharedFile::replace(bytes);
}

std::string RecordFile::read(std::int64_t recordNumber) const {
  // Record 1 starts at offset 0; record 3 of 100-byte records starts at 200.
  return readAt((recordNumber - 1) * static_cast<std::int64_t>(recordLength_), recordLength_);
}

void RecordFile::write(std::int64_t recordNumber, std::string_view record) {
  // Longer records are cut and shorter ones blank-padded: "AB" with a record length of 4 is
  // written as "AB  ".
  std::string bytes(record.substr(0, recordLength_));
  bytes.resize(recordLength_, ' ');
  writeAt((recordNumber - 1) * static_cast<std::int64_t>(recordLength_), bytes);
}

std::int64_t RecordFile::append(std::string_view record) {
  if (!locked()) throw OtherFileError("append without the lock");
  requireWhole();
  // Taken after the lock and requireWhole, so the count is exact and the new record goes right
  // after the last one on disk.
  const std::int64_t recordNumber = count() + 1;
  write(recordNumber, record);
  return recordNumber;
}

}  // namespace pv
