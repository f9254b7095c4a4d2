/*
 * Evaluates the one-argument text functions through one shared path: Value evaluates the operand
 * for the note and groups, then hands the resulting text to the subclass's Transform, which sees
 * neither note nor groups. Most Transforms pass the text on to a shared encoder or a transformer
 * object. HTML escaping is worked out here, character by character, with the local helpers. The
 * constructors differ in whether the priority is fixed at kLeaf or chosen by the caller.
 */
#include "language/functions/AATextFunction.h"

#include <cstdio>

#include "foundation/text/UTF8.h"
#include "foundation/text/UnicodeString.h"
#include "foundation/text/TextEncodings.h"
#include "model/values/Transformer.h"

namespace {
// Takes an unsigned char so that bytes of multi-byte UTF-8 characters compare as 128 and up, and
// so are never letters.
bool IsAsciiLetter(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(unsigned char c) {
  return c >= '0' && c <= '9';
}

// The format must hold exactly one unsigned conversion. The longest text made here, "&#x10ffff;",
// has 10 characters and fits the buffer; snprintf would cut a longer one short.
std::string Hex(const char* format, unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// An "&" at the position begins an entity: letters, digits or "#" up to a ";".
bool BeginsEntity(const std::string& text, std::size_t ampersand) {
  std::size_t at = ampersand + 1;
  while (at < text.size() &&
         (IsAsciiLetter(text[at]) || IsAsciiDigit(text[at]) || text[at] == '#')) {
    ++at;
  }
  // Needs at least one character before the ";", so "&;" is no entity. Names are not looked up:
  // "&T;" counts as one just as "&lt;" does, while "& b;" fails at the blank.
  return at > ampersand + 1 && at < text.size() && text[at] == ';';
}
}  // namespace

AATextFunction::AATextFunction(const std::string& name, std::unique_ptr<AAExpression> operand,
                               int priority)
    : AAUnaryOperator(name, std::move(operand)), priority_(priority) {}

std::string AATextFunction::Value(Node* note, Groups& groups) {
  AAExpression* operand = GetArgument();
  return operand != nullptr ? Transform(operand->Value(note, groups)) : std::string();
}

int AATextFunction::Priority() const {
  return priority_;
}

AAURLEncode::AAURLEncode(std::unique_ptr<AAExpression> operand)
    : AATextFunction("urlEncode", std::move(operand), OperatorPriority::kLeaf) {}

std::string AAURLEncode::Transform(const std::string& text) const {
  return URLEncoded(text);
}

AAAttributeEncode::AAAttributeEncode(std::unique_ptr<AAExpression> operand)
    : AATextFunction("attributeEncode", std::move(operand), OperatorPriority::kLeaf) {}

std::string AAAttributeEncode::Transform(const std::string& text) const {
  return AttributeEncoded(text);
}

AAJSONEncode::AAJSONEncode(std::unique_ptr<AAExpression> operand, int priority)
    : AATextFunction("jsonEncode", std::move(operand), priority) {}

std::string AAJSONEncode::Transform(const std::string& text) const {
  return UnicodeString(text, true).ToJSON();
}

AAEscapeHTML::AAEscapeHTML(std::unique_ptr<AAExpression> operand)
    : AATextFunction("escapeHTML", std::move(operand), OperatorPriority::kLeaf) {}

std::string AAEscapeHTML::Transform(const std::string& text) const {
  std::string escaped;
  for (std::size_t at = 0; at < text.size();) {
    // Kept because at moves past the character before the branches run, and the entity check needs
    // the position of the "&" itself.
    const std::size_t start = at;
    const UTF8::Character character = UTF8::At(text, at);
    at += character.length;
    // Malformed bytes become the replacement character U+FFFD, which the branch for 127 and up
    // then writes as "&#xfffd;".
    const std::int32_t c = character.IsWellFormed() ? character.codePoint : 0xFFFD;
    if (c == '<') {
      escaped += "&lt;";
    } else if (c == '>') {
      escaped += "&gt;";
    } else if (c == '"') {
      escaped += "&quot;";
    } else if (c == '&') {
      // Leaves existing entities alone, so "&lt;" is not escaped twice, while "a & b" becomes "a
      // &amp; b".
      escaped += BeginsEntity(text, static_cast<std::size_t>(start)) ? "&" : "&amp;";
    } else if (c >= 127) {
      // The code point is written whole, not byte by byte: "é", two bytes in UTF-8, becomes
      // "&#xe9;".
      escaped += Hex("&#x%x;", static_cast<unsigned>(c));
    } else {
      // Only codes below 127 get here, so the narrowing to char loses nothing.
      escaped += static_cast<char>(c);
    }
  }
  return escaped;
}

AAUTF8::AAUTF8(std::unique_ptr<AAExpression> operand)
    : AATextFunction("utf8", std::move(operand), OperatorPriority::kLeaf) {}

std::string AAUTF8::Transform(const std::string& text) const {
  return text;
}

AAIDEncode::AAIDEncode(std::unique_ptr<AAExpression> operand)
    : AATextFunction("idencode", std::move(operand), OperatorPriority::kLeaf) {}

std::string AAIDEncode::Transform(const std::string& text) const {
  return IdentifierEncoded(text);
}

AAFirstWord::AAFirstWord(std::unique_ptr<AAExpression> operand)
    : AATextFunction("firstword", std::move(operand), OperatorPriority::kLeaf) {}

std::string AAFirstWord::Transform(const std::string& text) const {
  return TransformerFirstWord()(text);
}

AALastWord::AALastWord(std::unique_ptr<AAExpression> operand)
    : AATextFunction("lastword", std::move(operand), OperatorPriority::kLeaf) {}

std::string AALastWord::Transform(const std::string& text) const {
  return TransformerLastWord()(text);
}

AAUppercase::AAUppercase(std::unique_ptr<AAExpression> operand, int priority)
    : AATextFunction("uppercase", std::move(operand), priority) {}

std::string AAUppercase::Transform(const std::string& text) const {
  return TransformerUpperCase()(text);
}

AALowercase::AALowercase(std::unique_ptr<AAExpression> operand, int priority)
    : AATextFunction("lowercase", std::move(operand), priority) {}

std::string AALowercase::Transform(const std::string& text) const {
  return TransformerLowerCase()(text);
}

AACapitalize::AACapitalize(std::unique_ptr<AAExpression> operand, int priority)
    : AATextFunction("capitalize", std::move(operand), priority) {}

std::string AACapitalize::Transform(const std::string& text) const {
  return TransformerCapitalize()(text);
}
