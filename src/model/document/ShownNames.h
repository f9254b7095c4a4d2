// The titles the views of a document show while display expressions wait for
// idle time. Laying out a large document would otherwise evaluate every
// display expression before its window answers, and one expression may take a
// second. A note without a display expression shows its name at once; one with
// an expression shows the title worked out for it since the documents last
// changed (DocumentEdits), else the one worked out before (its name the first
// time) while it waits in line. The document object that works the waiting
// titles out from idle time, each as a whole evaluation, keeps them
// (DocumentServices::Titles) and tells the views of those whose title changed
// with a notice that is no edit (kChangeTitle). Without one, a title is worked
// out when a view asks. A title whose evaluation read outside the documents
// (OutsideReadings: the clock, a random draw, a command, a file) may change
// with no edit, so a view asking for it puts it in line again once a second
// has passed since it was worked out, whatever else waits: the views redraw
// the titles they are told of at once, and those redraws must not start the
// work over without end. What is sized to a title measures it
// worked out at once (AtOnce); the views are told of it with the titles idle
// time works out.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

#include "model/notes/NodeVector.h"

class Hypertext;
class Node;

class ShownNames {
 public:
  // The title views show for the note: its DisplayName, or what stands for
  // it while it waits.
  static std::string Of(const Node& note);
  // The note's DisplayName worked out now, for what is sized to it; kept as
  // the title the views show.
  static std::string AtOnce(const Node& note);
  // The note's title is worked out by its display expression, which may read
  // anything of the document.
  static bool FromExpression(const Node& note);

  // The title to show for a note that has a display expression.
  std::string Shown(const Node& note);
  bool Waiting() const { return !line_.empty(); }
  // Works out waiting titles, at least one, until the budget is spent; the
  // notes whose shown title changed.
  NodeVector Fill(std::chrono::nanoseconds budget);
  // The note leaves the document.
  void Forget(const Node* note);
  // The model goes: every title goes with it.
  void Clear();

 private:
  struct Title {
    std::string text;
    // The count of document edits it holds for.
    std::uint64_t edits = 0;
    // When it was worked out (STime::Ticks), and whether that read outside.
    std::uint32_t worked = 0;
    bool outside = false;
    bool known = false;
    bool waiting = false;
    // Worked out at once, new, and the views not yet told.
    bool untold = false;
  };

  // The titles of the document that keeps them for the note, if any.
  static ShownNames* Keeper(const Node& note);
  // The note's title, of the note's own model.
  Title& TitleOf(const Node& note);
  bool IsCurrent(const Title& title) const;
  // Evaluates and keeps the note's title; whether the title shown changed.
  bool WorkOut(const Node& note);
  // Lines the note up for the views to be told of its new title.
  void Untold(const Node& note);

  // The model the titles are of: another model (the document read again)
  // starts afresh.
  const Hypertext* model_ = nullptr;
  std::unordered_map<const Node*, Title> titles_;
  // In the order they were asked for; a note forgotten meanwhile is passed over.
  std::deque<const Node*> line_;
};
