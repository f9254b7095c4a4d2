/*
 * Turns names, values and text into XML bytes and passes them on in pieces. A tag or attribute
 * call takes a string from StartPiece, appends to it and ends with EndPiece, which sends piece_ to
 * the stream, or does nothing when straight_ is set because the bytes are already in place. Text
 * values pass through Escape, while numbers, booleans and colours go around it through PutRaw.
 * Names are written as given, so the caller must pass valid XML names, and a start tag needs Open,
 * then its attributes, then EndTag or the Close without a name.
 */
#include "foundation/xml/XMLWriter.h"

#include <array>
#include <charconv>

#include "foundation/text/UTF8.h"

namespace {
constexpr char kLineEnd = '\n';
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The bytes that escaping looks at: controls, non-ASCII and the markup characters.
constexpr std::array<bool, 256> kNeedsEscape = [] {
  std::array<bool, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    table[byte] = byte < 0x20 || byte >= 0x80 || byte == '&' || byte == '<' || byte == '>' ||
                  byte == '"' || byte == '\'';
  }
  return table;
}();

// Hands the bytes to the stream's buffer in one call.
void Emit(std::ostream& out, std::string_view bytes) {
  // A short count from sputn means the buffer refused bytes; badbit records it, since the writing
  // calls return nothing.
  const auto size = std::streamsize(bytes.size());
  if (out.rdbuf()->sputn(bytes.data(), size) != size) out.setstate(std::ios::badbit);
}

// The ASCII character's escaped form; inAttribute also escapes TAB and LF,
// which an attribute value would otherwise read back as spaces. Empty for a
// control character XML cannot carry.
std::string_view EscapedASCII(char c, bool keepQuotes, bool inAttribute) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '\'':
      return "&apos;";
    case '"':
      return keepQuotes ? "\"" : "&quot;";
    case '\r':
      return "&#13;";
    case '\t':
      return inAttribute ? "&#9;" : "\t";
    case '\n':
      return inAttribute ? "&#10;" : "\n";
    default:
      return {};
  }
}

// U+FFFE and U+FFFF are well-formed UTF-8 but not XML characters.
bool IsXMLCharacter(std::int32_t c) {
  return c >= 0 && c != 0xFFFE && c != 0xFFFF;
}

// Appends the text escaped to `sink` (anything with append(string_view)):
// runs of bytes that need nothing go whole.
template <typename Sink>
void Escape(Sink& sink, std::string_view text, bool keepQuotes, bool inAttribute) {
  for (std::size_t at = 0; at < text.size();) {
    // In a&b, a goes as one run, the ampersand as its entity, and b as a second run that ends the
    // loop. The table index is cast because char may be signed, and a byte such as 0xC3 would then
    // index below the table.
    const std::size_t run = at;
    while (at < text.size() && !kNeedsEscape[static_cast<unsigned char>(text[at])]) ++at;
    if (at > run) sink.append(text.substr(run, at - run));
    if (at == text.size()) break;
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      // For a control character the view is empty: nothing is appended, yet at moves on, which is
      // how such bytes are dropped.
      sink.append(EscapedASCII(text[at++], keepQuotes, inAttribute));
      continue;
    }
    // Good or bad, the sequence is passed over by the length UTF8::At reports, so the loop needs
    // that length to be at least 1 to advance.
    const UTF8::Character character = UTF8::At(text, at);
    sink.append(IsXMLCharacter(character.codePoint) ? text.substr(at, character.length)
                                                     : kReplacement);
    at += character.length;
  }
}

// Escapes straight into a stream.
struct StreamSink {
  std::ostream& out;
  void append(std::string_view bytes) { Emit(out, bytes); }
};

// The longest 64-bit values take 20 characters, as -9223372036854775808 does, so 24 leave room.
// The result points into the caller's buffer, which must outlive it, and has no terminating null.
template <typename Number>
std::string_view NumberIn(char (&buffer)[24], Number number) {
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
  return {buffer, std::size_t(end - buffer)};
}
}  // namespace

void XMLWriter::XMLHeader(std::ostream& out) {
  StartPiece().append("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n");
  EndPiece(out);
}

