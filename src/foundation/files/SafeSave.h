// Writing a whole file so that a failure never damages the old one: the content
// goes into a new file in the same folder, is flushed to disk and only then is
// renamed over the old file.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <future>
#include <memory>
#include <streambuf>
#include <string_view>

class SafeSave {
  class TemporaryFile;

 public:
  // Makes content the whole content of the file at path, which gets the
  // permission bits in mode. Throws the OS error as a Failure when any step
  // fails; the old file is then as it was and no temporary file is left.
  static void Write(const std::filesystem::path& path, std::string_view content,
                    mode_t mode = 0600);

  // An output stream buffer that makes the whole file at path as a stream
  // writes it: each full block goes to the new file and on its way to disk
  // while the next one fills, so that making the text and writing it overlap.
  // Commit puts the file in place as Write does; a buffer destroyed without it
  // removes the new file and leaves the old one as it was.
  class Buffer : public std::streambuf {
   public:
    static constexpr std::size_t kBlockSize = std::size_t{1} << 20;

    // Makes the new file; throws the OS error as a Failure.
    Buffer(const std::filesystem::path& path, mode_t mode);
    ~Buffer() override;
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    // Writes what is left, flushes the file to disk and renames it over the old
    // one. Throws the first failure, of this step or of any write before it.
    void Commit();

   protected:
    int_type overflow(int_type c) override;
    // Copies a piece that fits in one step, as most of a writer's pieces do.
    std::streamsize xsputn(const char_type* bytes, std::streamsize count) override;

   private:
    // Waits for the block before, then starts writing the one filled.
    void HandOver();
    // Waits for the block being written and keeps its failure.
    void AwaitWrite();

    std::filesystem::path path_;
    std::unique_ptr<TemporaryFile> temporary_;
    // Taken from the last save where it left them, unfilled otherwise: every
    // byte written is put there first.
    std::unique_ptr<char[]> filling_;
    std::unique_ptr<char[]> writing_;
    std::future<int> write_;
    off_t written_ = 0;
    // The first write's OS error; nothing is written after it.
    int error_ = 0;
  };

  // The permission bits a save of path should give: those of the file there, or
  // for a new file `newFileMode` less the process's umask. The umask is read,
  // never set: other threads create files meanwhile.
  static mode_t ModeFor(const std::filesystem::path& path, mode_t newFileMode);
  // The process's umask; 077 (the most private) when it cannot be read.
  static mode_t CurrentUmask();

  // The system call that writes the new file. Tests put one in its place that
  // fails part of the way, as a full disk does; null puts write(2) back.
  // Installing returns the one it replaces.
  using WriteCall = ssize_t (*)(int fd, const void* bytes, size_t count);
  static WriteCall InstallWriteCall(WriteCall call);
  // The installed call; never null.
  static WriteCall InstalledWriteCall();

 private:
  // 0, or the OS error of the write that failed.
  static int WriteAll(WriteCall call, int fd, std::string_view content);
  // Flushes the new file to disk and renames it over the file at path.
  static void PutInPlace(TemporaryFile& temporary, const std::filesystem::path& path);
};
