// The folder into which a document's HTML export writes: the one its
// preferences name, and the user's choice of another.
#pragma once

#include <string>

#include "foundation/files/SFile.h"

class Hypertext;

class ExportFolder {
 public:
  explicit ExportFolder(Hypertext* document) : document_(document) {}
  virtual ~ExportFolder() = default;

  // The document's export folder; no file when none is set.
  virtual SFile Get() const;
  // That folder exists.
  virtual bool IsValid() const;
  virtual std::string Name() const;
  // Asks the user for a folder, starting at the current one, and keeps it in
  // the document's preferences; false when the user cancels. When the folder
  // set cannot take an export, the user is told why first.
  virtual bool Choose();
  // Why the folder set cannot take an export (a file or a pipe chosen in its
  // place, a folder gone), as the user is told; empty when it can or none is set.
  std::string Problem() const;

 private:
  Hypertext* document_;
};
