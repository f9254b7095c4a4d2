// Reads notes copied in the clipboard form of the document format back into a
// document: the document-file library installs its reader; without one the
// program's copied notes cannot be pasted. Model tests install a fake.
#pragma once

#include <memory>
#include <string>

class Node;
class NodeVector;

class ClipReader {
 public:
  virtual ~ClipReader() = default;

  // Makes the clip's notes under `parent`, after `after` (null: first), with
  // fresh identities; appends the top-level notes made to `made` and answers
  // the first, or null. A clip that does not parse makes nothing and says so.
  virtual Node* FromClip(const std::string& clip, Node* parent, Node* after, NodeVector& made) = 0;

  // Installs the clip reader used from now on (null: none); returns the one it replaces.
  static std::unique_ptr<ClipReader> Install(std::unique_ptr<ClipReader> reader);
  // The installed clip reader; null when there is none.
  static ClipReader* Installed();
};
