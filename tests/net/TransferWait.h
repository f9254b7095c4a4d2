// Moves the process's HTTP transfers on until the condition holds or the
// seconds pass, as the application's idle time would; answers the condition.
#pragma once

#include <chrono>
#include <functional>

#include "net/http/HttpTransfers.h"

inline bool WaitForTransfers(const std::function<bool()>& done, double seconds = 10) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done() && std::chrono::steady_clock::now() < end) HttpTransfers::Current().Run(20);
  return done();
}
