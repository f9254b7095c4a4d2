// Writes a note, with what it contains, in the clipboard form of the document
// format: what a note's ToXML answers. The document-file library installs its
// writer; without one a note has no clipboard form. Model tests install a fake.
#pragma once

#include <memory>
#include <ostream>

class Node;
class NodeVector;

class ClipWriter {
 public:
  virtual ~ClipWriter() = default;

  // Writes the note, in the form of its own document, into the stream.
  virtual void ToClip(std::ostream& out, Node* note) = 0;
  // Writes the notes of one document (none inside another of them) and the
  // links among them, with identities numbered for the clip.
  virtual void ToClip(std::ostream& out, const NodeVector& notes) = 0;

  // Installs the clip writer used from now on (null: none); returns the one it replaces.
  static std::unique_ptr<ClipWriter> Install(std::unique_ptr<ClipWriter> writer);
  // The installed clip writer; null when there is none.
  static ClipWriter* Installed();
};
