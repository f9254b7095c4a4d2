// Turns one text file into one note: the note is named after the file and its
// text is the file's whole content, read as UTF-8 (as Latin-1 when it is not
// UTF-8) with its line ends made the program's line break. Its styles are the
// file's 'styl' resource, from the companion "._" file that copies of Mac
// files carry their resource fork in (TextStyleResource); without one the text
// is plain. Its reading step is also offered alone, for those who need a
// file's text without a note.
//
// Only text is taken: a file holding NUL bytes or more than a few other
// control characters is refused, and so is one larger than kLargestText,
// which is never read past that size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <vector>

#include "foundation/files/SFile.h"
#include "model/content/StyleElement.h"

class Node;

class TextImporter {
 public:
  // Names are cut to this many bytes, on a character boundary.
  static constexpr std::size_t kLongestName = 255;
  // The largest file read as a note's text, in bytes, and in the unit the user is told.
  static constexpr std::uintmax_t kBytesPerMegabyte = std::uintmax_t{1} << 20;
  static constexpr std::uintmax_t kLargestText = 64 * kBytesPerMegabyte;
  // A text holds at most one control character (other than the white space
  // of lines and pages) in this many bytes.
  static constexpr std::size_t kBytesPerControl = 100;

  // Why a file gives no text.
  enum class Problem { kNone, kUnreadable, kNotText, kTooLarge };

  // The note will go under `parent`, after `after` (null: first).
  TextImporter(const SFile& file, Node* parent, Node* after);
  virtual ~TextImporter() = default;

  // Makes the note; null without a parent or when the file gives no text
  // (GetProblem says why). Out of memory passes on as std::bad_alloc.
  Node* Import();
  // Why the last Import made no note of the file; kNone when it did or had no parent.
  Problem GetProblem() const { return problem_; }
  // The file's text; none when the file gives none.
  virtual std::optional<std::string> TextFromFile() const;
  static std::optional<std::string> TextFromFile(const SFile& file);
  // The file's text and the style runs of its companion, placed on that text.
  static std::optional<std::string> StyledTextFromFile(const SFile& file, std::vector<StyleElement>& runs);
  // Gives the note's text the runs (none: it stays as it is), its fonts made
  // the ones the document's preferences put for them.
  static void Style(Node* note, const std::vector<StyleElement>& runs);
  // Reads the file's text into `text`; what kept it from being read otherwise.
  static Problem ReadText(const SFile& file, std::string& text);
  // What the problem means, to follow "... could not be opened: ".
  static std::string Explain(Problem problem);
  // Whether the bytes are text rather than the data of some other kind of file.
  static bool IsText(const std::string& bytes);

 private:
  // The file's bytes, checked for size and for being text, not yet made UTF-8.
  static Problem ReadBytes(const SFile& file, std::string& bytes);
  // ReadText with the runs of the file's companion.
  static Problem ReadStyledText(const SFile& file, std::string& text, std::vector<StyleElement>& runs);
  // What ReadText does to those bytes: UTF-8 with the program's line breaks.
  static void MakeText(std::string& bytes);

  SFile file_;
  Node* parent_;
  Node* after_;
  Problem problem_ = Problem::kNone;
};
