/*
 * Builds a cloud by asking CommonWords for the words, mapping each count to a size class and
 * writing the words with markup only where the class changes. The section and document clouds
 * replace the source of the words and leave the scaling and writing to MarkupCloud; WordsOf is the
 * step they share, filling the stop list before it asks a profile. The const methods keep their
 * working state in mutable members, so one object cannot serve two exports at the same time.
 */
#include "export/codes/MarkupCloud.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "export/codes/LeadingDecimal.h"
#include "export/codes/MarkupSimilar.h"
#include "export/templates/CodeTable.h"
#include "foundation/changes/OutsideReadings.h"
#include "foundation/files/SFile.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/profiles/Lynx.h"

namespace {
constexpr int kDefaultWords = 100;

// A missing argument and one that does not begin with a number both give 100; "20 words" gives 20.
int WordCount(const ArgList& arguments, int index) {
  if (static_cast<int>(arguments.size()) <= index) return kDefaultWords;
  return LeadingDecimal(arguments.at(index)).value_or(kDefaultWords);
}
}  // namespace

std::string MarkupCloud::ExportValue(const Node* note, const ExportTemplate* context) const {
  const Node* markup = GetNode(note, context, false);
  // This must come before CommonWords, which reads the profiles.
  if (markup == nullptr) return {};
  // An export cannot wait for profiles still being built.
  if (Hypertext* document = markup->GetHypertext()) document->CompleteProfiles();
  const std::vector<WordRecord> words = CommonWords(note, context, GetMaxWords());
  double least = 0;
  double scale = 0;
  if (!words.empty()) {
    const auto [fewest, most] = std::minmax_element(
        words.begin(), words.end(),
        [](const WordRecord& a, const WordRecord& b) { return a.count < b.count; });
    least = std::sqrt(std::max(fewest->count, 0));
    // Square roots keep a few very frequent words from pushing the rest into the lowest class.
    // With counts from 1 to 100, least is 1 and scale is 4 / 9.1, about 0.44: a count of 25 gives
    // 1.76, so class 2, and 100 gives 3.96, so class 4. The 0.1 prevents a division by zero when
    // all counts are equal; every word is then in class 0.
    scale = (kClasses - 1) / (std::sqrt(std::max(most->count, 0)) + 0.1 - least);
  }
  // Clears what an earlier export left behind. No class is -1, so the first word always opens its
  // markup, with nothing to close before it.
  pendingEnd_.clear();
  previousClass_ = -1;
  std::ostringstream out;
  for (const WordRecord& word : words) {
    const long rounded = std::lround((std::sqrt(std::max(word.count, 0)) - least) * scale);
    const int sizeClass = static_cast<int>(std::clamp(rounded, 0L, long{kClasses - 1}));
    // Classes run from 0 to 4, the attribute names from 1 to 5.
    const std::string attribute = "HTMLCloud" + std::to_string(sizeClass + 1);
    ExportWord(out, word.word, markup->GetString(attribute + "Start"),
               markup->GetString(attribute + "End"), sizeClass);
    previousClass_ = sizeClass;
  }
  // Closes the last class, which no later word will do. Without words the result is a single
  // blank.
  out << pendingEnd_ << ' ';
  return out.str();
}

void MarkupCloud::ExportWord(std::ostream& out, const std::string& word, const std::string& start,
                             const std::string& end, int sizeClass) const {
  if (sizeClass != previousClass_) {
    // Neighbours of one class share one pair of markup: classes 2, 2, 0 write start 2, two words,
    // end 2, start 0 and the third word. The end text is held back until the class changes.
    out << pendingEnd_ << ' ' << start << ' ';
    pendingEnd_ = end;
  }
  out << word << ' ';
}

int MarkupCloud::GetMaxWords() const {
  return WordCount(argumentList_, 1);
}

std::vector<WordRecord> MarkupCloud::CommonWords(const Node* note, const ExportTemplate* context,
                                                 int maxWords) const {
  const Node* target = GetNode(note, context, false);
  return target != nullptr ? WordsOf(target->GetLynx(), target, maxWords)
                           : std::vector<WordRecord>();
}

// The note must not be null, as its document is asked for at once; the profile may be, and then
// gives no words.
std::vector<WordRecord> MarkupCloud::WordsOf(const Lynx* profile, const Node* note,
                                             int maxWords) const {
  InitializeStopList(note->GetHypertext());
  if (profile == nullptr) return {};
  return profile->CommonWords(maxWords, stopList_);
}

void MarkupCloud::InitializeStopList(Hypertext* document) const {
  const SFile file = SFile::ConfigFile("stoplist.txt");
  OutsideReadings::Add();
  // Without the configuration's file the document's own stop words are not read either.
  if (!file.Exists()) return;
  stopList_.FromFile(file);
  if (document != nullptr) stopList_.For(document);
}

std::vector<WordRecord> MarkupCloudSection::CommonWords(const Node* note,
                                                        const ExportTemplate* context,
                                                        int maxWords) const {
  const Node* top = GetNode(note, context, false);
  if (top == nullptr) return {};
  Lynx section;
  // Relies on Next reaching all notes below top before any other, as the walk ends at the first
  // note outside. The top note itself has to pass the IsDescendedFrom test for the loop to start.
  for (const Node* at = top; at != nullptr && at->IsDescendedFrom(top); at = at->Next()) {
    section.Add(at->GetLynx());
  }
  // The merged profile is local to this call, so the words are drawn from it before it goes.
  return WordsOf(&section, top, maxWords);
}

int MarkupCloudDocument::GetMaxWords() const {
  // The count is the first argument here, where the other clouds read it from the second.
  return WordCount(argumentList_, 0);
}

std::vector<WordRecord> MarkupCloudDocument::CommonWords(const Node* note,
                                                         const ExportTemplate* context,
                                                         int maxWords) const {
  if (note == nullptr) return {};
  // The note only leads to the document, whose profile covers all the words and whose stop list
  // applies.
  const Hypertext* document = note->GetHypertext();
  return WordsOf(document != nullptr ? document->GetLynx() : nullptr, note, maxWords);
}

void RegisterCloudCodes(CodeTable& table) {
  table.Register<MarkupCloud>("notecloud");
  table.Register<MarkupCloud>("cloud");
  table.Register<MarkupCloudSection>("sectioncloud");
  table.Register<MarkupCloudDocument>("documentcloud");
  table.Register<MarkupSimilar>("similarto");
}
