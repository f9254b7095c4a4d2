// Pastes notes copied in the program's clipboard form: TovraReader in its paste
// mode, which gives the notes fresh identities. A clip may come from another
// program, so it meets the same parse limits as a document; one that does not
// parse pastes nothing and the user is told why. Its notes carry the standing
// of the clip (WrittenClips): from a document that may not run what it
// carries, or from another program, they are held by the document they come
// into (DocumentStanding) until the person answers.
#pragma once

#include "model/document/ClipReader.h"

class TovraClipReader : public ClipReader {
 public:
  Node* FromClip(const std::string& clip, Node* parent, Node* after, NodeVector& made) override;
};
