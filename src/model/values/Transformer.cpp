/*
 * Picks a sort key by name and computes the keys. Text keys are built by the call operator and
 * note keys by Do; a transform overrides one of the two and inherits the unchanged result for the
 * other. Word boundaries are ASCII white space in the first-word and last-word keys.
 */
#include "model/values/Transformer.h"

#include <algorithm>

#include "foundation/text/CharClass.h"
#include "foundation/text/UnicodeString.h"
#include "model/notes/Node.h"

namespace {

char UpperAscii(char c) {
  // Bytes outside a to z pass through, so a word starting with a multi-byte UTF-8 letter keeps it
  // intact.
  return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}
}  // namespace

std::unique_ptr<Transformer> Transformer::Create(const std::string& name) {
  if (name == "lowercase" || name == "case-insensitive") {
    return std::make_unique<TransformerLowerCase>();
  }
  if (name == "last word") return std::make_unique<TransformerLastWord>();
  if (name == "original note") return std::make_unique<TransformerOriginal>();
  return std::make_unique<Transformer>();
}

Node* TransformerOriginal::Do(Node* note) const {
  return note != nullptr ? note->GetOriginal() : nullptr;
}

const Node* TransformerOriginal::Do(const Node* note) const {
  return note != nullptr ? note->GetOriginal() : nullptr;
}

std::string TransformerLowerCase::operator()(const std::string& text) const {
  return UnicodeString::Lowercased(text);
}

std::string TransformerUpperCase::operator()(const std::string& text) const {
  return UnicodeString::Uppercased(text);
}

std::string TransformerCapitalize::operator()(const std::string& text) const {
  std::string result;
  for (std::string_view word : CharClass::WordsOf(text)) {
    if (!result.empty()) result += ' ';
    // front() needs a non-empty word, so WordsOf must not yield empty ones.
    result += UpperAscii(word.front());
    result += word.substr(1);
  }
  return result;
}

std::string TransformerFirstWord::operator()(const std::string& text) const {
  const auto blank = [](char c) { return CharClass::IsAsciiWhiteSpace(c); };
  const auto first = std::find_if_not(text.begin(), text.end(), blank);
  return std::string(first, std::find_if(first, text.end(), blank));
}

std::string TransformerLastWord::operator()(const std::string& text) const {
  const auto blank = [](char c) { return CharClass::IsAsciiWhiteSpace(c); };
  // Searches backwards: in "ab cd " end.base() is 5 and the next blank's base() is 3, giving "cd".
  // Blank text leaves both at rend, giving the empty text.
  const auto end = std::find_if_not(text.rbegin(), text.rend(), blank);
  return std::string(std::find_if(end, text.rend(), blank).base(), end.base());
}
