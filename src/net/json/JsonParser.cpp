#include "net/json/JsonParser.h"

#include <cstring>

namespace {

constexpr std::size_t kWordLength = 4;
constexpr const char* kNumberCharacters = "0123456789-+eE.";
constexpr const char* kSpaces = " \t\n\r\v\f";

JsonToken ErrorToken(const std::string& message) {
  return JsonToken(JsonToken::kError, message);
}

bool IsNumberStart(char c) {
  return c == '-' || (c >= '0' && c <= '9');
}

}  // namespace

JsonParser::JsonParser(std::istream& input) : Parser(input) {}

JsonParser::JsonParser(std::istream& input, int depth) : Parser(input), depth_(depth) {}

void JsonParser::SkipSpace() {
  while (Peek() >= 0 && std::strchr(kSpaces, Peek()) != nullptr) input_.get();
}

// Characters that cannot start a value are passed over.
JsonToken JsonParser::Token() {
  SkipSpace();
  char c = 0;
  while (ReadRaw(&c)) {
    if (c == '"') {
      PutBack();
      return String();
    }
    if (IsNumberStart(c)) {
      PutBack();
      return Number();
    }
    if (c == '[' || c == '{') {
      if (depth_ >= kMaxDepth) return ErrorToken("nesting too deep");
      PutBack();
      return c == '[' ? Array() : Object();
    }
    if (c == 'f' || c == 'n' || c == 't') return Word(c);
  }
  return ErrorToken("Unexpected end of data");
}

// When the input ends inside the word, its last character stands in for the
// missing ones; the fifth letter of "false" is taken without a look.
JsonToken JsonParser::Word(char first) {
  std::string word(1, first);
  char c = first;
  char next = 0;
  while (word.size() < kWordLength) {
    if (ReadRaw(&next)) c = next;
    word += c;
  }
  if (word == JsonToken::kNull) return JsonToken(JsonToken::kNull, word);
  if (word == JsonToken::kTrue) return JsonToken(JsonToken::kTrue, word);
  if (word == "fals") {
    if (ReadRaw(&next)) word += next;
    return JsonToken(JsonToken::kFalse, word);
  }
  return ErrorToken(word + ": syntax error");
}

// Escapes stay as written; the token decodes them when asked.
JsonToken JsonParser::String() {
  char c = 0;
  ReadRaw(&c);
  std::string text;
  while (ReadRaw(&c)) {
    if (c == '"') return JsonToken(JsonToken::kString, text);
    text += c;
    if (c != '\\' || !ReadRaw(&c)) continue;
    text += c;
    if (c != 'u') continue;
    for (std::size_t i = 0; i < kWordLength && ReadRaw(&c); ++i) text += c;
  }
  return ErrorToken("error: unterminated string");
}

JsonToken JsonParser::Number() {
  std::string text;
  while (Peek() >= 0 && std::strchr(kNumberCharacters, Peek()) != nullptr) {
    text += static_cast<char>(input_.get());
  }
  return JsonToken(JsonToken::kNumber, text);
}

JsonToken JsonParser::Nested() {
  return JsonParser(input_, depth_ + 1).Token();
}

// Any element, an error included, is kept; after an element only "," or "]" may come.
JsonToken JsonParser::Array() {
  input_.get();
  std::vector<JsonToken> elements;
  for (;;) {
    SkipSpace();
    if (NextCharIs(']')) {
      input_.get();
      JsonToken array(JsonToken::kArray, JsonToken::kArray);
      array.Set(std::move(elements));
      return array;
    }
    elements.push_back(Nested());
    SkipSpace();
    if (NextCharIs(',')) {
      input_.get();
    } else if (!NextCharIs(']')) {
      return ErrorToken("missing comma in array");
    }
  }
}

// Keys of any kind are named by their value; a later member replaces an
// earlier one of the same name, and members need no comma between them.
JsonToken JsonParser::Object() {
  input_.get();
  std::map<std::string, JsonToken> members;
  for (;;) {
    if (Peek() < 0) return ErrorToken("unclosed object: expected \"}\" ");
    SkipSpace();
    if (NextCharIs('}')) {
      input_.get();
      JsonToken object(JsonToken::kObject, JsonToken::kObject);
      object.Set(std::move(members));
      return object;
    }
    const std::string name = Nested().Value();
    SkipSpace();
    char c = 0;
    if (!ReadRaw(&c) || c != ':') return ErrorToken("expected \":\" ");
    SkipSpace();
    members[name] = Nested();
    SkipSpace();
    if (NextCharIs(',')) input_.get();
  }
}
