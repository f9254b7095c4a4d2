/*
 * Collects candidates once, scores them in slices and sorts the best at the end. The constructor
 * lists the notes, each Step resumes at next_, and the step that reaches the end of the list calls
 * Conclude, which fills result_ and sets done_. The stored note pointers may outlive their notes,
 * so each is looked up in the document before it is used.
 */
#include "model/profiles/LynxRanking.h"

#include <algorithm>
#include <cmath>

#include "model/document/Hypertext.h"
#include "model/profiles/Lynx.h"
#include "model/notes/Node.h"

namespace {

// Descending score; a score that is not a number ranks after every other, so
// that the order stays strict.
bool Better(const LynxRecord& a, const LynxRecord& b) {
  if (std::isnan(a.score)) return false;
  if (std::isnan(b.score)) return true;
  return a > b;
}

}  // namespace

LynxRanking::LynxRanking(const Lynx& query, const Node* note, int count, bool exportableOnly)
    : query_(query),
      note_(note),
      count_(std::size_t(std::max(count, 0))),
      exportableOnly_(exportableOnly) {
  document_ = note != nullptr ? note->GetHypertext() : nullptr;
  // Every profile counts: those still being built are finished first.
  if (document_ != nullptr) document_->CompleteProfiles();
  Node* root = document_ != nullptr ? document_->Root() : nullptr;
  if (root == nullptr) {
    // Finished at once, so Step returns before StillHeld would use a null document_.
    done_ = true;
    return;
  }
  for (Node* candidate = root; candidate != nullptr; candidate = candidate->Next()) {
    if (candidate != note && candidate != root) candidates_.push_back(candidate);
  }
}

bool LynxRanking::Step(std::size_t budget) {
  if (done_) return true;
  if (!StillHeld(note_)) {
    // With both lists empty the loop below does nothing and Conclude yields an empty result.
    scored_.clear();
    candidates_.clear();
  }
  // Candidates passed over use up budget too. With 250 candidates and a budget of 100, the third
  // step takes the last 50 and concludes.
  for (; next_ < candidates_.size() && budget > 0; ++next_, --budget) {
    Node* candidate = candidates_[next_];
    // The lookup must come first: IsCandidate reads the note, which may have been deleted since
    // the list was made.
    if (StillHeld(candidate) && IsCandidate(candidate)) Score(candidate);
  }
  if (next_ >= candidates_.size()) Conclude();
  return done_;
}

bool LynxRanking::StillHeld(const Node* note) const {
  return document_->HasNode(note);
}

bool LynxRanking::IsCandidate(const Node* candidate) const {
  if (candidate->IsRoot() || candidate->IsAlias() || candidate->GetLynx() == nullptr) return false;
  return !exportableOnly_ || query_.IsExportable(candidate);
}

void LynxRanking::Score(Node* candidate) {
  const double score = query_.Similarity(candidate->GetLynx(), document_) *
                       query_.TextLengthFactor(note_, candidate) *
                       query_.PrototypeFactor(note_, candidate);
  // Written as a negation so that a score that is not a number is kept; Better then ranks it last.
  if (!(score < Lynx::kLeastScore)) scored_.emplace_back(candidate, score);
}

void LynxRanking::Conclude() {
  const std::size_t kept = std::min(count_, scored_.size());
  std::partial_sort(scored_.begin(), scored_.begin() + std::ptrdiff_t(kept), scored_.end(), Better);
  for (std::size_t i = 0; i < kept; ++i) result_.Add(scored_[i].note);
  scored_.clear();
  done_ = true;
}
