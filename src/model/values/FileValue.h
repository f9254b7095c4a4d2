// A file value: the path text it was made from and the file that text names.
// Texts are UTF-8 throughout; the stored form is the file's path when it exists.
#pragma once

#include <string>

#include "foundation/files/SFile.h"
#include "model/values/Value.h"

class UnicodeString;

class FileValue : public Value {
 public:
  // The empty text names no file; a path that does not exist as given is looked
  // up as a plain POSIX path.
  explicit FileValue(const std::string& path);
  explicit FileValue(const UnicodeString& path);
  explicit FileValue(const SFile& file);

  // A file value with the same path text and file.
  OwnedValue Clone() const override;
  std::string AsString() const override { return path_; }
  std::string AsShortString() const override { return path_; }
  std::string AsXML() const override { return Path(); }
  // The file, and whether it exists.
  bool AsFile(SFile& out) const override;
  // The file when it is valid; else the file the path text names; else no file.
  SFile AsFile() const override;

  // The file's POSIX path when it exists, else the path text.
  virtual std::string Path() const;

 protected:
  ~FileValue() override = default;

 private:
  FileValue(std::string path, const SFile& file) : path_(std::move(path)), file_(file) {}

  std::string path_;
  SFile file_;
};
