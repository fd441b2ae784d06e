#pragma once
// Other processes for tests: a second workstation holding a lock.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pv::test {

// A child process with a pipe to its stdin and from its stdout.
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> args) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
  }
  ~ChildProcess() {
    kill(SIGKILL);
    wait();
    if (toChild_ >= 0) close(toChild_);
    if (fromChild_ >= 0) close(fromChild_);
  }
  // Reads one line of the child's output (without the newline).
  std::string readLine() {
    std::string line;
    char c;
    while (::read(fromChild_, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }
  // Reads n characters of the child's output.
  std::string readChars(std::size_t n) {
    std::string text;
    char c;
    while (text.size() < n && ::read(fromChild_, &c, 1) == 1) text += c;
    return text;
  }
  void closeInput() {
    if (toChild_ >= 0) close(toChild_);
    toChild_ = -1;
  }
  void kill(int signal) {
    if (pid_ > 0 && !exited_) ::kill(pid_, signal);
  }
  int wait() {
    if (pid_ <= 0 || exited_) return status_;
    int status = 0;
    waitpid(pid_, &status, 0);
    exited_ = true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
  bool exited_ = false;
  int status_ = -1;
};

// Another workstation holding the whole-file lock on `path` until released.
class LockHolder {
 public:
  explicit LockHolder(const std::filesystem::path& path)
      : child_({PAVOLISTRA_LOCKHOLDER, "hold", path.string()}) {
    locked_ = child_.readLine() == "locked";
  }
  bool locked() const { return locked_; }
  void release() { child_.closeInput(); child_.wait(); }
  void killHard() { child_.kill(SIGKILL); child_.wait(); }

 private:
  ChildProcess child_;
  bool locked_ = false;
};

// True when another process can take the lock on `path` right now.
inline bool OtherProcessCanLock(const std::filesystem::path& path) {
  ChildProcess probe({PAVOLISTRA_LOCKHOLDER, "try", path.string()});
  return probe.wait() == 0;
}

}  // namespace pv::test
