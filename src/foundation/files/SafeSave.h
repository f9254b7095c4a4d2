// Writing a whole file so that a failure never damages the old one: the content
// goes into a new file in the same folder, is flushed to disk and only then is
// renamed over the old file. A symbolic link stays: its target is replaced. Each
// save, before it begins, removes the new files that killed saves of the same
// file left beside it; a document being opened does so too.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

class SafeSave {
  class TemporaryFile;

 public:
  // Makes content the whole content of the file at path, which gets the
  // permission bits in mode. Throws the OS error as a Failure when any step
  // fails; the old file is then as it was and no temporary file is left.
  static void Write(const std::filesystem::path& path, std::string_view content,
                    mode_t mode = 0600);
  // The same for a file that must never be written through a link: a link
  // that stands at path when the file is put in place is itself replaced.
  static void WriteHere(const std::filesystem::path& path, std::string_view content,
                        mode_t mode = 0600);

  // An output stream buffer that makes the whole file at path: a stream's
  // pieces go straight into one block of memory, and Commit writes what is
  // left, flushes the file to disk and puts it in place as Write does. A writer
  // that calls Drain now and then hands the text made so far to the file as it
  // goes, so that the disk works while the rest is made and Commit waits for
  // less. A buffer destroyed without Commit removes the new file and leaves the
  // old one as it was.
  class Buffer : public std::streambuf {
   public:
    // The least room reserved; Drain writes once this much is waiting.
    static constexpr std::size_t kBlockSize = std::size_t{1} << 20;

    // Makes the new file, with room for `expected` bytes; throws the OS error
    // as a Failure.
    Buffer(const std::filesystem::path& path, mode_t mode, std::size_t expected = 0);
    ~Buffer() override;
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    // Writes the text waiting, flushes the file to disk and renames it over the
    // old one. Throws the first failure.
    void Commit();
    // Once a block's worth of text waits, writes it to the new file and starts
    // it on its way to disk without waiting for it. Throws the OS error of a
    // failed write.
    void Drain() {
      if (text_.size() >= kBlockSize) WriteWaiting();
    }
    // Writes the text waiting, then `bytes`, to the new file as Drain does: for
    // text made apart, which goes to the file without a copy into the buffer.
    // Throws the OS error of a failed write.
    void Append(std::string_view bytes);
    // The text not yet written; appending to it is writing through the buffer.
    std::string& Text() { return text_; }

   protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char_type* bytes, std::streamsize count) override;

   private:
    // Writes the text waiting and asks the system to start writing it back.
    void WriteWaiting();
    // Writes the bytes at the end of the new file, and asks the same.
    void WriteAtEnd(std::string_view bytes);

    // The file replaced: where path leads.
    std::filesystem::path path_;
    std::unique_ptr<TemporaryFile> temporary_;
    std::string text_;
    // Where the text waiting goes in the file.
    off_t written_ = 0;
  };

  // Removes the new files that saves of path (where a link leads) were killed
  // before finishing and left beside it: only files bearing the mark a save of
  // that file puts in their names, of this user, that no running save holds.
  static void RemoveLeftovers(const std::filesystem::path& path);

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
  // Writes the content to a new file beside path and renames it over path.
  static void WriteAt(const std::filesystem::path& path, std::string_view content, mode_t mode);
  // 0, or the OS error of the write that failed.
  static int WriteAll(WriteCall call, int fd, std::string_view content);
  // Flushes the new file to disk and renames it over the file at path.
  static void PutInPlace(TemporaryFile& temporary, const std::filesystem::path& path);
  // The file a save of path replaces: where a symbolic link leads, so that the
  // link stays and the file it names changes.
  static std::filesystem::path Target(const std::filesystem::path& path);
};
