// Keeps a rotating set of copies of a document file in the user's backups
// folder: the newest copy under the file's own name and up to `count` older
// ones numbered 1 (newest) upwards. Each document folder has its own subfolder
// of the backups folder, so that two documents of the same name in different
// folders never overwrite each other's copies. A copy is made only when the
// file's content differs from the newest copy.
#pragma once

#include <filesystem>
#include <string>

#include "foundation/files/SFile.h"

class BackupFileManager {
 public:
  // Numbered copies kept when a document opens.
  static constexpr int kOpeningCount = 3;

  // The copies of `file` in the user's backups folder (made when missing);
  // `count` numbered copies are kept (at least 1, at most 10). Without a
  // backups folder no copy is made.
  BackupFileManager(const SFile& file, int count);
  // The same below another backups folder.
  BackupFileManager(const SFile& file, int count, const std::filesystem::path& backups);
  virtual ~BackupFileManager() = default;

  // The name of the numbered copy i (0: the newest numbered copy, "1"); an
  // index beyond the last gives the last one's name.
  virtual std::string FileName(int i) const;
  virtual std::filesystem::path Path(int i) const;
  // The folder that holds this document's copies; empty without one.
  virtual std::filesystem::path GetPath() const { return folder_; }
  // The newest copy, without a number.
  virtual std::filesystem::path NewestPath() const;
  // True unless the newest copy has exactly the file's content.
  virtual bool NeedsBackup() const;
  virtual void DeleteLastFile();
  // Each numbered copy moves one number up and the newest becomes number 1.
  virtual void RenumberBackups();
  // Copies the file in as the newest copy; 0 or the error of the copy.
  virtual int MakeBackup();
  // All of it when NeedsBackup: the oldest goes, the others move up, a new copy.
  virtual void Rotate();

 private:
  static std::filesystem::path FolderFor(const SFile& file, const std::filesystem::path& backups);

  std::filesystem::path folder_;
  std::string extension_;
  std::string baseName_;
  int lastIndex_;
  SFile source_;
};
