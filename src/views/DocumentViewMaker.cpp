/*
 * Hands each request to ViewFactory with the note's own hypertext; a result that is no
 * HypertextView comes back as null.
 */
#include "views/DocumentViewMaker.h"

#include <memory>

#include "document/ListedView.h"
#include "document/ViewFactory.h"
#include "model/notes/Node.h"
#include "views/HypertextView.h"

HypertextView* DocumentViewMaker::Open(int kind, Node* note) {
  if (note == nullptr) return nullptr;
  ListedView* view = ViewFactory::Create(note->GetHypertext(), kind, note, false);
  return dynamic_cast<HypertextView*>(view);
}

void DocumentViewMaker::Install() {
  ViewMaker::Install(std::make_unique<DocumentViewMaker>());
}
