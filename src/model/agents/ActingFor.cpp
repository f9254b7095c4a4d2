/*
 * Tracks the acting note per thread: each object saves the actor it found and restores it when
 * destroyed, so scopes must end in reverse order, as locals do. The permission checks put that
 * actor in place of the caller's context and ask the target's document.
 */
#include "model/agents/ActingFor.h"

#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentServices.h"

namespace {
thread_local const Node* tActor = nullptr;

DocumentServices* DocumentOf(const Node* note) {
  const Hypertext* model = note != nullptr ? note->GetHypertext() : nullptr;
  return model != nullptr ? model->GetDocument() : nullptr;
}
}  // namespace

ActingFor::ActingFor(const Node* actor) : outer_(tActor) {
  tActor = actor;
}

ActingFor::~ActingFor() {
  tActor = outer_;
}

const Node* ActingFor::Current(const Node* context) {
  // A null actor raised inside another scope lets the context stand again.
  return tActor != nullptr ? tActor : context;
}

bool ActingFor::MayChange(const Node* context, const Node* target) {
  DocumentServices* document = DocumentOf(target);
  return document == nullptr || document->MayChange(Current(context), target);
}

bool ActingFor::MayMakeIn(const Node* context, const Node* container) {
  DocumentServices* document = DocumentOf(container);
  // The null target stands for a note not made yet.
  return document == nullptr || document->MayChange(Current(context), nullptr);
}
