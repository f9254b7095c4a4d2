/*
 * Writes benchmark documents as XML text, straight to a stream and without building a model. The
 * preset functions choose which notes hold a costly value. RuleDocumentFile picks the path and
 * passes that choice to WriteRuleDocument, which escapes the value and writes the notes one by
 * one.
 */
#include "RuleDocument.h"

#include <fstream>

#include "foundation/files/WellKnownFolders.h"

namespace {

// Builds a separate string, so the ampersand of an entity just added is not escaped again.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace

namespace rule_document {

HeldValue HeavyRules() { return {"Rule", kSquareCollectRule, kLargeDocument / 50}; }

// Without the cap of 30, a step of 997 would pick 101 of 100,000 notes; with it the last holder is
// note 28,913.
HeldValue HeavyTitles() { return {"DisplayExpression", kSquareCollectExpression, 997, 30}; }

HeldValue FindRules() { return {"Rule", kFindRule, kLargeDocument / 1000}; }

}  // namespace rule_document

void WriteRuleDocument(const std::filesystem::path& file, int notes, const HeldValue& held) {
  std::ofstream out(file, std::ios::binary);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
         "<item ID=\"1\" Creator=\"bench\" >\n<attribute name=\"Name\" >Desk</attribute>\n";
  const std::string value = Escaped(held.value);
  int holding = 0;
  // IDs start at 2 because the enclosing item has 1. Note 85 lands at Xpos 30, Ypos 6.
  for (int i = 0; i < notes; ++i) {
    // Placed, as a saved document's notes are: placing new ones is not opening.
    out << "<item ID=\"" << 2 + i << "\" Creator=\"bench\" >\n<attribute name=\"Name\" >Note " << i
        << "</attribute>\n<attribute name=\"Xpos\" >" << i % 40 * 6 << "</attribute>\n"
        << "<attribute name=\"Ypos\" >" << i / 40 * 3 << "</attribute>\n";
    // The step must not be zero when an attribute is named, as it divides here.
    if (!held.attribute.empty() && i % held.every == 0 && holding < held.count) {
      out << "<attribute name=\"" << held.attribute << "\" >" << value << "</attribute>\n";
      ++holding;
    }
    out << "</item>\n";
  }
  out << "</item>\n</lorrimond>\n";
}

std::filesystem::path RuleDocumentFile(const std::string& name, int notes, const HeldValue& held) {
  const std::filesystem::path folder = WellKnownFolders::PrivateTemporary() / "rule-opening-bench";
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / (name + "-" + std::to_string(notes) + ".lrd");
  // Rewritten at each call: the path depends on name and size alone, so another held value under
  // both replaces the earlier file.
  WriteRuleDocument(file, notes, held);
  return file;
}
