// A small table-driven tokenizer: operator tokens and bracketed tokens are
// tried in the order they were added; any other text up to a stop character is
// one word. Link guards are read with it.
#pragma once

#include <string>
#include <vector>

class Lexer {
 public:
  struct Token {
    std::string text;
    int code = 0;
  };
  struct Brace {
    std::string open;
    char close = '\0';
    int code = 0;
  };
  static constexpr int kEnd = 0;
  static constexpr int kWord = 1;

  Lexer(const char* text, const char* stops);
  virtual ~Lexer() = default;

  virtual void AddToken(const Token& token);
  virtual void AddToken(const char* text, int code);
  virtual void AddBrace(const Brace& brace);
  virtual void AddBrace(const char* open, char close, int code);

  // Reads the next token into `buffer` and returns its code: an operator's
  // code, a bracket's code with the text between the brackets, kWord with the
  // word (trailing blanks dropped), kEnd when nothing is left.
  virtual int token(std::string& buffer);
  virtual int find_operator(std::string& buffer);
  virtual void eat_space();
  // Starts again from the whole text.
  virtual void Reset();

 private:
  bool ReadOperator(std::string& buffer, int& code);
  bool ReadBracketed(std::string& buffer, int& code);
  void ReadWord(std::string& buffer);

  std::string rest_;
  std::string full_;
  std::string stops_;
  std::vector<Token> tokens_;
  std::vector<Brace> braces_;
};
