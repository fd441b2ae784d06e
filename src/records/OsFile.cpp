/*
 * Wraps a POSIX descriptor in OsFile, which owns it, closes it on destruction and passes it on
 * when moved. open sorts failures into PathNotFound, OtherFileError or FileNotUsable, and reads
 * and writes repeat until every byte is moved or EINTR stops recurring. Locks cover the whole file
 * and belong to the open file description. A fault seam in IoFaults can make the n-th counted
 * system call fail, or refuse every open that could write.
 */
#include "records/OsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "records/FileErrors.h"

namespace pv {

FileNotUsable::FileNotUsable(std::filesystem::path path, std::string step, int error)
    : OtherFileError("cannot be " + step + ": " + path.string() + ": " + std::strerror(error)),
      path_(std::move(path)),
      step_(std::move(step)),
      error_(error) {}

std::string FileNotUsable::reason() const { return std::strerror(error_); }

namespace {

// The fault seam's state: off (armed_ false) in the program.
std::atomic<bool> armed_{false};
// counted_ numbers each call that passes Injected while armed; the call whose number equals
// failAt_ fails.
std::atomic<std::int64_t> counted_{0};
std::atomic<std::int64_t> failAt_{0};
std::atomic<int> failError_{EIO};
std::atomic<int> failedCall_{-1};
std::atomic<bool> refuseWrites_{false};

// True when the seam refuses opens that could write and this is one; errno is then set.
bool WriteRefused(int flags) {
  // O_RDONLY is 0, so read-only opens are never refused.
  if (!refuseWrites_.load(std::memory_order_relaxed) || (flags & (O_RDWR | O_WRONLY | O_CREAT)) == 0) return false;
  failedCall_ = static_cast<int>(IoCall::Open);
  errno = failError_.load();
  return true;
}

// True when this system call is the one the seam makes fail; errno is then set.
bool Injected(IoCall call) {
  // Counting stops while writes are being refused.
  if (!armed_.load(std::memory_order_relaxed) || refuseWrites_.load()) return false;
  // The atomic increment gives each call its own number, even across threads.
  std::int64_t n = ++counted_;
  if (n != failAt_.load()) return false;
  failedCall_ = static_cast<int>(call);
  errno = failError_.load();
  return true;
}

std::string Describe(const char* what, const std::filesystem::path& path, int err) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

void RequireOpen(int fd) {
  if (fd < 0) throw ChannelNotOpen("file channel is not open");
}

struct flock WholeFile(short type) {
  struct flock lock{};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;  // to the end, however the file grows
  lock.l_pid = 0;  // required for open-file-description locks
  return lock;
}

void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened is simply not synced.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

OsFile::~OsFile() { close(); }

OsFile::OsFile(OsFile&& other) noexcept
    : fd_(other.fd_), readOnly_(other.readOnly_), path_(std::move(other.path_)) {
  // The moved-from object holds -1, so its destructor closes nothing.
  other.fd_ = -1;
}

OsFile& OsFile::operator=(OsFile&& other) noexcept {
  if (this != &other) {
    // This object's own descriptor is closed before it takes the other one.
    close();
    fd_ = other.fd_;
    readOnly_ = other.readOnly_;
    path_ = std::move(other.path_);
    other.fd_ = -1;
  }
  return *this;
}

OsFile OsFile::open(const std::filesystem::path& path, OpenMode mode) {
  const bool readOnly = mode == OpenMode::ReadOnlyExisting;
  int flags = (readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC;
  if (mode == OpenMode::ReadWriteCreate) flags |= O_CREAT;
  for (;;) {
    int fd = Injected(IoCall::Open) || WriteRefused(flags) ? -1 : ::open(path.c_str(), flags, 0666);
    if (fd >= 0) return OsFile(fd, readOnly, path);
    if (errno == EINTR) continue;
    int err = errno;
    std::error_code ec;
    std::filesystem::path folder = path.parent_path();
    // ENOENT with the parent folder present means only the file is absent; if the folder itself is
    // gone, the error is PathNotFound.
    bool folderMissing = (err == ENOENT || err == ENOTDIR) &&
                         !folder.empty() && !std::filesystem::is_directory(folder, ec);
    if (folderMissing) throw PathNotFound(Describe("path not found:", path, err));
    // A file read as it stands may simply not be there yet.
    if (err == ENOENT && mode != OpenMode::ReadWriteCreate) throw OtherFileError(Describe("cannot open", path, err));
    // Any other failure, such as permission denied or a full disk, is FileNotUsable with step
    // "opened".
    throw FileNotUsable(path, "opened", err);
  }
}

void OsFile::close() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

std::int64_t OsFile::size() const {
  RequireOpen(fd_);
  struct stat st{};
  if (::fstat(fd_, &st) != 0) throw OtherFileError(std::strerror(errno));
  return st.st_size;
}

std::size_t OsFile::readAt(std::int64_t offset, char* buffer, std::size_t n) const {
  RequireOpen(fd_);
  std::size_t done = 0;
  while (done < n) {
    ssize_t got = Injected(IoCall::Read)
                      ? -1
                      : ::pread(fd_, buffer + done, n - done, offset + static_cast<std::int64_t>(done));
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FileNotUsable(path_, "read", errno);
    }
    // End of file stops the loop early, so fewer than n bytes are returned.
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

void OsFile::writeAt(std::int64_t offset, std::string_view bytes) {
  RequireOpen(fd_);
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t put = Injected(IoCall::Write) ? -1
                                          : ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                                     offset + static_cast<std::int64_t>(done));
    if (put < 0) {
      if (errno == EINTR) continue;
      throw FileNotUsable(path_, "written", errno);
    }
    // A partial write resumes at offset+done with the rest of the bytes.
    done += static_cast<std::size_t>(put);
  }
}

void OsFile::truncate(std::int64_t length) {
  RequireOpen(fd_);
  // Truncate and sync failures are both reported with step "written".
  if (Injected(IoCall::Write) || ::ftruncate(fd_, length) != 0) throw FileNotUsable(path_, "written", errno);
}

void OsFile::sync() {
  RequireOpen(fd_);
  if (Injected(IoCall::Sync) || ::fsync(fd_) != 0) throw FileNotUsable(path_, "written", errno);
}

bool OsFile::tryLock() {
  RequireOpen(fd_);
  // A write lock needs a descriptor open for writing.
  struct flock lock = WholeFile(readOnly_ ? F_RDLCK : F_WRLCK);
  for (;;) {
    // F_OFD_SETLK does not wait; because the lock belongs to this descriptor, a second open in the
    // same process also conflicts.
    if (!Injected(IoCall::Lock) && ::fcntl(fd_, F_OFD_SETLK, &lock) == 0) return true;
    if (errno == EINTR) continue;
    // EAGAIN or EACCES means another holder has the lock, which is not an error.
    if (errno == EAGAIN || errno == EACCES) return false;
    throw FileNotUsable(path_, "locked", errno);
  }
}

void OsFile::unlock() {
  // Unlocking a closed file does nothing, and the fcntl result is not checked.
  if (fd_ < 0) return;
  struct flock lock = WholeFile(F_UNLCK);
  ::fcntl(fd_, F_OFD_SETLK, &lock);
}

bool OsFile::isFileAt(const std::filesystem::path& path) const {
  RequireOpen(fd_);
  struct stat mine{};
  struct stat named{};
  if (::fstat(fd_, &mine) != 0) return false;
  if (::stat(path.c_str(), &named) != 0) return false;
  // The same device and inode mean the path still names this open file; after another file is
  // renamed over the path, this is false.
  return mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
}

std::uint64_t OsFile::identity() const {
  RequireOpen(fd_);
  struct stat mine{};
  if (::fstat(fd_, &mine) != 0) return 0;
  // Gives 0 if fstat fails.
  return (static_cast<std::uint64_t>(mine.st_dev) << 40) ^ static_cast<std::uint64_t>(mine.st_ino);
}

void OsFile::copyModeTo(const OsFile& other) const {
  RequireOpen(fd_);
  RequireOpen(other.fd_);
  struct stat st{};
  // Only the permission bits are copied, and a failure is ignored.
  if (::fstat(fd_, &st) == 0) ::fchmod(other.fd_, st.st_mode & 07777);
}

void ProbeFolderWritable(const std::filesystem::path& folder) {
  // A name of this process's own, so two workstations probing at once never
  // meet; created new, so nothing of the school's is ever touched.
  const std::filesystem::path probe = folder / (".pavolistra-probe-" + std::to_string(::getpid()));
  // O_EXCL makes the open fail rather than reuse an existing file.
  const int flags = O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC;
  for (;;) {
    int fd = Injected(IoCall::Open) || WriteRefused(flags) ? -1 : ::open(probe.c_str(), flags, 0666);
    if (fd >= 0) {
      ::close(fd);
      ::unlink(probe.c_str());
      return;
    }
    if (errno == EINTR) continue;
    // Left behind by a process of the same number that was killed: take it away and try again.
    if (errno == EEXIST && ::unlink(probe.c_str()) == 0) continue;
    // A missing or non-folder path is PathNotFound; any other refusal means the folder cannot be
    // written.
    if (errno == ENOENT || errno == ENOTDIR) throw PathNotFound(Describe("path not found:", folder, errno));
    throw FileNotUsable(folder, "written", errno);
  }
}

void RemoveFileQuietly(const std::filesystem::path& path) { ::unlink(path.c_str()); }

void ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (Injected(IoCall::Rename) || ::rename(from.c_str(), to.c_str()) != 0) throw FileNotUsable(to, "saved", errno);
  // Syncing the folder after the rename makes the new directory entry durable as well.
  SyncFolder(to.parent_path());
}

bool InstanceLock::acquire(const std::filesystem::path& lockFile) {
  file_ = OsFile::open(lockFile, OpenMode::ReadWriteCreate);
  // Does not wait: another process holding the lock makes this false at once.
  if (file_.tryLock()) return true;
  // On failure the file is closed, so the object holds no descriptor.
  file_.close();
  return false;
}

void IoFaults::Arm(std::int64_t n, int error) {
  // armed_ goes false first and true last, so Injected never sees a half-set state.
  armed_ = false;
  refuseWrites_ = false;
  counted_ = 0;
  failAt_ = n;
  failError_ = error;
  failedCall_ = -1;
  armed_ = true;
}

void IoFaults::RefuseWrites(int error) {
  Arm(0, error);
  // Arm(0) resets the counter and the error first; refuseWrites_ then makes WriteRefused act and
  // Injected stand aside.
  refuseWrites_ = true;
}

std::int64_t IoFaults::Disarm() {
  armed_ = false;
  refuseWrites_ = false;
  // Returns how many calls were counted, so a caller can arm each number in turn.
  return counted_.load();
}

std::int64_t IoFaults::Counted() { return counted_.load(); }

std::optional<IoCall> IoFaults::Failed() {
  int call = failedCall_.load();
  // -1 means no call has failed since the last Arm.
  if (call < 0) return std::nullopt;
  return static_cast<IoCall>(call);
}

}  // namespace pv
