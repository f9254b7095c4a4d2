#include "model/links/GuardField.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "model/notes/History.h"
#include "model/document/Hypertext.h"

namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Steps over one blank of the text: a space or a UTF-8 no-break space.
bool SkipBlank(std::string_view text, std::size_t& at) {
  if (text.substr(at, 1) == " ") {
    at += 1;
    return true;
  }
  if (text.substr(at, kNoBreakSpace.size()) == kNoBreakSpace) {
    at += kNoBreakSpace.size();
    return true;
  }
  return false;
}

// The leading decimal integer of the text; 0 when there is none.
long LeadingInteger(const std::string& text) {
  return std::strtol(text.c_str(), nullptr, 10);
}

}  // namespace

GuardField::GuardField(const std::string& guard, Hypertext* document)
    : Lexer(guard.c_str(), "&|"), document_(document), guard_(guard) {
  AddToken("~", kNot);
  AddToken("&", kAnd);
  AddToken("|", kOr);
  AddBrace("\"", '"', kQuotedName);
  AddBrace("?(", ')', kRandom);
}

bool GuardField::Satisfied(const char* context) {
  Reset();
  return satisfied(context);
}

bool GuardField::satisfied(const char* context) {
  std::string buffer;
  int code = find_operator(buffer);
  const bool value = Operand(code, buffer, context);
  if (code == kAnd) return value && satisfied(context);
  if (code == kOr) return value || satisfied(context);
  return value;
}

bool GuardField::Operand(int& code, std::string& buffer, const char* context) {
  bool value = false;
  switch (code) {
    case kWord:
    case kQuotedName:
    case kRandom:
      value = Term(code, buffer, context);
      break;
    case kNot: {
      const int next = token(buffer);
      // A not sign before anything but a term is never satisfied.
      value =
          (next == kWord || next == kQuotedName || next == kRandom) && !Term(next, buffer, context);
      break;
    }
    default:
      // An operator or the end where an operand belongs: it is read as a word
      // and stays the operator.
      return eval(buffer, context);
  }
  code = find_operator(buffer);
  return value;
}

bool GuardField::Term(int code, const std::string& buffer, const char* context) const {
  if (code == kQuotedName) return HasRead(buffer);
  if (code == kRandom) return random_guard(buffer);
  return eval(buffer, context);
}

bool GuardField::eval(const std::string& word, const char* context) const {
  const std::string given = context ? context : "";
  return word.empty() || given == "*" || word == "Textlink" || guard_match(word, context);
}

bool GuardField::guard_match(const std::string& word, const char* context) const {
  const std::string_view given = context ? context : "";
  std::size_t w = 0;
  std::size_t g = 0;
  while (w < word.size() && g < given.size()) {
    if (Lower(word[w]) == Lower(given[g])) {
      ++w;
      ++g;
    } else if (!(SkipBlank(word, w) && SkipBlank(given, g))) {
      return false;
    }
  }
  return w == word.size() && g == given.size();
}

bool GuardField::HasRead(const std::string& name) const {
  return document_ != nullptr && document_->GetHistory().HasRead(name);
}

bool GuardField::random_guard(const std::string& text) const {
  // Beyond 65536 only a draw of 0 passes, as it does for 65536 itself.
  const long n = std::clamp(LeadingInteger(text), 2L, 65536L);
  // A draw of the 16-bit generator, -32767..32767, moved to 0..65534.
  const long draw = std::rand() % 65535;
  return n * draw < 65536;
}
