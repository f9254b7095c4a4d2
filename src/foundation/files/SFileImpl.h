// The platform service behind SFile::Launch: opening a file or folder with the
// application the desktop assigns to it. Platform::SFileHelper makes one; tests
// install a platform factory that makes a scripted one. (The choosers go through
// the Dialogs seam.)
#pragma once

#include <filesystem>

class SFileImpl {
 public:
  virtual ~SFileImpl() = default;

  // Opens the file or folder with the desktop's application for it; whether that
  // succeeded.
  virtual bool Open(const std::filesystem::path& file) = 0;
};
