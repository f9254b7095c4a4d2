/*
 * Recognises a tab-indented outline and builds it as a tree of notes. CanRead judges the start of
 * the text and changes nothing; Parse does not repeat that judgement, so it also copes with uneven
 * depths. Parse compares each line's depth with the one before to choose the parent, then hands
 * the finished tree to Cleanup for its layout.
 */
#include "document/import/TabbedTextReader.h"

#include "actions/edits/notes/NodeCleanupAction.h"
#include "document/import/ImportText.h"
#include "foundation/changes/StChanges.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

TabbedTextReader::TabbedTextReader(Node* target) : target_(target) {}

// The lines are views into the given string, which must outlive them. A final line break adds no
// empty line, but a blank line in between is kept.
std::vector<std::string_view> TabbedTextReader::Lines(const std::string& text) {
  std::vector<std::string_view> lines;
  const std::string_view all(text);
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = all.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = all.size();
    lines.push_back(all.substr(start, end - start));
    start = end + 1;
    // Takes CR and LF together as one break: in "a\r\nb" the next line starts at 3, not 2.
    if (end + 1 < all.size() && all[end] == '\r' && all[end + 1] == '\n') ++start;
  }
  return lines;
}

std::size_t TabbedTextReader::ParseLine(std::string_view line, std::string_view& rest) {
  std::size_t depth = 0;
  while (depth < line.size() && IsTab(line[depth])) ++depth;
  rest = line.substr(depth);
  return depth;
}

bool TabbedTextReader::CanRead(const std::string& text) const {
  std::size_t count = 0;
  std::size_t indented = 0;
  std::size_t base = 0;
  std::size_t previous = 0;
  for (const std::string_view line : Lines(text)) {
    if (count == kLinesLookedAt) break;
    std::string_view rest;
    const std::size_t depth = ParseLine(line, rest);
    if (count == 0) {
      base = depth;
    } else if (depth > previous + 1 || depth < base) {
      return false;
    }
    if (depth >= 1) ++indented;
    previous = depth;
    ++count;
  }
  // Whole-number division sets the bar: 7 lines give 2, so at least 3 must be indented.
  return count > kFewestLines && count / 3 < indented;
}

void TabbedTextReader::Parse(const std::string& text) {
  if (target_ == nullptr || target_->GetHypertext() == nullptr) return;
  Hypertext* model = target_->GetHypertext();
  StChanges batch(target_);
  const std::string utf8 = ImportText::AsUTF8(text);
  Node* parent = target_;
  Node* previous = nullptr;
  Node* after = nullptr;
  std::size_t previousDepth = 0;
  double y = 0;
  for (const std::string_view line : Lines(utf8)) {
    std::string_view rest;
    const std::size_t depth = ParseLine(line, rest);
    // One level deeper makes the previous note the parent, with no elder sibling yet.
    if (previous != nullptr && depth == previousDepth + 1) {
      parent = previous;
      after = nullptr;
    } else if (previous != nullptr && depth < previousDepth) {
      // Climbs one parent per level given up. After depths 0, 1, 2 a line at depth 0 climbs twice
      // and arrives at the target. The test against the target stops the climb when the first line
      // was itself indented.
      for (std::size_t up = depth; up < previousDepth && parent != target_; ++up) {
        parent = parent->Father();
      }
      after = parent->YoungestSon();
    } else {
      // Reached at the same depth, after a jump of more than one level, and for the first line,
      // where previous is still null.
      after = previous;
    }
    const std::string name(rest);
    Node* note = model->MakeNode(name, parent, after, 0, y);
    note->SetText(name);
    y += note->GetHeight();
    previous = note;
    previousDepth = depth;
  }
  Cleanup(target_);
}

// Each note is laid out once: laying it out again for each level above it,
// as the same grid each time, would cost time for nothing.
void TabbedTextReader::Cleanup(Node* note) {
  if (note == nullptr) return;
  std::vector<Node*> pending{note};
  while (!pending.empty()) {
    Node* each = pending.back();
    pending.pop_back();
    if (each->Son() == nullptr) continue;
    NodeCleanupAction::CleanUpNow(each, kSpacing);
    for (Node* child = each->Son(); child != nullptr; child = child->Brother()) {
      pending.push_back(child);
    }
  }
}
