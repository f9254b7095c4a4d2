// The program's document format: documents are read by TovraReader and written
// by TovraWriter through DocumentSaver, with the colour table, stamps and link
// types of the program's model (TovraSections). A program that opens documents
// calls Install once, which also installs the model's note kinds for the reader
// and the notes' clipboard form (TovraClipWriter).
#pragma once

#include "document/DocumentFormat.h"

class TovraFormat : public DocumentFormat {
 public:
  // Installs this format, TovraNoteKinds, TovraClipWriter and TovraClipReader,
  // and the base model's record scrap (ClipboardScrap).
  static void Install();

  // Reads into a fresh model made for the file, which replaces the document's
  // only once the whole file was read; the document has the file as its own
  // unless the file is to open as untitled.
  bool Read(HypertextDoc& document, SFile& file) override;
  // Saves safely; a failure has been told to the user and answers false.
  bool Write(HypertextDoc& document, SFile& file) override;
};
