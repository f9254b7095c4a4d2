// The platform services behind SFile: the file and folder choosers and opening a
// file with the application the desktop assigns to it. Platform::SFileHelper makes
// one; tests install a platform factory that makes a scripted one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

class SFileImpl {
 public:
  virtual ~SFileImpl() = default;

  // Asks the user for one file, starting in the folder start (or the dialog's own
  // choice when empty), showing message when not empty. Nothing when cancelled.
  virtual std::optional<std::filesystem::path> ChooseFile(const std::string& message,
                                                          const std::filesystem::path& start) = 0;
  // Asks the user for a folder; a non-empty button text replaces the label of the
  // dialog's action button.
  virtual std::optional<std::filesystem::path> ChooseFolder(const std::string& message,
                                                            const std::string& button,
                                                            const std::filesystem::path& start) = 0;
  // Opens the file or folder with the desktop's application for it; whether that
  // succeeded.
  virtual bool Open(const std::filesystem::path& file) = 0;
};
