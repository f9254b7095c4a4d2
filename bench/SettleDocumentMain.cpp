// Writes the documents the program is timed on (tools/settle-timing.sh):
//   settle_document NOTES FILE [cloud]   the settling benchmarks' document of
//                                        that many notes, a word cloud saved open
//   settle_document heavy-rules FILE     50 rules of square collecting work
//                                        over 100,000 notes
//   settle_document heavy-titles FILE    30 display expressions of that work
//   settle_document find-rules FILE      1,000 rules finding over 100,000 notes
//   settle_document priced-finds FILE    1,000 rules finding by Status and Price
//                                        over 100,000 notes in 100 containers
//   settle_document rtf-fonts FILE       one note of RTF of that shape (rtf-mixed,
//                                        rtf-indents, rtf-plain: RTFNoteDocument.h),
//                                        its text window saved open
//   settle_document keys-glued FILE N    a small note led by a stretch of N
//                                        characters no line may break, its text
//                                        window saved open
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "NoteWindowDocument.h"
#include "NoteWords.h"
#include "PricedNotesDocument.h"
#include "RTFNoteDocument.h"
#include "RuleDocument.h"
#include "SettleDocument.h"
#include "model/notes/Node.h"

int main(int argc, char* argv[]) {
  const std::string kind = argc > 1 ? argv[1] : "";
  const std::map<std::string, HeldValue> rules = {
      {"heavy-rules", rule_document::HeavyRules()},
      {"heavy-titles", rule_document::HeavyTitles()},
      {"find-rules", rule_document::FindRules()},
  };
  const auto ruled = rules.find(kind);
  const auto shaped = RTFNoteShapeNamed(kind);
  if (argc == 3 && shaped) {
    WriteRTFNoteDocument(argv[2], shaped->first, shaped->second);
  } else if (argc == 4 && kind == "keys-glued") {
    const std::string text = GluedToAStretch(std::size_t(std::atol(argv[3])));
    WriteNoteWindowDocument(argv[2], [&](Node& note) { note.SetText(text); });
  } else if (argc == 3 && kind == "priced-finds") {
    WritePricedNotesDocument(argv[2]);
  } else if (argc == 3 && ruled != rules.end()) {
    WriteRuleDocument(argv[2], rule_document::kLargeDocument, ruled->second);
  } else if ((argc == 3 || (argc == 4 && std::string(argv[3]) == "cloud")) && std::atoi(argv[1]) > 0) {
    WriteSettleDocument(argv[2], std::atoi(argv[1]), argc == 4);
  } else {
    std::cerr << "usage: settle_document NOTES FILE [cloud] | heavy-rules FILE | heavy-titles FILE | "
                 "find-rules FILE | priced-finds FILE | rtf-fonts|rtf-mixed|rtf-indents|rtf-plain FILE | "
                 "keys-glued FILE STRETCH\n";
    return 2;
  }
  return 0;
}
