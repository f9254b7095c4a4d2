// Runs the rules of a document's notes (the action in each note's "Rule"
// attribute) again and again while the document is open: it walks the note
// tree in order a few notes at a time from idle time, and after each complete
// pass tells the views, at most every 15 s, to refresh what rules may have
// changed. Aliases, hidden notes and the root never run their rules.
//
// Each rule's evaluation is bounded by its work alone, so its answer is the
// same on any machine; a walk is bounded by its time too, between two rules, as
// an agents' update is, so that many costly rules share one budget and the
// program keeps answering: the walk stops there and resumes at the next note.
//
// Rules rest as agents do: after a whole pass in which nothing changed and no
// rule read outside the documents (the clock, a random draw, a command), the
// walk waits until a document changes (QuietPasses).
#pragma once

#include <cstdint>

#include "foundation/changes/QuietPasses.h"

class Action;
class Attribute;
class HypertextDoc;
class Node;

class RuleManager {
 public:
  // Views are told of an ended pass at most this often.
  static constexpr std::uint32_t kNoticeTicks = 900;
  // How long the pass of opening, and one idle call's steps, may run (ticks).
  static constexpr std::uint32_t kOpeningTicks = 60;
  static constexpr std::uint32_t kSliceTicks = 5;

  explicit RuleManager(HypertextDoc* document);
  virtual ~RuleManager() = default;
  RuleManager(const RuleManager&) = delete;
  RuleManager& operator=(const RuleManager&) = delete;

  // Every valid rule once, from the top, until kOpeningTicks have passed: the
  // rest of the pass runs from idle time. No end-of-pass notice.
  virtual void RunAll();
  // One step of the walk: the next rule note runs.
  virtual void Run();
  // Up to n steps, stopping where the pass ends or once kSliceTicks have
  // passed; their change notices wait for the model's next delivery. Nothing
  // while resting.
  virtual void Run(int n);
  // Whether a quiet pass ended and no document has changed since.
  bool IsResting() const { return passes_.IsResting(); }
  // The note leaves the document: a walk standing on it starts over.
  virtual void Remove(Node* note);
  // Forgets the rule attribute, which is looked up again when needed.
  virtual void Cleanup();
  virtual void RunFor(Node* note);
  // The note's compiled rule; null when it has none.
  virtual Action* GetRule(const Node* note);
  // The next note with a valid rule; null at the end of a pass, and at once
  // while no note has ever held a rule (nor inherits one by default).
  virtual Node* Next();
  // The views hear that a pass ended, unless they heard it less than
  // kNoticeTicks ago.
  virtual void FinishScan();

  Node* Current() const { return current_; }

 private:
  // False only when no walk could find a rule: the walk is skipped.
  bool MayHaveRules();

  std::uint32_t lastPassEnd_ = 0;
  QuietPasses passes_;
  HypertextDoc* document_;
  Node* current_ = nullptr;
  Attribute* rule_ = nullptr;
};
