// The clips this run of the program wrote in the clipboard form, each with the
// standing of the document its notes came from. A paste or a drop tells by
// them what it reads: a clip this run never wrote (another program's, or one
// changed after it was written) is received content. A clip is known by a
// digest of its whole text keyed with a secret of this run, so no other
// program can make a clip pass as one of ours, and every clip written stays
// known for the whole run: no number of drags pushes a copy out.
#pragma once

#include <string>

#include "document/DocumentStanding.h"

class WrittenClips {
 public:
  // The same text written from documents of different standings keeps the
  // lesser.
  static void Wrote(const std::string& clip, DocumentStanding::Standing standing);
  // The standing of the document the clip came from; received for a clip
  // this run did not write.
  static DocumentStanding::Standing StandingOf(const std::string& clip);
};
