#include "map/Matcher.h"

#include "model/document/ShownNames.h"
#include "model/notes/Node.h"

namespace {

// A skip to position q costs nothing at the start, else 100 plus the position.
long SkipPenalty(std::string::size_type q) {
  return q == 0 ? 0 : long(q) + 100;
}

}  // namespace

std::string Matcher::Key(const std::string& name) {
  std::string key = name;
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return key;
}

void Matcher::Add(Node* note) {
  const std::string key = Key(ShownNames::Of(*note));
  Add(key);
  notes_[key] = note;
}

void Matcher::Add(const std::string& text) {
  candidates_.push_back(text);
  notes_[text] = nullptr;
}

void Matcher::Clear() {
  candidates_.clear();
  notes_.clear();
}

std::string Matcher::Find(const std::string& typed) const {
  std::string best;
  long bestScore = kNoMatch;
  for (const std::string& candidate : candidates_) {
    if (candidate.size() < typed.size()) continue;
    const long score = Score(candidate, typed);
    if (score == 0) return candidate;
    if (score < bestScore) {
      best = candidate;
      bestScore = score;
    }
  }
  return best;
}

// An empty answer from Find means no match, even when a note with an empty
// name was offered under the empty key.
Node* Matcher::Choice(const std::string& typed) const {
  if (typed.empty()) return nullptr;
  const std::string found = Find(typed);
  if (found.empty()) return nullptr;
  const auto it = notes_.find(found);
  return it != notes_.end() ? it->second : nullptr;
}

long Matcher::Score(const std::string& candidate, const std::string& typed) const {
  if (typed.empty()) return long(candidate.size());
  if (candidate.empty()) return kNoMatch;
  const std::string::size_type p = candidate.find(typed);
  if (p != std::string::npos) {
    return long(candidate.size() - typed.size()) + (p == 0 ? 0 : 100);
  }
  const std::string::size_type q = candidate.find(typed[0]);
  if (q == std::string::npos) return kNoMatch;
  return Score(candidate.substr(q + 1), typed.substr(1)) + SkipPenalty(q);
}
