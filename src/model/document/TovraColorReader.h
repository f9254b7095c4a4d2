// Reads a colour configuration ("colors.xml") into a document model: each child of the root is one entry, handled in
// order, and other elements are ignored:
//   <color name="..." color="#rrggbb"/>  a named colour of the colour table;
//   <mapfont>, <textfont>                 the preferences "MapFont", "TextFont";
//   <mapfontsize>, <textsize>             the map label and text sizes, in points;
//   <paragraphspacing>                    the paragraph spacing.
// A model without a colour table takes nothing from the file.
#pragma once

#include "foundation/xml/XMLReader.h"

class Colors;
class DocumentPrefs;
class Hypertext;
class SFile;

class TovraColorReader : public XMLReader {
 public:
  static constexpr const char* kFileName = "colors.xml";

  explicit TovraColorReader(Hypertext* document) : document_(document) {}

  // Finds "colors.xml" (the user's, else the computer-wide, else the program's
  // own) and reads it into the document.
  static void ReadConfiguration(Hypertext* document);
  // Reads the file into the document. A file that does not exist is not read; one
  // that does not parse is reported as the reader reports it; nothing that
  // fails reaches the caller.
  static void ReadFile(Hypertext* document, const SFile& file);

  // False without a root element; otherwise applies the entries and answers true.
  bool Finish() override;

 private:
  static void Apply(const XMLItem& entry, Colors& colors, DocumentPrefs* prefs);
  // The element's text read as a decimal integer from its start (after blanks);
  // 0 when it begins with none; held within int.
  static int Points(const XMLItem& entry);

  Hypertext* document_;
};
