// What a paste of text makes of the text beyond one note holding it: the
// importers install their recognisers (cards, tables, indented outlines),
// which turn the text of the pasted note into attributes or children. Without
// one the note just holds the text.
#pragma once

#include <memory>
#include <string>

class Node;

class PastedTextImporter {
 public:
  virtual ~PastedTextImporter() = default;

  // Works the pasted text into `note`, which already holds it as its text.
  virtual void ImportText(Node* note, const std::string& text) = 0;

  // Installs the importer used from now on (null: none); returns the one it replaces.
  static std::unique_ptr<PastedTextImporter> Install(std::unique_ptr<PastedTextImporter> importer);
  // The installed importer; null when there is none.
  static PastedTextImporter* Installed();
};
