// Reads a "linkTypes.xml" file into a document model's link-type table: every
// child of the root, whatever its element name, is one type, added in document
// order (a later type of the same name replaces an earlier one). The program's
// model reads the configuration file with ReadConfiguration when it is made.
#pragma once

#include "foundation/xml/XMLReader.h"

class Hypertext;

class TovraLinkTypeReader : public XMLReader {
 public:
  static constexpr const char* kFileName = "linkTypes.xml";

  // The model whose table the reader fills.
  explicit TovraLinkTypeReader(Hypertext* model);

  // Reads the configuration file that SFile::ConfigFile finds (the user's, else a
  // computer-wide one, else the program's own) into the model's table. A missing
  // file is skipped silently; one that does not parse is reported by the reader's
  // warning and changes nothing; every exception is dropped. True when a file was read.
  static bool ReadConfiguration(Hypertext* model);

  // False without a root element; a model without a table is refused ('asrt').
  bool Finish() override;

 private:
  Hypertext* model_;
};
