// The base model's record scrap as the model's clipboard reaches it: written
// by ClipboardWriter and read by ClipboardReader. A scrap is outside input
// (any program can put one on the clipboard), so a damaged one pastes
// nothing: the notes read before the damage are taken out again, and the
// user is told why.
#pragma once

#include "model/seams/RecordScrap.h"

class ClipboardScrap : public RecordScrap {
 public:
  Bytes Write(const Node* note) override;
  Node* Read(const Bytes& scrap, Node* parent, Node* after) override;
};
