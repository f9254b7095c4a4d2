// A system library opened the first time the program needs it rather than at
// start: every library linked to the program is loaded and bound before its
// first window, so the libraries of rarely used services (the network, the
// keyring, compressed sounds) are opened here, by their fixed file name, and
// their functions found by name. A library that cannot be opened, or lacks a
// function, says why in a sentence the person can read.
#pragma once

#include <string>

class SharedLibrary {
 public:
  // `file` is the library's fixed file name (its soname), found where the
  // system finds the libraries it links; `what` says what it is for ("the
  // network library"). Never a name from outside input.
  // It is never closed: its functions may run on other threads until the end.
  SharedLibrary(const char* file, const char* what);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool Loaded() const { return handle_ != nullptr; }
  // Why the library or a function of it could not be had; empty while all went well.
  const std::string& Problem() const { return problem_; }

  // Sets `function` to the library's function of that name, typed as the
  // pointer it is given (declared with the library's header:
  // `decltype(&curl_easy_init) easy_init;`); null when it is missing, with
  // Problem() saying so.
  template <typename F>
  void Find(F*& function, const char* name) {
    function = reinterpret_cast<F*>(Symbol(name));
  }

  // Throws Failure 'nilP' with Problem() as its text when anything was missing.
  void ThrowIfProblem() const;

 private:
  void* Symbol(const char* name);

  void* handle_ = nullptr;
  std::string file_;
  std::string what_;
  std::string problem_;
};