void XMLWriter::Open(std::ostream& out, std::string_view name) {
  std::string& piece = StartPiece();
  piece += '<';
  piece.append(name);
  piece += ' ';
  EndPiece(out);
}

void XMLWriter::EndTag(std::ostream& out, bool noLineEnd) {
  StartPiece().append(noLineEnd ? ">" : ">\n");
  EndPiece(out);
}

void XMLWriter::Close(std::ostream& out, std::string_view name) {
  std::string& piece = StartPiece();
  piece.append("</");
  piece.append(name);
  piece += '>';
  piece += kLineEnd;
  EndPiece(out);
}

// The space before the slash follows the one that Open or the last attribute left, so two spaces
// stand there.
void XMLWriter::Close(std::ostream& out) {
  StartPiece().append(" />\n");
  EndPiece(out);
}

void XMLWriter::Put(std::ostream& out, std::string_view name, const std::string& text) {
  std::string& piece = StartPiece();
  piece.append(name);
  piece.append("=\"");
  Escape(piece, text, false, true);
  piece.append("\" ");
  EndPiece(out);
}

// A null pointer gives an attribute with an empty value rather than no attribute.
void XMLWriter::Put(std::ostream& out, std::string_view name, const char* text) {
  Put(out, name, std::string(text != nullptr ? text : ""));
}

void XMLWriter::Put(std::ostream& out, std::string_view name, long value) {
  char buffer[24];
  PutRaw(out, name, NumberIn(buffer, value));
}

void XMLWriter::PutUnsigned(std::ostream& out, std::string_view name, unsigned long value) {
  char buffer[24];
  PutRaw(out, name, NumberIn(buffer, value));
}

void XMLWriter::PutBoolean(std::ostream& out, std::string_view name, bool value) {
  PutRaw(out, name, value ? "1" : "0");
}

void XMLWriter::Put(std::ostream& out, std::string_view name, const SRect& rect) {
  Put(out, name, rect.ToString());
}

void XMLWriter::Put(std::ostream& out, std::string_view name, const RGBColor& color) {
  PutRaw(out, name, PColor::ToString(color));
}

void XMLWriter::PutText(std::ostream& out, std::string_view text) {
  // When appending straight, out is not touched. Otherwise the runs go to the stream one by one
  // without passing through piece_, so long text is not gathered first.
  if (straight_ != nullptr) {
    Escape(*straight_, text, false, false);
    return;
  }
  StreamSink sink{out};
  Escape(sink, text, false, false);
}

void XMLWriter::PutMarkup(std::ostream& out, std::string_view markup) {
  StartPiece().append(markup);
  EndPiece(out);
}

// Nothing is escaped here, so the value must hold no quote, ampersand or other markup character;
// digits, a minus sign and 1 or 0 meet this.
void XMLWriter::PutRaw(std::ostream& out, std::string_view name, std::string_view value) {
  std::string& piece = StartPiece();
  piece.append(name);
  piece.append("=\"");
  piece.append(value);
  piece.append("\" ");
  EndPiece(out);
}

std::string& XMLWriter::StartPiece() {
  if (straight_ != nullptr) return *straight_;
  // Only piece_ is emptied; the straight text already holds earlier output. Calls share piece_, so
  // one piece must be ended before the next is started.
  piece_.clear();
  return piece_;
}

void XMLWriter::EndPiece(std::ostream& out) {
  if (straight_ == nullptr) Emit(out, piece_);
}

std::string XMLWriter::ToXML(const std::string& text, bool keepQuotes) {
  std::string escaped;
  escaped.reserve(text.size());
  Escape(escaped, text, keepQuotes, false);
  return escaped;
}

// Must escape with the same flags as the text overload of Put, so that the result can go through
// PutMarkup between Open and the end of the tag.
std::string XMLWriter::AttributeText(std::string_view name, std::string_view value) {
  std::string text(name);
  text.append("=\"");
  Escape(text, value, false, true);
  text.append("\" ");
  return text;
}

std::string XMLWriter::ToUnicode(const std::string& text) {
  return outputConverter().ToUnicode(text);
}

Unicoder& XMLWriter::outputConverter() {
  static Unicoder converter(Unicoder::kUnicodeUTF8Format, Unicoder::kTextEncodingMacRoman);
  return converter;
}
