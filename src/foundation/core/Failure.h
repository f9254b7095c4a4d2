// The program's one exception: a four-character code ('asrt' for a broken
// assumption, 'nilP' for a missing object, ...) or an operating-system error code.
// Framework entry points catch it so that it never crosses into Qt.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

using FourCharCode = std::uint32_t;

constexpr FourCharCode MakeFourCharCode(const char (&code)[5]) {
  return (FourCharCode(std::uint8_t(code[0])) << 24) | (FourCharCode(std::uint8_t(code[1])) << 16) |
         (FourCharCode(std::uint8_t(code[2])) << 8) | FourCharCode(std::uint8_t(code[3]));
}

constexpr FourCharCode kAssertionFailed = MakeFourCharCode("asrt");
constexpr FourCharCode kNilPointer = MakeFourCharCode("nilP");

class Failure : public std::exception {
 public:
  // A failure named by a four-character code.
  static Failure Code(FourCharCode code, std::string detail = {});
  // A failure carrying an operating-system error number (errno or similar).
  static Failure OSError(int error, std::string detail = {});

  bool HasCode() const { return code_ != 0; }
  FourCharCode GetCode() const { return code_; }
  int GetOSError() const { return osError_; }
  const std::string& Detail() const { return detail_; }
  const char* what() const noexcept override { return message_.c_str(); }

  static std::string CodeText(FourCharCode code);

 private:
  Failure(FourCharCode code, int osError, std::string detail);

  FourCharCode code_;
  int osError_;
  std::string detail_;
  std::string message_;
};

// Throws 'asrt' when the condition does not hold.
inline void ThrowIfNot(bool condition, const char* what = "assertion failed") {
  if (!condition) throw Failure::Code(kAssertionFailed, what);
}

// Throws 'nilP' for a missing object.
template <typename T>
T* ThrowIfNil(T* object, const char* what = "missing object") {
  if (object == nullptr) throw Failure::Code(kNilPointer, what);
  return object;
}
