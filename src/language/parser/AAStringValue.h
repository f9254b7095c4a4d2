// The leaves written as text: quoted strings, bare words (which read the
// attribute they name, when the document has one), numbers, the truth words, and
// the invalid value that the parser leaves where its input was malformed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "language/parser/AAExpression.h"
#include "model/attributes/AttributeBinding.h"

class AAStringValue : public AAExpression {
 public:
  // quote: the double or single quote the text was written in, 0 for a bare word.
  AAStringValue(const ExpressionToken& token, char quote);
  AAStringValue(const std::string& text, char quote);

  // A quoted text is itself; a bare word is the note's value of the attribute it
  // names, or the word when there is no such attribute.
  std::string Value(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;
  bool Quoted() const override;
  const std::string& Text() const { return text_; }
  // The definition a bare word names in the note's document; null for a
  // quoted text or a word that names none, which reads the same for every note
  // of that document.
  const Attribute* NamedAttribute(Node* note);
  // A quoted text or a word naming no definition reads nothing.
  bool ReadsStoredValuesOnly(Node* note, std::vector<const Attribute*>& read) override;

 private:
  char quote_;
  std::string text_;
  AttributeBinding binding_;
};

// A number as written ("12.75", "#ff", ".5"); its integer is read once, and so
// is its number when it is written in decimal digits alone.
class AANumber : public AAStringValue {
 public:
  explicit AANumber(const ExpressionToken& token);

  int GetNum(Node* note, Groups& groups) override;
  double Number(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;

 private:
  bool parsed_ = false;
  std::int32_t number_ = 0;
  // The number of a text of digits and points; nothing for other texts.
  std::optional<double> decimal_;
};

// The word "true" or "false".
class AABoolean : public AAStringValue {
 public:
  explicit AABoolean(const ExpressionToken& token);

  int ResultType(Node* note) override;
};

// Where the input was malformed: a word whose text is the message (possibly
// empty), and which is not valid.
class AAInvalid : public AAStringValue {
 public:
  explicit AAInvalid(const std::string& message = {});

  bool IsValid() const override;
};
