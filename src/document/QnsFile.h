// The earlier product's documents (Quennscape): recognising one, reading one
// into a model and writing a model back as one. The file is a 108-byte header
// followed by six sections (text, cells, structure, keywords, links, saved
// windows), every integer least significant byte first. Every offset, length
// and count read is checked against the file and its section: a damaged file is
// a Failure 'crpt' with a message saying what is wrong, never a read outside it.
// A file's kind comes from its name and content: there is no Finder type here.
//
// Sounds and compiled scripts lived in the file's resource fork, which copies
// here carry in the companion "._" file: they are read from it (scripts are
// kept, never run), not written back. A long file shows its progress.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "model/content/Bytes.h"
#include "model/records/ResourceFork.h"

class Hypertext;
class QnsHeader;
class SFile;

class QnsFile {
 public:
  // The versions of the format that are read.
  static constexpr std::uint16_t kFirstVersion = 70;
  static constexpr std::uint16_t kLastVersion = 80;
  // A section's offset and length fields in the header, and its name in messages.
  struct Section {
    std::size_t offset;
    std::size_t length;
    const char* name;
  };
  static constexpr Section kText{24, 28, "text"};
  static constexpr Section kCells{32, 36, "cells"};
  static constexpr Section kStructure{40, 44, "structure"};
  static constexpr Section kKeywords{48, 52, "keywords"};
  static constexpr Section kLinks{60, 64, "links"};
  static constexpr Section kWindows{68, 72, "window"};
  // The header's counts (16 bits) and the length of its longest keyword record.
  static constexpr std::size_t kCellCount = 10;
  static constexpr std::size_t kKeywordCount = 12;
  static constexpr std::size_t kLinkCount = 14;
  static constexpr std::size_t kLongestKeyword = 56;
  // Keyword names, link names and guards are held in fields of these sizes.
  static constexpr std::size_t kKeywordNameField = 26;
  static constexpr std::size_t kLinkTextLimit = 64;
  // The colour keywords in the order that decides a note's colour.
  static constexpr const char* kColorOrder[] = {"red",     "blue",   "green", "cyan",
                                                "magenta", "yellow", "black"};

  // The largest file read, in bytes, and in the unit the user is told: such
  // documents are small, and a larger file is refused before it is read.
  static constexpr std::uintmax_t kBytesPerMegabyte = std::uintmax_t{1} << 20;
  static constexpr std::uintmax_t kLargestFile = 64 * kBytesPerMegabyte;
  // A file longer than this shows the progress of its reading.
  static constexpr std::size_t kPlacardBytes = 65536;

  // A file that says it is one: its name holds ".qns" or ".QNS" anywhere, or
  // its content starts as one does. Such a file that fails to read is told of
  // with what is wrong, never taken for some other kind of file.
  static bool CouldBeQuennscape(const SFile& file);
  // The content probe: the file starts with a version of the format that is
  // read. Never throws.
  static bool IsQuennscapeFile(const std::filesystem::path& file);
  // Throws 'crpt' naming the first check that the header fails for a file of
  // `length` bytes.
  static void CheckHeader(const QnsHeader& header, std::int64_t length);

  // Reads the model's file into the model, which should have no root yet. A
  // failure leaves what was read in the model, for the caller to discard; a
  // file larger than kLargestFile is a Failure 'rang' saying so, nothing read.
  static void DoRead(Hypertext* model);
  // Reads a whole file's bytes into the model, with the sounds and scripts of its
  // resource fork. A note whose entry script names a sound the fork lacks loses
  // the script.
  static void Read(Hypertext* model, const Bytes& file, const ResourceFork& fork = ResourceFork());

  // Writes the model into its file, which is replaced only once the new one is
  // complete.
  static void SafeSave(Hypertext* model);
  // The bytes of the file that holds the model.
  static Bytes Write(Hypertext* model);
};
