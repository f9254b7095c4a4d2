#include "foundation/files/Shell.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "foundation/text/Parser.h"

extern char** environ;

namespace {
// A file descriptor closed when it goes.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

// Both ends are closed in the command, which gets its copies through dup2.
struct Pipe {
  Descriptor read;
  Descriptor write;

  bool Open() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    read = Descriptor(ends[0]);
    write = Descriptor(ends[1]);
    return true;
  }
};

// Keeps SIGPIPE from this thread while the input is fed to a command that may
// stop reading: the write then fails with EPIPE instead. A SIGPIPE raised meanwhile
// is taken back before the old mask returns. The command starts with the old mask
// and the default SIGPIPE action.
class StNoPipeSignal {
 public:
  StNoPipeSignal() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigemptyset(&pending);
    alreadyPending_ = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
  }
  ~StNoPipeSignal() {
    if (!alreadyPending_) {
      const timespec now{0, 0};
      while (sigtimedwait(&pipe_, nullptr, &now) == SIGPIPE) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  StNoPipeSignal(const StNoPipeSignal&) = delete;
  StNoPipeSignal& operator=(const StNoPipeSignal&) = delete;

  const sigset_t& OldMask() const { return old_; }
  const sigset_t& PipeSignal() const { return pipe_; }

 private:
  sigset_t pipe_;
  sigset_t old_;
  bool alreadyPending_ = false;
};

// What posix_spawn needs: the pipes on standard input and output, the signal
// state. The command gets no other descriptor of the program's: a command
// that a document carries must not reach the program's open files.
class SpawnSettings {
 public:
  SpawnSettings(int input, int output, const StNoPipeSignal& signals) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_adddup2(&actions_, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions_, output, STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
    posix_spawnattr_init(&attributes_);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setsigmask(&attributes_, &signals.OldMask());
    posix_spawnattr_setsigdefault(&attributes_, &signals.PipeSignal());
  }
  ~SpawnSettings() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attributes_);
  }
  SpawnSettings(const SpawnSettings&) = delete;
  SpawnSettings& operator=(const SpawnSettings&) = delete;

  const posix_spawn_file_actions_t* Actions() const { return &actions_; }
  const posix_spawnattr_t* Attributes() const { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

bool Retry() {
  return errno == EINTR || errno == EAGAIN;
}

// Feeds the input while copying the output, until the output ends.
void Exchange(Descriptor& toCommand, Descriptor& fromCommand, const std::string& input,
              std::ostream& out) {
  std::size_t written = 0;
  if (input.empty()) toCommand.Close();
  if (toCommand.IsOpen()) fcntl(toCommand.Get(), F_SETFL, O_NONBLOCK);
  char buffer[8192];
  for (;;) {
    pollfd watched[2] = {{fromCommand.Get(), POLLIN, 0}, {toCommand.Get(), POLLOUT, 0}};
    if (poll(watched, toCommand.IsOpen() ? 2 : 1, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (toCommand.IsOpen() && watched[1].revents != 0) {
      const ssize_t count = write(toCommand.Get(), input.data() + written, input.size() - written);
      if (count > 0) written += static_cast<std::size_t>(count);
      // A command that stops reading (EPIPE) gets no more.
      if (written == input.size() || (count < 0 && !Retry())) toCommand.Close();
    }
    if (watched[0].revents != 0) {
      const ssize_t count = read(fromCommand.Get(), buffer, sizeof buffer);
      if (count > 0) {
        out.write(buffer, count);
      } else if (count == 0 || !Retry()) {
        return;
      }
    }
  }
}

int WaitFor(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}
}  // namespace

Shell::Shell(std::string shell) : shell_(std::move(shell)) {}

int Shell::Run(const std::string& command, std::ostream& out) {
  return Spawn(Unescape(Parser::Trim(command)), {}, out);
}

int Shell::Run(const std::string& command, const std::string& input, std::ostream& out) {
  return Spawn(Parser::Trim(command), input, out);
}

std::string Shell::Unescape(const std::string& command) {
  std::string result;
  for (std::size_t i = 0; i < command.size(); ++i) {
    const char c = command[i];
    if (c != '\\' || i + 1 == command.size()) {
      result += c;
      continue;
    }
    const char next = command[++i];
    if (next == 'n') {
      result += '\n';
    } else if (next == 'r') {
      result += '\r';
    } else {
      result += {c, next};
    }
  }
  return result;
}

int Shell::Spawn(const std::string& command, const std::string& input, std::ostream& out) {
  Pipe toCommand, fromCommand;
  if (!toCommand.Open() || !fromCommand.Open()) return -1;
  const StNoPipeSignal signals;
  pid_t child = 0;
  {
    const SpawnSettings settings(toCommand.read.Get(), fromCommand.write.Get(), signals);
    std::string name = "sh", option = "-c", line = command;
    char* arguments[] = {name.data(), option.data(), line.data(), nullptr};
    if (posix_spawn(&child, shell_.c_str(), settings.Actions(), settings.Attributes(), arguments,
                    environ) != 0) {
      return -1;
    }
  }
  toCommand.read.Close();
  fromCommand.write.Close();
  Exchange(toCommand.write, fromCommand.read, input, out);
  toCommand.write.Close();
  fromCommand.read.Close();
  return WaitFor(child);
}
