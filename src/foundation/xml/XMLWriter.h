// Writes XML text to an output stream piece by piece: the declaration, start
// tags with their attributes, end tags. It keeps no tree and checks no nesting;
// the caller writes elements in order and escapes text content with ToXML.
// Output is UTF-8 that reads back unchanged: characters XML cannot carry are
// dropped or replaced, and white space in attribute values is written as
// character references.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SRect.h"
#include "foundation/text/Unicoder.h"

class XMLWriter {
 public:
  virtual ~XMLWriter() = default;

  // <?xml version="1.0" encoding="UTF-8" ?> and a line end.
  void XMLHeader(std::ostream& out);
  // "<", the name and a space.
  void Open(std::ostream& out, std::string_view name);
  // ">", then a line end unless noLineEnd (so that text content can follow).
  void EndTag(std::ostream& out, bool noLineEnd = false);
  // "</", the name, ">" and a line end.
  void Close(std::ostream& out, std::string_view name);
  // " />" and a line end: ends an empty element.
  void Close(std::ostream& out);

  // name="value" and a space; the value escaped for an attribute.
  void Put(std::ostream& out, std::string_view name, const std::string& text);
  void Put(std::ostream& out, std::string_view name, const char* text);
  void Put(std::ostream& out, std::string_view name, long value);
  void PutUnsigned(std::ostream& out, std::string_view name, unsigned long value);
  // "1" for true, "0" for false.
  void PutBoolean(std::ostream& out, std::string_view name, bool value);
  // The rectangle's text form, "Rect[ left top right bottom]".
  void Put(std::ostream& out, std::string_view name, const SRect& rect);
  // The colour's text form, "#rrggbb".
  void Put(std::ostream& out, std::string_view name, const RGBColor& color);
  // The text escaped for XML content, as ToXML makes it.
  void PutText(std::ostream& out, std::string_view text);
  // Bytes already made as XML (by AttributeText, say), written as they are.
  void PutMarkup(std::ostream& out, std::string_view markup);

  // The text escaped for XML content: & < > ' as entities, the double quote as
  // "&quot;" unless keepQuotes, CR as "&#13;" (a literal CR would read back as
  // LF), control characters other than TAB, LF and CR dropped, and byte
  // sequences that are not UTF-8 XML characters replaced by U+FFFD.
  static std::string ToXML(const std::string& text, bool keepQuotes = false);
  // name="value" and a space, as Put writes it: for a piece written often.
  static std::string AttributeText(std::string_view name, std::string_view value);
  // Mac OS Roman text made UTF-8.
  static std::string ToUnicode(const std::string& text);

 protected:
  // While set, every piece is appended to this text instead of being handed to
  // the stream given, escaped straight into it: for a stream whose buffer is
  // that very text, appended in order (SafeSave::Buffer::Text), which saves a
  // copy and a call for each piece. Null hands pieces to the stream again.
  void AppendStraightTo(std::string* text) { straight_ = text; }

 private:
  static Unicoder& outputConverter();
  // name="value" and a space, the value written as given.
  void PutRaw(std::ostream& out, std::string_view name, std::string_view value);

  // The text a piece is made in: the one appended to straight, else piece_.
  std::string& StartPiece();
  // Hands piece_ to the stream; nothing when appending straight.
  void EndPiece(std::ostream& out);

  // Each piece is made here and handed to the stream whole: the stream's own
  // inserters check and format every piece, a character at a time.
  std::string piece_;
  std::string* straight_ = nullptr;
};
