// What a paste of text becomes beyond one note holding it: the text goes
// through the import recognisers (an address-book card, a tab-separated
// table, a tab-indented outline) on the pasted note, as part of the paste's
// own undoable edit.
#pragma once

#include <string>

#include "model/seams/PastedTextImporter.h"

class PasteRecognizers : public PastedTextImporter {
 public:
  void ImportText(Node* note, const std::string& text) override;
};
