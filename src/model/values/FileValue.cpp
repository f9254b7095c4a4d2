/*
 * Resolves a path to a file once, at construction, and keeps both, so the text survives when no
 * such file exists.
 */
#include "model/values/FileValue.h"

#include "foundation/text/UnicodeString.h"

namespace {
SFile FileNamed(const std::string& path) {
  if (path.empty()) return NotAFile();
  SFile file(path);
  return file.Exists() ? file : SFile::FromPath(path);
}
}  // namespace

FileValue::FileValue(const std::string& path) : path_(path), file_(FileNamed(path)) {}

FileValue::FileValue(const UnicodeString& path) : FileValue(path.UTF8()) {}

FileValue::FileValue(const SFile& file) : path_(file.UnixPath()), file_(file) {}

OwnedValue FileValue::Clone() const {
  return OwnedValue(new FileValue(path_, file_));
}

bool FileValue::AsFile(SFile& out) const {
  // Filled in even when the result is false.
  out = file_;
  return file_.Exists();
}

SFile FileValue::AsFile() const {
  // Unlike the overload above, this asks for validity, not existence, and falls back to the path
  // text.
  if (file_.IsValid()) return file_;
  if (!path_.empty()) return SFile(path_);
  return NotAFile();
}

std::string FileValue::Path() const {
  return file_.Exists() ? file_.UnixPath() : path_;
}
