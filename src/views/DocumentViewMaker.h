// The program's view maker: a view asked for from a pane, a command or a
// palette opens through the view factory of the note's document, as every
// other view of the program does, so that there is one way to open a view.
#pragma once

#include "views/ViewMaker.h"

class DocumentViewMaker : public ViewMaker {
 public:
  // The document's view of that kind on the note, opened or brought to the
  // front; null for a note without a document or a kind it does not make.
  HypertextView* Open(int kind, Node* note) override;

  // Installs one as the program's view maker.
  static void Install();
};
