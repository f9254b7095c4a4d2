#include "export/codes/MarkupEncode.h"

#include <cctype>
#include <cstring>

#include "export/html/HTMLMarkup.h"
#include "export/templates/CodeTable.h"
#include "foundation/text/Parser.h"

namespace {
bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

std::string MarkupEncode::Trim(const std::string& text) const {
  return Parser::Trim(text);
}

std::string MarkupEncode::TrimQuotes(const std::string& text) const {
  const std::string trimmed = Trim(text);
  return trimmed.empty() ? trimmed : Parser::TrimQuotes(trimmed);
}

std::string MarkupEncode::Input(const Node* note, const ExportTemplate* context) const {
  if (arguments_.empty()) return {};
  return EvaluateArgument(TrimQuotes(arguments_), note, context);
}

std::string MarkupEncode::ExportValue(const Node* note, const ExportTemplate* context) const {
  const std::string text = Input(note, context);
  if (!UsingEntities(context)) return text;
  return HTMLMarkup::EncodeAmpersands(
      HTMLMarkup::EncodeQuotes(HTMLMarkup::EntityFilter(text, false, true)));
}

std::string MarkupURLEncode::ExportValue(const Node* note, const ExportTemplate* context) const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string encoded;
  for (const char c : Input(note, context)) {
    if (IsAsciiLetter(c) || IsAsciiDigit(c) || (c != '\0' && std::strchr("*+-./:?_@", c))) {
      encoded += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}

std::string MarkupIDEncode::ExportValue(const Node* note, const ExportTemplate* context) const {
  const std::string text = Input(note, context);
  std::string id;
  bool separatorPending = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    const bool nameCharacter = IsAsciiLetter(c) || c == '_' || (at > 0 && IsAsciiDigit(c));
    if (nameCharacter) {
      id += c;
      separatorPending = false;
    } else if (at == 0 && IsAsciiDigit(c)) {
      id += '_';
      id += c;
    } else {
      if (!separatorPending) id += '_';
      separatorPending = true;
    }
  }
  return id;
}

std::string MarkupBackslashEncode::ExportValue(const Node* note,
                                               const ExportTemplate* context) const {
  std::string encoded;
  for (const char c : Input(note, context)) {
    if (c == '\'' || c == '"' || c == '\\') encoded += '\\';
    encoded += c;
  }
  return encoded;
}

std::string MarkupOPMLEncode::ExportValue(const Node* note, const ExportTemplate* context) const {
  std::string encoded;
  for (const char c : Input(note, context)) {
    switch (c) {
      case '\n':
      case '\r':
        encoded += "&#10;";
        break;
      case '"':
        encoded += "&quot;";
        break;
      case '&':
        encoded += "&amp;";
        break;
      case '\'':
        encoded += "&apos;";
        break;
      case '<':
        encoded += "&lt;";
        break;
      case '>':
        encoded += "&gt;";
        break;
      default:
        encoded += c;
    }
  }
  return encoded;
}

void RegisterEncodingCodes(CodeTable& table) {
  table.Register<MarkupEncode>("encode");
  table.Register<MarkupURLEncode>("urlencode");
  table.Register<MarkupIDEncode>("idencode");
  table.Register<MarkupBackslashEncode>("backslashencode");
  table.Register<MarkupOPMLEncode>("opmlencode");
}
