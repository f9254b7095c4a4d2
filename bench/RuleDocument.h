// Documents of many placed notes at the top level, some of which hold a rule
// or a display expression whose work grows with the document, written as the
// program's files: the rule benchmarks open them, and settle_document writes
// the same files for timing the program on them.
#pragma once

#include <filesystem>
#include <limits>
#include <string>

// A value that some of the notes hold: every `every`th note from the first,
// at most `count` of them. No attribute: none holds one.
struct HeldValue {
  std::string attribute;
  std::string value;
  int every = 1;
  int count = std::numeric_limits<int>::max();
};

namespace rule_document {

constexpr int kLargeDocument = 100'000;

// One pass over every note.
inline constexpr const char* kFindRule = "$Text=count(find($Name==\"Note 7\"))";
// Passes over every note for each note: finding, and collecting every name.
inline constexpr const char* kSquareRule = "$Text=count(collect(all,count(find($Name==\"Note 7\"))))";
inline constexpr const char* kSquareCollectRule = "$Text=count(collect(all,count(collect(all,$Name))))";
// The square work of collecting as a display expression.
inline constexpr const char* kSquareCollectExpression = "count(collect(all,count(collect(all,$Name))))";

// 50 rules of square collecting work over the large document.
HeldValue HeavyRules();
// 30 display expressions of that work over it.
HeldValue HeavyTitles();
// 1,000 rules that each find over it.
HeldValue FindRules();

}  // namespace rule_document

// Writes a document of that many notes named "Note 0" on, placed in rows of
// forty as a saved document's notes are, those the held value picks holding it.
void WriteRuleDocument(const std::filesystem::path& file, int notes, const HeldValue& held);
// That document written under the name in the benchmarks' private folder.
std::filesystem::path RuleDocumentFile(const std::string& name, int notes, const HeldValue& held);
