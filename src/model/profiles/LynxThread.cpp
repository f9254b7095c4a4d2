/*
 * Moves through three stages, one step for each Run: the first call only ends the pause, later
 * ones rank a slice, and Deliver finishes. With 250 candidates, the fourth call hands over the
 * list and returns false.
 */
#include "model/profiles/LynxThread.h"

#include "model/document/Hypertext.h"
#include "model/profiles/Lynx.h"
#include "model/profiles/LynxRanking.h"
#include "model/notes/Node.h"

LynxThread::LynxThread(Node* note, Receiver receiver)
    : note_(note),
      document_(note != nullptr ? note->GetHypertext() : nullptr),
      receiver_(std::move(receiver)) {}

LynxThread::~LynxThread() = default;

bool LynxThread::Run() {
  switch (stage_) {
    case Stage::kPause:
      stage_ = Stage::kRank;
      break;
    case Stage::kRank: {
      // Checked at every step, so a note that leaves midway gets an empty list.
      const Lynx* profile = NoteIsHeld() ? note_->GetLynx() : nullptr;
      if (profile == nullptr) {
        Deliver(NodeVector());
        break;
      }
      if (ranking_ == nullptr) {
        ranking_ = std::make_unique<LynxRanking>(*profile, note_, kCount, false);
      }
      if (ranking_->Step(kNotesPerStep)) Deliver(ranking_->Result());
      break;
    }
    case Stage::kFinished:
      break;
  }
  return !Finished();
}

bool LynxThread::NoteIsHeld() const {
  return document_ != nullptr && document_->HasNode(note_);
}

void LynxThread::Deliver(const NodeVector& similar) {
  // The finished state is set before the receiver runs, so a receiver that asks sees it. The list
  // is Result's copy and survives the reset.
  ranking_.reset();
  stage_ = Stage::kFinished;
  if (receiver_) receiver_(similar);
}
