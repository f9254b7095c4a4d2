/*
 * Turns text into word counts, combines the counts of profiles and scores notes by them. Text
 * passes through Filter, which calls SkipMarkup at export codes, and Extend counts the words that
 * come out; Get sends a queried word through the same Filter so that it meets the stored spelling.
 * MostSimilarTo leaves the work to LynxRanking, which calls back into Similarity, the two factors
 * and IsExportable for its candidates. Similarity also reads the document's profile, whose counts
 * are right only while each Merge is matched by an Unmerge of the same words.
 */
#include "model/profiles/Lynx.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "foundation/core/Failure.h"
#include "foundation/text/CharClass.h"
#include "model/document/Hypertext.h"
#include "model/profiles/LynxRanking.h"
#include "model/notes/Node.h"
#include "model/profiles/WordList.h"

namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Digits and punctuation of the ASCII range.
bool IsAsciiMark(char c) {
  // Bytes outside ASCII fail this test whether char is signed (they are negative) or unsigned
  // (they are above 0x7f).
  return c > ' ' && c < 0x7f && !IsAsciiLetter(c);
}

std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // Both ends are inclusive, hence the 1: "  ab " has first 2 and last 3, which gives length 2.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The length a note is weighed by: its text and name and a constant, so that
// short notes do not dominate.
double WeighedLength(const Node* note) {
  const std::uint64_t length = std::uint64_t{note->TextSize()} + note->Name().size() + 50;
  return double(length);
}

// The top of the note's prototype chain; a chain that returns to a prototype
// already met ends there.
const Node* TopPrototype(const Node* prototype) {
  // The prototype must not be null; PrototypeFactor settles the null cases before it calls here.
  std::set<const Node*> seen;
  while (seen.insert(prototype).second) {
    const Node* above = prototype->GetPrototype();
    if (above == nullptr) break;
    prototype = above;
  }
  return prototype;
}

}  // namespace

void Lynx::Scan(const std::string& text) {
  clear();
  Extend(text);
}

void Lynx::Extend(const std::string& text) {
  const std::string filtered = Filter(text);
  for (std::string_view word : CharClass::WordsOf(filtered)) {
    // The size is in bytes: "a" is passed over, while a single accented letter of two UTF-8 bytes
    // is counted.
    if (word.size() < minimumLength_) continue;
    auto found = counts_.find(word);
    if (found == counts_.end()) found = counts_.emplace(std::string(word), 0).first;
    AddTo(found->second, 1);
  }
}

std::int32_t Lynx::Get(const std::string& word) const {
  // Normalised as a word inside a text, so that an apostrophe opening it stays.
  return CountOf(TrimBlanks(Filter(" " + word)));
}

std::int32_t Lynx::CountOf(const std::string& word) const {
  auto found = counts_.find(word);
  return found != counts_.end() ? found->second : 0;
}

double Lynx::Similarity(const Lynx* other, Hypertext* document) const {
  ThrowIfNil(document, "no document to weigh words by");
  // Both document checks come before the null test, so a missing document or profile is refused
  // even when there is no candidate to score.
  const Lynx* profile = ThrowIfNil(document->GetLynx(), "the document keeps no word profile");
  if (other == nullptr) return 0;
  const double notes = double(document->CellCount());
  // Above 11 notes, 3 is added to each word's holders, which tempers the weight of very rare
  // words. With 100 notes and a word held by 7, the log is of 100 / 10, about 2.3; a candidate of
  // 50 distinct words then gains 2.3 / 50, about 0.046.
  const double damping = notes > 11 ? 3 : 0;
  double sum = 0;
  for (const auto& [word, count] : counts_) {
    // Stored words are already normalised, so the exact lookup does and Filter need not run for
    // each word.
    const std::int32_t found = other->CountOf(word);
    if (found == 0) continue;
    // A count above 1 weighs as 1, so repeating a word does not raise the score. The divisor is
    // not 0, since the candidate holds at least this word.
    const double share = double(std::min(found, 1)) / double(other->size());
    const double holders = double(std::max(1, profile->CountOf(word)));
    sum += share * std::log(notes / (holders + damping));
  }
  return sum;
}

void Lynx::Merge(const Lynx* other) {
  if (other == nullptr) return;
  // Adds 1 whatever the other count is, where Add brings in the count itself: a word counted 3
  // times there raises this count by 1 here and by 3 in Add.
  for (const auto& [word, count] : other->counts_) AddTo(counts_[word], 1);
}

void Lynx::Unmerge(const Lynx* other) {
  if (other == nullptr) return;
  // The other profile must still hold the words it had when merged; if it was scanned again in
  // between, old words keep their count and new ones lose one they never gave.
  for (const auto& [word, count] : other->counts_) {
    auto found = counts_.find(word);
    if (found == counts_.end()) continue;
    if (--found->second <= 0) counts_.erase(found);
  }
}

void Lynx::Add(const Lynx* other) {
  if (other == nullptr) return;
  for (const auto& [word, count] : other->counts_) AddTo(counts_[word], count);
}

