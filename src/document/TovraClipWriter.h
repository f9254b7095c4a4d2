// The clipboard form of a note in the program's document format, written by
// TovraWriter: what a note's ToXML answers once TovraFormat is installed.
#pragma once

#include "model/document/ClipWriter.h"

class TovraClipWriter : public ClipWriter {
 public:
  // Writes nothing for a note without a document.
  void ToClip(std::ostream& out, Node* note) override;
  // Writes nothing for no notes or notes without a document.
  void ToClip(std::ostream& out, const NodeVector& notes) override;
};
