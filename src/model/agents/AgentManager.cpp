/*
 * Walks the document with one cursor that outlives each call, so idle work resumes at the note
 * where it stopped. Update opens a slice and repeats UpdateOne, which runs the note's Do and lets
 * Next advance the cursor once the note is done. Passes are counted from root to root. UpdateAll
 * walks with its own pointer and leaves the cursor alone. Deleting must run while the note is
 * still linked, since it reads the note's father and brothers.
 */
#include "model/agents/AgentManager.h"

#include "foundation/changes/StChanges.h"
#include "model/agents/AgentDocument.h"
#include "model/agents/AgentSlice.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

namespace {
bool Visited(const Node* note) {
  return !note->IsAlias() && !note->IsHidden();
}

bool IsWithin(const Node* note, const Node* top) {
  for (const Node* step = note; step != nullptr; step = step->Father()) {
    if (step == top) return true;
    if (step->IsRoot()) break;
  }
  return false;
}

// The first note after the note's subtree in outline order; null after the last.
Node* AfterSubtree(const Node* note) {
  for (const Node* step = note; step != nullptr && !step->IsRoot(); step = step->Father()) {
    if (step->Brother() != nullptr) return step->Brother();
  }
  return nullptr;
}
}  // namespace

void AgentManager::Update(AgentDocument* document, bool all) {
  if (!sEnabled || !enabled_ || document == nullptr) return;
  if (all) {
    UpdateAll(document);
    return;
  }
  Hypertext* model = document->GetHypertext();
  if (model == nullptr || IsResting()) return;
  NodeVector changed = document->ChangedNotes();
  const std::uint32_t start = AgentSlice::Start();
  // Opened before any visit, so that agents asking for the slice's start get this one rather than
  // a budget of their own.
  const AgentSlice slice(start);
  do {
    if (cursor_ == nullptr || cursor_ == model->Root()) passes_.StartPass();
    // Asked again because the start of a pass may be where the scheduler comes to rest. The loop
    // visits at least one note, and stops on reaching the root so that one call never runs into a
    // second pass.
    if (IsResting()) return;
    passes_.Step([&] { UpdateOne(document, changed); });
  } while (!AgentSlice::Spent(start) && cursor_ != nullptr && cursor_ != model->Root());
}

bool AgentManager::IsResting() const {
  return passes_.IsResting();
}

bool AgentManager::IsFinding() const {
  return passes_.IsFinding();
}

void AgentManager::UpdateAll(AgentDocument* document) {
  if (!sEnabled || !enabled_ || document == nullptr) return;
  Hypertext* model = document->GetHypertext();
  if (model == nullptr) return;
  const StChanges batch(model);
  NodeVector changed = document->ChangedNotes();
  for (Node* note = model->Root(); note != nullptr; note = note->Next()) {
    if (note->Do(changed, true)) model->AddChange(note, kChangeStructure);
  }
}

void AgentManager::UpdateOne(AgentDocument* document, NodeVector& changed) {
  Hypertext* model = document->GetHypertext();
  if (model == nullptr) return;
  if (cursor_ == nullptr) Next(model);
  if (cursor_ == nullptr) return;
  if (cursor_->Do(changed, false)) model->AddChange(cursor_, kChangeStructure);
  // An agent in mid-scan is not done, so the cursor stays and the next visit continues its scan.
  if (cursor_->HasBeenDone()) Next(model);
}

bool AgentManager::IsEnabled() const {
  return enabled_;
}

void AgentManager::Enable(bool enable) {
  enabled_ = enable;
}

void AgentManager::Deleting(Node* note) {
  if (note == nullptr || cursor_ == nullptr || !IsWithin(cursor_, note)) return;
  // The whole subtree goes, so stepping with Next from the note could land on a child about to be
  // destroyed.
  cursor_ = AfterSubtree(note);
  while (cursor_ != nullptr && !Visited(cursor_)) cursor_ = cursor_->Next();
  if (cursor_ == nullptr && note->GetHypertext() != nullptr) cursor_ = note->GetHypertext()->Root();
}

void AgentManager::Reset() {
  cursor_ = nullptr;
  passes_.Reset();
}

void AgentManager::Next(Hypertext* model) {
  // From no cursor the loop is skipped and the root is taken, without the test for aliases and
  // hidden notes.
  while (cursor_ != nullptr) {
    cursor_ = cursor_->Next();
    if (cursor_ == nullptr || Visited(cursor_)) break;
  }
  if (cursor_ == nullptr && model != nullptr) cursor_ = model->Root();
}

void NullAgentManager::Update(AgentDocument* document, bool all) {}

StDisableAgents::StDisableAgents() : wasEnabled_(AgentManager::sEnabled) {
  AgentManager::sEnabled = false;
}

// Restores the saved flag rather than setting true: when scopes nest, the inner one puts back
// false and agents stay off until the outer one ends.
StDisableAgents::~StDisableAgents() {
  AgentManager::sEnabled = wasEnabled_;
}
