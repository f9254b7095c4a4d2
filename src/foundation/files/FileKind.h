// The kind of a file as the four-character type and creator codes that the rest
// of the program tests, worked out from the file's extension and, where that says
// nothing, from its first bytes. Nothing is kept in file-system metadata.
#pragma once

#include <filesystem>

#include "foundation/core/Failure.h"

class FileKind {
 public:
  static constexpr FourCharCode kDocument = MakeFourCharCode("Tovr");  // type and creator
  static constexpr FourCharCode kText = MakeFourCharCode("TEXT");
  static constexpr FourCharCode kBookmarks = MakeFourCharCode("Farm");  // type and creator
  static constexpr FourCharCode kUnknown = 0;

  FourCharCode type = kUnknown;
  FourCharCode creator = kUnknown;

  // The kind of an existing file: documents (".lrd"), colour schemes (".lrc", text
  // of this program), text (".txt", ".text"), the bookmark collections of Tamblet
  // (text beginning with the word "WebFarm("); every other file has no codes.
  static FileKind Of(const std::filesystem::path& file);

 private:
  static FileKind FromContent(const std::filesystem::path& file);
};
