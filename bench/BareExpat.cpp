/*
 * Feeds expat one block at a time until the stream ends or a block is refused.
 */
#include "BareExpat.h"

#include <expat.h>

#include <vector>

#include "foundation/xml/XMLReader.h"

namespace {
void StartElement(void*, const char*, const char**) {}
void EndElement(void*, const char*) {}
void CharData(void*, const char*, int) {}
}  // namespace

bool ParseWithBareExpat(std::istream& in) {
  XML_Parser parser = XML_ParserCreateNS(nullptr, '*');
  XML_SetElementHandler(parser, StartElement, EndElement);
  XML_SetCharacterDataHandler(parser, CharData);
  std::vector<char> block(XMLReader::kBlockSize);
  bool ok = true;
  for (bool last = false; ok && !last;) {
    in.read(block.data(), std::streamsize(block.size()));
    // A short read sets failbit, so a stream ending exactly on a block boundary is finished by one
    // more, empty block.
    last = !in;
    ok = XML_Parse(parser, block.data(), int(in.gcount()), last) == XML_STATUS_OK;
  }
  XML_ParserFree(parser);
  return ok;
}
