/*
 * Keeps the looks as a map from start offset to an index in looks_, each entry lasting until the
 * next start or end_, with neighbours always different. Apply finds the base look, has Made build
 * or reuse the derived one, and has Set splice it into the map. Changed and All turn the map back
 * into pieces.
 */
#include "framework/text/TextRunLooks.h"

#include <QTextBlock>
#include <QTextDocument>
#include <iterator>

#include "framework/text/TextEngine.h"
#include "framework/text/TextFormats.h"

TextRunLooks::TextRunLooks(const QTextDocument& document, std::int32_t start, std::int32_t end) : end_(end) {
  // Maps Qt's format index to ours, so fragments sharing a format share one look.
  std::unordered_map<int, int> looks;
  const auto note = [&](std::int32_t at, int index, const QTextCharFormat& format) {
    const auto [found, added] = looks.emplace(index, int(looks_.size()));
    if (added) looks_.push_back(format);
    if (starts_.empty() || std::prev(starts_.end())->second != found->second) starts_.emplace(at, found->second);
  };
  for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.position() >= end) break;
      if (fragment.position() + fragment.length() <= start) continue;
      // A fragment that begins before the range is cut to start at `start`.
      note(std::max(fragment.position(), start), fragment.charFormatIndex(), fragment.charFormat());
    }
    // The paragraph break's look is the next paragraph's.
    const std::int32_t separator = block.position() + block.length() - 1;
    const QTextBlock next = block.next();
    if (separator >= start && separator < end && next.isValid()) {
      note(separator, next.charFormatIndex(), next.charFormat());
    }
  }
  firstMade_ = int(looks_.size());
}

TextRunLooks::TextRunLooks(const QTextCharFormat& look, std::int32_t end) : end_(end), looks_{look}, firstMade_(1) {
  if (end > 0) starts_.emplace(0, 0);
}

bool TextRunLooks::Apply(std::int32_t from, std::int32_t start, std::int32_t end, const TextAttributeRun& run) {
  // Made comes before Set, so a wrong attribute leaves the map unchanged.
  const int look = Made(LookAt(from), run);
  if (look < 0) return false;
  Set(start, end, look);
  return true;
}

int TextRunLooks::LookAt(std::int32_t offset) const {
  // Needs a start at or before `offset`. With starts 0, 5 and 9, offset 7 finds 9 and steps back
  // to 5.
  return std::prev(starts_.upper_bound(offset))->second;
}

int TextRunLooks::Made(int base, const TextAttributeRun& run) {
  // The key is built in one buffer, found without a copy.
  key_.assign(reinterpret_cast<const char*>(&base), sizeof base);
  run.AppendKey(key_, false);
  if (const auto found = made_.find(key_); found != made_.end()) return found->second;
  // Stored as -1 first, so a run that fails is remembered as wrong and not tried again on the same
  // base.
  int& made = made_.emplace(key_, -1).first->second;
  QTextCharFormat format = TextFormats::WithoutObject(looks_[std::size_t(base)]);
  for (int i = 0; i < run.count; ++i) {
    if (TextFormats::IsParagraphTag(run.tags[i])) continue;
    if (!TextFormats::ApplyChar(format, run.tags[i], run.values[i], run.sizes[i])) return -1;
  }
  looks_.push_back(format);
  made = int(looks_.size()) - 1;
  return made;
}

void TextRunLooks::Set(std::int32_t start, std::int32_t end, int look) {
  if (!starts_.empty() && start >= std::prev(starts_.end())->first) return Append(start, end, look);
  // Read before the erase, which may remove the start that covers `end`. With A from 0, B from 5
  // and end_ 10, setting C on [2, 7) saves B, drops 5, and leaves A at 0, C at 2, B at 7.
  const int after = end < end_ ? LookAt(end) : -1;
  starts_.erase(starts_.lower_bound(start), starts_.upper_bound(end));
  const auto before = starts_.lower_bound(start);
  // No start is added when the piece before already has this look, which keeps neighbours
  // different.
  if (before == starts_.begin() || std::prev(before)->second != look) starts_.emplace(start, look);
  if (after >= 0 && after != look) starts_.emplace(end, after);
}

void TextRunLooks::Append(std::int32_t start, std::int32_t end, int look) {
  // Within the last look: nothing starts after `start`, and `end` has the last look.
  const int after = end < end_ ? std::prev(starts_.end())->second : -1;
  // A start at the same offset is replaced, and the piece before it may then already have the new
  // look, so the next line checks again.
  if (std::prev(starts_.end())->first == start) starts_.erase(std::prev(starts_.end()));
  if (starts_.empty() || std::prev(starts_.end())->second != look) starts_.emplace_hint(starts_.end(), start, look);
  if (after >= 0 && after != look) starts_.emplace_hint(starts_.end(), end, after);
}

std::vector<TextRunLooks::Piece> TextRunLooks::Changed() const { return From(firstMade_); }

std::vector<TextRunLooks::Piece> TextRunLooks::All() const { return From(0); }

// The pieces point into looks_, so they hold only until a later Apply adds a look or this object
// goes.
std::vector<TextRunLooks::Piece> TextRunLooks::From(int firstLook) const {
  std::vector<Piece> pieces;
  for (auto it = starts_.begin(); it != starts_.end(); ++it) {
    if (it->second < firstLook) continue;
    const auto next = std::next(it);
    pieces.push_back({it->first, next == starts_.end() ? end_ : next->first, &looks_[std::size_t(it->second)]});
  }
  return pieces;
}
