/*
 * Reading rests on ReadRaw and Peek, which take or show one byte of the shared stream; the other
 * readers build on them. The static text operations need no stream, apart from TrimParens, which
 * opens one over its text to run a ParenParser. Errors are kept as a text beside the stream's own
 * state, so OK() can hold after the input has ended, and good() after an error was recorded.
 */
#include "foundation/text/Parser.h"

#include <algorithm>
#include <sstream>

#include "foundation/text/CharClass.h"
#include "foundation/text/ParenParser.h"
#include "foundation/text/QuoteParser.h"

namespace {
// Length of the trimmable character at the start of text[pos...], 0 when none.
size_t BlankAt(std::string_view text, size_t pos) {
  char c = text[pos];
  if (CharClass::IsSpaceTabOrLineEnd(c)) return 1;
  if (c == '\xC2' && pos + 1 < text.size() && text[pos + 1] == '\xA0') return 2;
  return 0;
}

// Length of the trimmable character that ends at text[end-1], 0 when none.
size_t BlankBefore(std::string_view text, size_t end) {
  char c = text[end - 1];
  if (CharClass::IsSpaceTabOrLineEnd(c)) return 1;
  if (c == '\xA0' && end >= 2 && text[end - 2] == '\xC2') return 2;
  return 0;
}
}  // namespace

Parser::Parser(std::istream& input) : input_(input) {
  input_.unsetf(std::ios::skipws);
}

bool Parser::good() const {
  return input_.good();
}

bool Parser::OK() const {
  return error_.empty();
}

bool Parser::ReadRaw(char* c) {
  if (!input_.get(*c)) {
    *c = '\0';
    return false;
  }
  return true;
}

bool Parser::Read(char* c) {
  if (!ReadRaw(c)) return false;
  // Two backslashes give one, so a backslash read here may stand for one or two in the input.
  if (*c == '\\' && NextCharIs('\\')) input_.get();
  return true;
}

bool Parser::Munch(char target) {
  char c;
  while (Read(&c)) {
    if (c == target) return true;
  }
  Unterminated(target);
  return false;
}

std::string Parser::GetQuote(char quote) {
  // The QuoteParser reads from the same stream, so this tokenizer goes on right after the closing
  // quote; an error text recorded there stays with the QuoteParser.
  QuoteParser parser(input_, quote);
  return parser.Token();
}

void Parser::Error(const std::string& text) {
  error_ = text;
}

const std::string& Parser::GetError() const {
  return error_;
}

std::string Parser::Rest() {
  std::string rest;
  char c;
  while (ReadRaw(&c)) rest += c;
  return rest;
}

bool Parser::NextCharIs(char c) {
  int next = Peek();
  // Without the sign test, the -1 of an ended input would match the byte FF.
  return next >= 0 && static_cast<char>(next) == c;
}

bool Parser::NextCharIsSpace() {
  int next = Peek();
  return next >= 0 && CharClass::IsAsciiWhiteSpace(static_cast<char>(next));
}

bool Parser::NextCharIsNumeric() {
  int next = Peek();
  return (next >= '0' && next <= '9') || next == '.';
}

int Parser::Peek() {
  if (input_.fail()) return -1;
  // Looking past the last byte sets the stream's end state, so good() turns false before any read
  // has failed.
  std::istream::int_type next = input_.peek();
  if (next == std::istream::traits_type::eof()) return -1;
  return static_cast<unsigned char>(std::istream::traits_type::to_char_type(next));
}

void Parser::PutBack() {
  input_.unget();
}

void Parser::Unterminated(char expected) {
  Error(std::string("unterminated expression: expected ") + expected);
}

std::string Parser::Trim(const std::string& text) {
  return std::string(Trimmed(text));
}

std::string_view Parser::Trimmed(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size()) {
    size_t n = BlankAt(text, begin);
    if (n == 0) break;
    begin += n;
  }
  size_t end = text.size();
  while (end > begin) {
    size_t n = BlankBefore(text, end);
    if (n == 0 || end - n < begin) break;
    end -= n;
  }
  return text.substr(begin, end - begin);
}

std::string Parser::TrimQuotes(const std::string& text) {
  if (text.empty()) return text;
  char first = text.front();
  if ((first != '"' && first != '\'') || text.back() != first) return text;
  // A lone quote mark is both first and last, and gives an empty text.
  if (text.size() == 1) return std::string();
  return text.substr(1, text.size() - 2);
}

std::string Parser::TrimParens(const std::string& text, bool keepEscapes) {
  std::istringstream input(text);
  ParenParser parser(input);
  parser.KeepEscapes(keepEscapes);
  // Token() drops the first byte without checking what it is.
  return parser.Token();
}

std::string Parser::Strip(const std::string& text, char c) {
  std::string result = text;
  result.erase(std::remove(result.begin(), result.end(), c), result.end());
  return result;
}

std::string Parser::CRLF(const std::string& text) {
  return Strip(text, '\n');
}

std::string Parser::EscapeCharacters(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      result += text[i];
      continue;
    }
    char next = text[++i];
    if (next == 'n') {
      result += '\n';
    } else if (next == 't') {
      result += '\t';
    } else {
      result += '\\';
      // Both bytes are copied and passed over, so in \\n the second backslash is used up here and
      // the n stays a letter.
      result += next;
    }
  }
  return result;
}
