// The similar-notes computation of the Similar Notes palette, run as resumable
// steps from idle time instead of a thread: a pause, then the ranking of the
// notes most similar to the note against the document's word profile (always
// kept up to date), a slice of notes per step; the finished list goes to the
// receiver. The
// owner calls Run until it answers false, and simply drops the object to cancel.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "model/notes/NodeVector.h"

class Hypertext;
class LynxRanking;
class Node;

class LynxThread {
 public:
  using Receiver = std::function<void(const NodeVector& similar)>;
  // The palette shows this many notes.
  static constexpr int kCount = 10;
  // Notes scored in one step.
  static constexpr std::size_t kNotesPerStep = 100;

  // A null note, or one that leaves its document before the ranking, gets an
  // empty list.
  LynxThread(Node* note, Receiver receiver);
  ~LynxThread();
  LynxThread(const LynxThread&) = delete;
  LynxThread& operator=(const LynxThread&) = delete;

  // Runs the next step; false once the list has been handed over.
  bool Run();
  bool Finished() const { return stage_ == Stage::kFinished; }

 private:
  enum class Stage { kPause, kRank, kFinished };

  // The note is still one of its document's.
  bool NoteIsHeld() const;
  void Deliver(const NodeVector& similar);

  Node* note_;
  Hypertext* document_;
  Receiver receiver_;
  Stage stage_ = Stage::kPause;
  std::unique_ptr<LynxRanking> ranking_;
};
