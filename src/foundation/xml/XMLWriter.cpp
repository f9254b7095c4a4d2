#include "foundation/xml/XMLWriter.h"

#include "foundation/text/NumberText.h"
#include "foundation/text/UTF8.h"

namespace {
constexpr char kLineEnd = '\n';
constexpr char kReplacement[] = "\xEF\xBF\xBD";

bool NeedsEscape(unsigned char byte) {
  return byte < 0x20 || byte >= 0x80 || byte == '&' || byte == '<' || byte == '>' || byte == '"' ||
         byte == '\'';
}

// Appends the ASCII character escaped; inAttribute also escapes TAB and LF,
// which an attribute value would otherwise read back as spaces.
void AppendASCII(std::string& out, char c, bool keepQuotes, bool inAttribute) {
  switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '\'':
      out += "&apos;";
      break;
    case '"':
      out += keepQuotes ? "\"" : "&quot;";
      break;
    case '\r':
      out += "&#13;";
      break;
    case '\t':
      out += inAttribute ? "&#9;" : "\t";
      break;
    case '\n':
      out += inAttribute ? "&#10;" : "\n";
      break;
    default:
      if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
}

// U+FFFE and U+FFFF are well-formed UTF-8 but not XML characters.
bool IsXMLCharacter(std::int32_t c) {
  return c >= 0 && c != 0xFFFE && c != 0xFFFF;
}

std::string Escape(const std::string& text, bool keepQuotes, bool inAttribute) {
  size_t first = 0;
  while (first < text.size() && !NeedsEscape(static_cast<unsigned char>(text[first]))) ++first;
  if (first == text.size()) return text;
  std::string out(text, 0, first);
  out.reserve(text.size() + text.size() / 8);
  for (std::size_t at = first; at < text.size();) {
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      AppendASCII(out, text[at++], keepQuotes, inAttribute);
      continue;
    }
    const UTF8::Character character = UTF8::At(text, at);
    if (IsXMLCharacter(character.codePoint)) {
      out.append(text, at, character.length);
    } else {
      out += kReplacement;
    }
    at += character.length;
  }
  return out;
}
}  // namespace

void XMLWriter::XMLHeader(std::ostream& out) {
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>" << kLineEnd;
}

void XMLWriter::Open(std::ostream& out, const std::string& name) {
  out << '<' << name << ' ';
}

void XMLWriter::EndTag(std::ostream& out, bool noLineEnd) {
  out << '>';
  if (!noLineEnd) out << kLineEnd;
}

void XMLWriter::Close(std::ostream& out, const std::string& name) {
  out << "</" << name << '>' << kLineEnd;
}

void XMLWriter::Close(std::ostream& out) {
  out << " />" << kLineEnd;
}

void XMLWriter::Put(std::ostream& out, const std::string& name, const std::string& text) {
  PutRaw(out, name, Escape(text, false, true));
}

void XMLWriter::Put(std::ostream& out, const std::string& name, const char* text) {
  Put(out, name, std::string(text != nullptr ? text : ""));
}

void XMLWriter::Put(std::ostream& out, const std::string& name, long value) {
  PutRaw(out, name, NumberText::Write(value));
}

void XMLWriter::PutUnsigned(std::ostream& out, const std::string& name, unsigned long value) {
  PutRaw(out, name, NumberText::WriteUnsigned(value));
}

void XMLWriter::PutBoolean(std::ostream& out, const std::string& name, bool value) {
  PutRaw(out, name, value ? "1" : "0");
}

void XMLWriter::Put(std::ostream& out, const std::string& name, const SRect& rect) {
  Put(out, name, rect.ToString());
}

void XMLWriter::Put(std::ostream& out, const std::string& name, const RGBColor& color) {
  PutRaw(out, name, PColor::ToString(color));
}

void XMLWriter::PutRaw(std::ostream& out, const std::string& name, const std::string& value) {
  out << name << "=\"" << value << "\" ";
}

std::string XMLWriter::ToXML(const std::string& text, bool keepQuotes) {
  return Escape(text, keepQuotes, false);
}

std::string XMLWriter::ToUnicode(const std::string& text) {
  return outputConverter().ToUnicode(text);
}

Unicoder& XMLWriter::outputConverter() {
  static Unicoder converter(Unicoder::kUnicodeUTF8Format, Unicoder::kTextEncodingMacRoman);
  return converter;
}
