/*
 * Cuts tokens off the front of rest_, while full_ keeps the whole text so that Reset can start
 * again. The operator and bracket tables are filled before reading begins. Each call of token
 * drops leading blanks, then tries operators, brackets and finally a word, and the first reader
 * that matches removes what it took.
 */
#include "model/links/Lexer.h"

#include "foundation/text/CharClass.h"

#include <algorithm>

namespace {

}  // namespace

Lexer::Lexer(const char* text, const char* stops)
    : rest_(text ? text : ""), full_(rest_), stops_(stops ? stops : "") {}

void Lexer::AddToken(const Token& token) {
  tokens_.push_back(token);
}

void Lexer::AddToken(const char* text, int code) {
  AddToken(Token{text, code});
}

void Lexer::AddBrace(const Brace& brace) {
  braces_.push_back(brace);
}

void Lexer::AddBrace(const char* open, char close, int code) {
  AddBrace(Brace{open, close, code});
}

int Lexer::token(std::string& buffer) {
  buffer.clear();
  eat_space();
  if (rest_.empty()) return kEnd;
  int code = kEnd;
  if (ReadOperator(buffer, code) || ReadBracketed(buffer, code)) return code;
  ReadWord(buffer);
  return kWord;
}

int Lexer::find_operator(std::string& buffer) {
  eat_space();
  return token(buffer);
}

void Lexer::eat_space() {
  std::size_t blanks = 0;
  while (blanks < rest_.size() && CharClass::IsAsciiWhiteSpace(rest_[blanks])) ++blanks;
  rest_.erase(0, blanks);
}

void Lexer::Reset() {
  rest_ = full_;
}

bool Lexer::ReadOperator(std::string& buffer, int& code) {
  // The first match wins, so an operator that begins with another one must be added before the
  // shorter one.
  for (const Token& candidate : tokens_) {
    if (candidate.text.empty() || rest_.compare(0, candidate.text.size(), candidate.text) != 0) {
      continue;
    }
    buffer = candidate.text;
    rest_.erase(0, candidate.text.size());
    code = candidate.code;
    return true;
  }
  return false;
}

bool Lexer::ReadBracketed(std::string& buffer, int& code) {
  for (const Brace& candidate : braces_) {
    if (candidate.open.empty() || rest_.compare(0, candidate.open.size(), candidate.open) != 0) {
      continue;
    }
    // The closing character is looked for from the rest's second character on.
    const std::size_t from = std::max<std::size_t>(1, candidate.open.size());
    const std::size_t close = rest_.find(candidate.close, from);
    // Without a closing character the whole remainder becomes the content. Otherwise "Home" in
    // quotes has its close at 5, gives the 4 characters from 1, and 6 are erased.
    if (close == std::string::npos) {
      buffer = rest_.substr(candidate.open.size());
      rest_.clear();
    } else {
      buffer = rest_.substr(candidate.open.size(), close - candidate.open.size());
      rest_.erase(0, close + 1);
    }
    code = candidate.code;
    return true;
  }
  return false;
}

void Lexer::ReadWord(std::string& buffer) {
  // With the stops "&|", the text "red wine & x" gives "red wine" and leaves "& x" for the next
  // call.
  std::size_t end = rest_.find_first_of(stops_);
  if (end == std::string::npos) end = rest_.size();
  buffer = rest_.substr(0, end);
  while (!buffer.empty() && CharClass::IsAsciiWhiteSpace(buffer.back())) buffer.pop_back();
  rest_.erase(0, end);
}
