// Writes an XMLItem tree back as XML with XMLWriter, for round-trip checks in
// tests and fuzz targets. An element keeps its text only when it has no
// children (elsewhere the text is the layout's own line ends); attributes with
// a namespace name are left out, since their stored names are not XML names.
#pragma once

#include <ostream>
#include <sstream>
#include <string>

#include "foundation/xml/XMLItem.h"
#include "foundation/xml/XMLWriter.h"

inline void WriteXMLItem(XMLWriter& writer, std::ostream& out, const XMLItem& item) {
  writer.Open(out, item.Kind());
  for (const auto& [name, value] : item.Attributes()) {
    if (name.find('*') == std::string::npos) writer.Put(out, name, value);
  }
  if (!item.Children().empty()) {
    writer.EndTag(out);
    for (const XMLItem* child : item.Children()) WriteXMLItem(writer, out, *child);
    writer.Close(out, item.Kind());
  } else if (!item.Text().empty()) {
    writer.EndTag(out, true);
    out << XMLWriter::ToXML(item.Text());
    writer.Close(out, item.Kind());
  } else {
    writer.Close(out);
  }
}

inline std::string WriteXMLTree(const XMLItem& root) {
  XMLWriter writer;
  std::ostringstream out;
  writer.XMLHeader(out);
  WriteXMLItem(writer, out, root);
  return out.str();
}
