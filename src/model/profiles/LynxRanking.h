// Ranks the notes of a note's document by their similarity to it, a few notes
// per step, so that a large document can be ranked from idle time. The notes to
// score are taken in tree order when the ranking begins; a note that leaves the
// document before its turn (deleted or moved away) is passed over, and once the
// note ranked against leaves, the ranking ends without a result. Only the best
// notes are put in order (a partial sort).
#pragma once

#include <cstddef>
#include <vector>

#include "model/profiles/LynxRecord.h"
#include "model/notes/NodeVector.h"

class Hypertext;
class Lynx;
class Node;

class LynxRanking {
 public:
  // Ranks against `query`, the note's profile, which must outlive the ranking;
  // `count` is the number of notes wanted. A null note gives an empty ranking.
  LynxRanking(const Lynx& query, const Node* note, int count, bool exportableOnly);

  // Scores up to `budget` more candidates; true once the ranking is complete.
  bool Step(std::size_t budget);
  bool Done() const { return done_; }
  // The best notes, best first (among equal scores in no set order); empty until Done.
  NodeVector Result() const { return result_; }

 private:
  bool StillHeld(const Node* note) const;
  bool IsCandidate(const Node* candidate) const;
  void Score(Node* candidate);
  void Conclude();

  const Lynx& query_;
  const Node* note_;
  Hypertext* document_ = nullptr;
  std::size_t count_;
  bool exportableOnly_;
  std::vector<Node*> candidates_;
  std::size_t next_ = 0;
  std::vector<LynxRecord> scored_;
  NodeVector result_;
  bool done_ = false;
};
