// The base of the program's small tokenizers, and the text operations (trimming,
// unquoting, escapes) used throughout the program. A tokenizer reads bytes from a
// stream it does not own; text is UTF-8 and no byte above 0x7F has a meaning of its
// own. Tokenizers never throw: they record an error text and return what they have.
#pragma once

#include <istream>
#include <string>
#include <string_view>

class Parser {
 public:
  // Turns off the stream's skipping of white space: every read returns the next byte.
  explicit Parser(std::istream& input);
  virtual ~Parser() = default;
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  // The stream's state is good.
  virtual bool good() const;
  // No error has been recorded.
  virtual bool OK() const;
  // Takes the next byte, swallowing the second of two backslashes. False at the end.
  virtual bool Read(char* c);
  // Takes the next byte, whatever it is. False at the end.
  virtual bool ReadRaw(char* c);
  // Reads up to and including the character; records an error when the input ends first.
  virtual bool Munch(char c);
  // The quoted string up to the closing quote (the opening one already consumed).
  virtual std::string GetQuote(char quote);
  // Records an error text, replacing any earlier one.
  virtual void Error(const std::string& text);
  virtual const std::string& GetError() const;
  // The rest of the input, byte for byte.
  virtual std::string Rest();
  // Looks at the next byte without taking it; false once the stream has failed.
  virtual bool NextCharIs(char c);
  virtual bool NextCharIsSpace();
  // A digit or a full stop.
  virtual bool NextCharIsNumeric();

  // Removes leading and trailing spaces, tabs, CR, LF and UTF-8 no-break spaces
  // (the pair C2 A0 only, never a lone A0 byte).
  static std::string Trim(const std::string& text);
  // The same trimmed text as a view into the text, copying nothing.
  static std::string_view Trimmed(std::string_view text);
  // Removes one pair of matching surrounding double or single quotes.
  static std::string TrimQuotes(const std::string& text);
  // What lies inside the balanced parentheses the text begins with; empty when
  // unbalanced. Escapes in quoted strings become their characters, or stay as
  // written when `keepEscapes`, for a reader that parses the content again.
  static std::string TrimParens(const std::string& text, bool keepEscapes = false);
  // The text with every occurrence of the character removed.
  static std::string Strip(const std::string& text, char c);
  // The text with every line feed removed; carriage returns stay.
  static std::string CRLF(const std::string& text);
  // Turns the escapes \n and \t into a line feed and a tab.
  static std::string EscapeCharacters(const std::string& text);

 protected:
  // The next byte as 0..255 without taking it, or -1 at the end or after a failure.
  int Peek();
  // Takes back the byte just read.
  void PutBack();
  // Records "unterminated expression: expected " and the awaited character.
  void Unterminated(char expected);

  std::istream& input_;
  std::string error_;
};
