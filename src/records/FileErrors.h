#pragma once
// The ways a file step can fail. Every file routine handles them alike:
// a file in use is retried through the file-sharing box (see SharedFile::lock),
// a channel that is not open and a missing data folder end the program,
// and any other failure ends the routine quietly.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace pv {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A read or write on a file that is not open.
class ChannelNotOpen : public FileError {
 public:
  using FileError::FileError;
};

// The folder that should hold the file does not exist.
class PathNotFound : public FileError {
 public:
  using FileError::FileError;
};

// Reading past the end of a text file, a missing file opened for input, and
// every other failure the routines end on quietly.
class OtherFileError : public FileError {
 public:
  using FileError::FileError;
};

// The operating system refused a step on a file for a reason the user can act
// on: no permission, a read-only share, a full or failing disk. The routine ends
// like any other failure, but the user is told which file and why.
class FileNotUsable : public OtherFileError {
 public:
  // `step`: what could not be done, as the box says it ("opened", "read",
  // "written", "saved", "locked"); `error`: the system's error number.
  FileNotUsable(std::filesystem::path path, std::string step, int error);
  const std::filesystem::path& path() const { return path_; }
  const std::string& step() const { return step_; }
  int error() const { return error_; }
  std::string reason() const;  // the system's words for `error`

 private:
  std::filesystem::path path_;
  std::string step_;
  int error_;
};

// A write refused on a record file whose length is not a whole number of
// records: it looks damaged, and writing to it would make the damage worse (a
// record completed with zeros, a phantom record past the end). It is still read
// as it stands; nothing is written to it until it is mended.
class DamagedRecordFile : public OtherFileError {
 public:
  DamagedRecordFile(std::filesystem::path path, std::int64_t length, std::size_t recordLength);
  const std::filesystem::path& path() const { return path_; }
  std::int64_t length() const { return length_; }
  std::size_t recordLength() const { return recordLength_; }

 private:
  std::filesystem::path path_;
  std::int64_t length_;
  std::size_t recordLength_;
};

// Thrown once a fatal condition has been reported to the user: the program
// ends with every file closed. Caught only at the top, in main().
struct ProgramEnd {
  int exitCode = 0;
};

}  // namespace pv
