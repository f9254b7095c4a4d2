// Feeds arbitrary bytes to XMLReader, as text and as a stream, and writes back
// what was read: a tree that parsed must write XML that reads back to the same
// bytes, a failure must leave no tree, and any bytes given to XMLWriter must
// still make readable XML.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "../tests/support/XMLTreeWriter.h"
#include "foundation/xml/XMLReader.h"
#include "foundation/xml/XMLWriter.h"

namespace {
void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckParsedTree(const std::string& input) {
  XMLReader reader;
  bool parsed = reader.Parse(input);
  std::istringstream stream(input);
  XMLReader streamReader;
  Check(streamReader.Parse(stream) == parsed);
  if (!parsed) {
    Check(reader.Root() == nullptr && streamReader.Root() == nullptr);
    Check(reader.ErrorMessage().rfind(XMLReader::kParseFailure, 0) == 0);
    return;
  }
  std::string written = WriteXMLTree(*reader.Root());
  Check(WriteXMLTree(*streamReader.Root()) == written);
  XMLReader again;
  Check(again.Parse(written));
  Check(WriteXMLTree(*again.Root()) == written);
}

std::string WriteElement(const std::string& value) {
  XMLWriter writer;
  std::ostringstream out;
  writer.XMLHeader(out);
  writer.Open(out, "a");
  writer.Put(out, "v", value);
  writer.EndTag(out, true);
  out << XMLWriter::ToXML(value);
  writer.Close(out, "a");
  return out.str();
}

void CheckWrittenBytes(const std::string& input) {
  std::string written = WriteElement(input);
  XMLReader reader;
  Check(reader.Parse(written));
  Check(reader.Root()->Get("v") == reader.Root()->Text());
  Check(WriteElement(reader.Root()->Text()) == written);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  CheckParsedTree(input);
  CheckWrittenBytes(input);
  return 0;
}
