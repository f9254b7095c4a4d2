/*
 * Keeps a table from stored font numbers to names and local numbers, filled from a document's
 * style runs or from the text form. Both routes end in the Add with three arguments, where the
 * first entry for a number wins, and Translate then only looks numbers up.
 */
#include "prefs/preferences/Fontmap.h"

#include <climits>
#include <sstream>

#include "foundation/core/Platform.h"
#include "foundation/drawing/SFont.h"
#include "foundation/drawing/SFontImpl.h"
#include "foundation/text/CharClass.h"
#include "model/content/Content.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "prefs/preferences/PreferenceText.h"

bool Fontmap::Has(int number) const {
  return entries_.count(number) != 0;
}

void Fontmap::ForFile(const Hypertext* document) {
  Clear();
  if (document == nullptr || document->Root() == nullptr) return;
  const auto fonts = Platform::SFontHelper();
  for (const Node* note = document->Root(); note != nullptr; note = note->Next()) {
    const Content& content = note->GetContent();
    if (!content.HasStyle()) continue;
    for (int i = 0; i < content.GetStyleCount(); ++i) {
      const int number = content.GetStyleFont(i);
      // The check spares asking the platform for the name again at each run in a font already
      // listed.
      if (!Has(number)) Add(number, fonts->FontName(number), number);
    }
  }
}

int Fontmap::Translate(int number) const {
  auto found = entries_.find(number);
  return found == entries_.end() ? kApplicationFont : found->second.localNumber;
}

void Fontmap::Add(int number, const std::string& name) {
  Add(number, name, SFont(name).FontNumber());
}

void Fontmap::Add(int number, const std::string& name, int localNumber) {
  // try_emplace leaves an existing entry untouched, which the rule that the first name stays
  // depends on.
  entries_.try_emplace(number, Entry{name, localNumber});
}

void Fontmap::Write(std::ostream& out) const {
  out << Count() << '\n';
  for (const auto& [number, entry] : entries_) out << ' ' << number << ' ' << entry.name << '\n';
}

std::string Fontmap::ToString() const {
  std::ostringstream out;
  Write(out);
  return out.str();
}

void Fontmap::Read(std::istream& in) {
  long long count = 0;
  // The count only bounds the loop, and nothing is reserved from it; a count larger than the
  // entries that follow ends at the first number that does not read.
  if (!PreferenceText::ReadNumber(in, 0, INT_MAX, count)) return;
  for (long long i = 0; i < count; ++i) {
    long long number = 0;
    if (!PreferenceText::ReadNumber(in, INT_MIN, INT_MAX, number)) return;
    while (CharClass::IsSpaceOrTab(in.peek())) in.get();
    // The blanks before the name are already skipped, and the rest of the line is the name, so
    // names may hold blanks: " 20 New York" gives number 20 and "New York".
    Add(int(number), PreferenceText::ReadLine(in, kNameLimit));
  }
}
