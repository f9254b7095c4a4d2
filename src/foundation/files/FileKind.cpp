/*
 * Matches the lower-cased extension first and opens the file only when that decides nothing, so a
 * known extension wins over the content. A file that cannot be read gets no codes.
 */
#include "foundation/files/FileKind.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iomanip>
#include <string>

namespace {
std::string LowerExtension(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return extension;
}
}  // namespace

FileKind FileKind::Of(const std::filesystem::path& file) {
  const std::string extension = LowerExtension(file);
  if (extension == ".lrd") return {kDocument, kDocument};
  if (extension == ".lrc") return {kText, kDocument};
  if (extension == ".txt" || extension == ".text") return {kText, kUnknown};
  return FromContent(file);
}

FileKind FileKind::FromContent(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string word;
  // The width stops the read at 16 characters, or a file without spaces would be read whole;
  // "WebFarm(" must be followed by white space or the end.
  if (in >> std::setw(16) >> word && word == "WebFarm(") return {kBookmarks, kBookmarks};
  return {};
}
