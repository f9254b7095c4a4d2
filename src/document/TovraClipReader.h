// Pastes notes copied in the program's clipboard form: TovraReader in its paste
// mode, which gives the notes fresh identities. A clip may come from another
// program, so it meets the same parse limits as a document; one that does not
// parse pastes nothing and the user is told why. A clip this run of the
// program did not write (WrittenClips) is received content: its document asks
// before it runs anything again.
#pragma once

#include "model/document/ClipReader.h"

class TovraClipReader : public ClipReader {
 public:
  Node* FromClip(const std::string& clip, Node* parent, Node* after, NodeVector& made) override;
};
