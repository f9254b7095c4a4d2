// A disk that fills up: while a FullDisk lives, safe saves write the first 100
// bytes of a call and then fail with ENOSPC.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "foundation/files/SafeSave.h"

class FullDisk {
 public:
  FullDisk() : previous_(SafeSave::InstallWriteCall(Write)) {}
  ~FullDisk() { SafeSave::InstallWriteCall(previous_); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  static ssize_t Write(int fd, const void* bytes, std::size_t count) {
    if (count > 100) return ::write(fd, bytes, 100);
    errno = ENOSPC;
    return -1;
  }

 private:
  SafeSave::WriteCall previous_;
};
