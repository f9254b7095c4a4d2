// How documents become files and files documents: the program installs the
// one format that reads and writes its documents (it chooses the reader by the
// file's kind), and every document reads and writes through it. Reading fills
// the document's model (and its preferences copy); writing writes the whole
// model safely, never damaging the old file before the new one is complete.
#pragma once

#include <memory>

class HypertextDoc;
class SFile;

class DocumentFormat {
 public:
  virtual ~DocumentFormat() = default;

  // Reads the file into the document; false when it could not, the user
  // having been told why.
  virtual bool Read(HypertextDoc& document, SFile& file) = 0;
  // Writes the document to the file; false when it could not.
  virtual bool Write(HypertextDoc& document, SFile& file) = 0;

  // Installs the document format used from now on (null: none); returns the one it replaces.
  static std::unique_ptr<DocumentFormat> Install(std::unique_ptr<DocumentFormat> format);
  // The installed document format; null when there is none.
  static DocumentFormat* Installed();
};
