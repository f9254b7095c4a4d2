// A note and its similarity score to the note being ranked against; records
// order by score.
#pragma once

class Node;

class LynxRecord {
 public:
  LynxRecord(Node* note, double score) : note(note), score(score) {}
  virtual ~LynxRecord() = default;
  LynxRecord(const LynxRecord&) = default;
  LynxRecord& operator=(const LynxRecord&) = default;

  virtual bool operator<(const LynxRecord& other) const { return score < other.score; }
  virtual bool operator>(const LynxRecord& other) const { return score > other.score; }

  Node* note;
  double score;
};
