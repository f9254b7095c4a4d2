// Recognises an outline of lines indented with tabs, one tab per level, in
// pasted or dropped text, and builds it as a tree of notes under a target
// note: each line becomes a note named (and texted) by the line without its
// tabs, placed under the nearest shallower line. The levels are then laid
// out in grids. Lines of any convention (LF, CR, CRLF) read alike.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class Node;

class TabbedTextReader {
 public:
  // At most this many lines are looked at to recognise an outline.
  static constexpr std::size_t kLinesLookedAt = 200;
  // An outline has more lines than this.
  static constexpr std::size_t kFewestLines = 6;
  static constexpr double kSpacing = 0.5;

  explicit TabbedTextReader(Node* target);
  virtual ~TabbedTextReader() = default;

  // Whether the text looks like a tab-indented outline: no line deeper than
  // one level below the one before it or shallower than the first, more than
  // six lines, and more than a third of them indented.
  virtual bool CanRead(const std::string& text) const;
  // Builds the notes under the target and lays them out. Lines that skip
  // levels follow the line before them; none climbs above the target.
  virtual void Parse(const std::string& text);
  // Lays out the note's children, and those of every note below it.
  virtual void Cleanup(Node* note);

  // The number of tabs that start the line; `rest` gets the remainder.
  static std::size_t ParseLine(std::string_view line, std::string_view& rest);
  static bool IsTab(char c) { return c == '\t'; }

 private:
  // The text's lines, read from its UTF-8 form, without their line breaks.
  static std::vector<std::string_view> Lines(const std::string& text);

  Node* target_;
};
