// The base model's record scrap ('Sclp'): a note with the notes below it and
// the links that leave them, as the earlier product put them on the clipboard.
// The document-file library installs the writer and reader of the records;
// without them the base model copies and pastes no notes.
#pragma once

#include <memory>

#include "model/content/Bytes.h"

class Node;

class RecordScrap {
 public:
  virtual ~RecordScrap() = default;

  // The scrap of the note and what it contains.
  virtual Bytes Write(const Node* note) = 0;
  // Makes the scrap's notes under `parent` after `after` (null: first) with
  // fresh identities; the first note read, or null. A damaged scrap is a
  // Failure; the notes read before the damage stay.
  virtual Node* Read(const Bytes& scrap, Node* parent, Node* after) = 0;

  // Installs the scrap codec used from now on (null: none); returns the one it replaces.
  static std::unique_ptr<RecordScrap> Install(std::unique_ptr<RecordScrap> scrap);
  // The installed codec; null when there is none.
  static RecordScrap* Installed();
};
