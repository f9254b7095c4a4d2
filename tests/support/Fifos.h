// Test helpers for pipes named like files: a FIFO made in place of a file, and
// a call that must return within a time limit even where it opens such a
// pipe. A call that hangs on the pipe is freed by opening the pipe's other end,
// so that a test that finds the fault fails instead of hanging.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace fifos {

// Makes a FIFO at path; false when it cannot.
inline bool Make(const std::filesystem::path& path) { return mkfifo(path.c_str(), 0600) == 0; }

// Whether `call` returned within `limit`. When it did not, every pipe is opened
// at both ends, drained and closed again until it returns, freeing an open, a
// read or a write that waits on one (a write then fails as a broken pipe).
inline bool ReturnsWithin(std::chrono::milliseconds limit, const std::function<void()>& call,
                          const std::vector<std::filesystem::path>& pipes) {
  std::packaged_task<void()> task(call);
  std::future<void> done = task.get_future();
  std::thread runner(std::move(task));
  const bool inTime = done.wait_for(limit) == std::future_status::ready;
  if (!inTime) signal(SIGPIPE, SIG_IGN);
  while (done.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
    std::vector<int> opened;
    for (const std::filesystem::path& pipe : pipes) {
      const int fd = open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) opened.push_back(fd);
    }
    done.wait_for(std::chrono::milliseconds(20));
    char drained[4096];
    for (const int fd : opened) {
      while (read(fd, drained, sizeof drained) > 0) {
      }
      close(fd);
    }
  }
  runner.join();
  done.get();
  return inTime;
}

}  // namespace fifos
