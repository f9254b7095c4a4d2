// The document's agent scheduler. In idle time it visits the notes of the
// document in outline order, a slice of a few ticks at a time (an AgentSlice,
// which the agents it visits share), and calls Do on each: agents rescan (an
// agent may need several visits to finish its scan, and the scheduler stays on
// it until it has), smart adornments run their query, other notes do nothing.
// The next slice resumes where the last one stopped. UpdateAll brings every
// note up to date at once.
//
// A whole pass from the root in which no note changed, nor the document, no
// query or action read outside the documents and no agent skipped a scan it
// owes since an edit (its priority), leaves nothing for the next one to find:
// the scheduler rests until a document changes again (QuietPasses). Queries
// that read the time, draw at random, run a command or read a template file
// keep every pass, since their answers move without an edit; a pass they keep
// that finds nothing of its own is not one of gathering (IsFinding).
//
// NullAgentManager does nothing in idle time: the document's scheduler until the
// real one is installed. StDisableAgents stops every scheduler for its scope.
#pragma once

#include "foundation/changes/QuietPasses.h"
#include "model/notes/NodeVector.h"

class AgentDocument;
class Hypertext;
class Node;

class AgentManager {
 public:
  // While false, no scheduler runs.
  static inline bool sEnabled = true;

  AgentManager() = default;
  virtual ~AgentManager() = default;
  AgentManager(const AgentManager&) = delete;
  AgentManager& operator=(const AgentManager&) = delete;

  // Nothing while either flag is off; otherwise UpdateAll with all, one time
  // slice without.
  virtual void Update(AgentDocument* document, bool all);
  // Every note from the root in outline order (aliases and hidden notes too) is
  // brought up to date, inside one batch of change notices. The cursor stays.
  virtual void UpdateAll(AgentDocument* document);
  // Visits the note at the cursor once; moves on when it is done.
  virtual void UpdateOne(AgentDocument* document, NodeVector& changed);
  virtual bool IsEnabled() const;
  virtual void Enable(bool enable);
  // A note (with its subtree) is about to go: a cursor on it moves on first.
  virtual void Deleting(Node* note);
  // The next slice starts over at the root, with a whole pass before any rest.
  virtual void Reset();
  // Moves the cursor to the next note in outline order that is neither an alias
  // nor hidden; after the last note, or from none, to the root.
  virtual void Next(Hypertext* model);

  // Whether a quiet pass ended and no document has changed since: the slices
  // do nothing.
  virtual bool IsResting() const;
  // Whether the agents are gathering what they found: their slices edited the
  // document in this pass or the last, or the pass is the first or the first
  // after a rest. The document then gives them slice after slice.
  virtual bool IsFinding() const;

  // The note the next visit goes to; null before the first.
  Node* Cursor() const { return cursor_; }

 private:
  bool enabled_ = true;
  Node* cursor_ = nullptr;
  // A pass starts and ends at the root.
  QuietPasses passes_;
};

class NullAgentManager : public AgentManager {
 public:
  void Update(AgentDocument* document, bool all) override;
};

class StDisableAgents {
 public:
  StDisableAgents();
  virtual ~StDisableAgents();
  StDisableAgents(const StDisableAgents&) = delete;
  StDisableAgents& operator=(const StDisableAgents&) = delete;

 private:
  bool wasEnabled_;
};