void Lynx::Subtract(const Lynx* other) {
  if (other == nullptr) return;
  // Widened before the sign is turned, because the least 32-bit value has no positive counterpart
  // in 32 bits.
  for (const auto& [word, count] : other->counts_) AddTo(counts_[word], -std::int64_t{count});
}

NodeVector Lynx::MostSimilarTo(const Node* note, int n, bool exportableOnly) const {
  LynxRanking ranking(*this, note, n, exportableOnly);
  // With this budget a single step goes through the whole document.
  while (!ranking.Step(std::numeric_limits<std::size_t>::max())) {
  }
  return ranking.Result();
}

std::vector<WordRecord> Lynx::CommonWords(int n) const {
  std::vector<WordRecord> records;
  for (const auto& [word, count] : counts_) records.emplace_back(word, count);
  return MostCommon(std::move(records), n);
}

std::vector<WordRecord> Lynx::CommonWords(int n, const WordList& stopList) const {
  std::vector<WordRecord> records;
  for (const auto& [word, count] : counts_) {
    if (!stopList.Has(word)) records.emplace_back(word, count);
  }
  return MostCommon(std::move(records), n);
}

std::vector<WordRecord> Lynx::MostCommon(std::vector<WordRecord> records, int n) const {
  // A negative n becomes 0 and gives an empty list.
  const auto kept = std::min(records.size(), std::size_t(std::max(n, 0)));
  std::partial_sort(records.begin(), records.begin() + std::ptrdiff_t(kept), records.end(),
                    std::greater<WordRecord>());
  // The size only shrinks here, so the filler record never reaches the result.
  records.resize(kept, WordRecord({}, 0));
  // The choice by count is made by now; this sort only changes the order in which the chosen words
  // are returned.
  std::sort(records.begin(), records.end(), WordRecord::byName);
  return records;
}

std::string Lynx::Filter(const std::string& text) const {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const bool first = at == 0;
    const char c = text[at++];
    // Tested before the punctuation branch, which would otherwise blank the "^" alone and let the
    // code's name be counted as a word.
    if (c == '^') {
      at = SkipMarkup(text, at);
      out += ' ';
    } else if (IsAsciiLetter(c)) {
      // Sets the bit that tells lower case from upper: 'A' (0x41) becomes 'a' (0x61), and lower
      // case letters stay as they are.
      out += char(c | 0x20);
    } else if (c == '\'') {
      // Only an apostrophe at the very start of the text is blanked; Get puts a blank before its
      // word to avoid this.
      out += first ? ' ' : '\'';
    } else if (CharClass::IsAsciiWhiteSpace(c) || IsAsciiMark(c)) {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

std::size_t Lynx::SkipMarkup(const std::string& text, std::size_t at) const {
  bool inArguments = false;
  while (at < text.size()) {
    const char c = text[at++];
    if (c == '^') return at;
    if (c == '(') {
      // From here white space no longer ends the code, so names with blanks are skipped whole: in
      // "^value(My Name) x" the text goes on at index 15, after the ")". Without arguments,
      // "^title^" ends at its second "^" and "^title " at the blank.
      inArguments = true;
    } else if (inArguments ? (c == ')' || c == ',') : CharClass::IsAsciiWhiteSpace(c)) {
      return at;
    }
  }
  return at;
}

double Lynx::TextLengthFactor(const Node* a, const Node* b) const {
  const double la = WeighedLength(ThrowIfNil(a, "no note to weigh"));
  const double lb = WeighedLength(ThrowIfNil(b, "no note to weigh"));
  // Each length is at least 50, so the divisor is never 0. Lengths 100 and 100 give 10000 / (200 *
  // 141.4), about 0.354; 100 and 300 give 30000 / (400 * 316.2), about 0.237.
  return la * lb / ((la + lb) * std::sqrt(la * la + lb * lb));
}

double Lynx::PrototypeFactor(const Node* a, const Node* b) const {
  const Node* pa = a != nullptr ? a->GetPrototype() : nullptr;
  const Node* pb = b != nullptr ? b->GetPrototype() : nullptr;
  if (pa == nullptr && pb == nullptr) return 1.0;
  if (pa == nullptr || pb == nullptr) return 0.75;
  if (pa == pb) return 2.0;
  // A prototype and one derived from it share a top, so their notes get 1.25.
  return TopPrototype(pa) == TopPrototype(pb) ? 1.25 : 0.75;
}

bool Lynx::IsExportable(const Node* note) const {
  if (note == nullptr || !note->IsExportable()) return false;
  for (const Node* parent = note->Father(); parent != nullptr; parent = parent->Father()) {
    // Returns before CanExportChildren is asked of the topmost note, so the root's own setting
    // does not count.
    if (parent->Father() == nullptr || parent->IsRoot()) return true;
    if (!parent->CanExportChildren()) return false;
  }
  return true;
}

void Lynx::AddTo(std::int32_t& count, std::int64_t amount) {
  // Summed in 64 bits and then clamped, so a count at the 32-bit maximum stays there instead of
  // overflowing.
  const std::int64_t sum = std::int64_t{count} + amount;
  count = std::int32_t(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max()));
}
