// The one-argument text functions: each writes its operand's text in another
// form (an encoding, a case, a word of it). The same nodes serve the dot forms
// .lowercase, .uppercase, .capitalize and .json, which bind as tightly as the
// other dot-operators; the function forms bind as values do.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AAUnaryOperator.h"
#include "language/functions/FunctionElements.h"
#include "language/operators/OperatorPriority.h"

class AATextFunction : public AAUnaryOperator {
 public:
  AATextFunction(const std::string& name, std::unique_ptr<AAExpression> operand, int priority);

  // The operand's text transformed; the empty text without an operand.
  std::string Value(Node* note, Groups& groups) override;
  int Priority() const override;

 protected:
  virtual std::string Transform(const std::string& text) const = 0;

 private:
  int priority_;
};

// Bytes other than ASCII letters, digits and * + - . / : ? @ _ as "%" and two
// lower-case hexadecimal digits.
class AAURLEncode : public AATextFunction {
 public:
  explicit AAURLEncode(std::unique_ptr<AAExpression> operand);

 protected:
  std::string Transform(const std::string& text) const override;
};

// Line breaks, quotes, "&", "<" and ">" as character or entity references, for
// an XML or HTML attribute value.
class AAAttributeEncode : public AATextFunction {
 public:
  explicit AAAttributeEncode(std::unique_ptr<AAExpression> operand);

 protected:
  std::string Transform(const std::string& text) const override;
};

// The text with JSON string escapes, without surrounding quotes.
class AAJSONEncode : public AATextFunction {
 public:
  explicit AAJSONEncode(std::unique_ptr<AAExpression> operand,
                        int priority = OperatorPriority::kLeaf);

 protected:
  std::string Transform(const std::string& text) const override;
};

// "<" and ">" as entities, an "&" that begins no entity as "&amp;", characters
// from code 127 up as hexadecimal character references, double quotes as
// "&quot;".
class AAEscapeHTML : public AATextFunction {
 public:
  explicit AAEscapeHTML(std::unique_ptr<AAExpression> operand);

 protected:
  std::string Transform(const std::string& text) const override;
};

// The text unchanged: texts are UTF-8 already.
class AAUTF8 : public AATextFunction {
 public:
  explicit AAUTF8(std::unique_ptr<AAExpression> operand);

 protected:
  std::string Transform(const std::string& text) const override;
};

// An identifier made from the text: ASCII letters, digits and "_" kept, every
// run of other bytes one "_", and a "_" before a leading digit.
class AAIDEncode : public AATextFunction {
 public:
  explicit AAIDEncode(std::unique_ptr<AAExpression> operand);

 protected:
  std::string Transform(const std::string& text) const override;
};

// The first run of non-blank characters.
class AAFirstWord : public AATextFunction {
 public:
  explicit AAFirstWord(std::unique_ptr<AAExpression> operand);

 protected:
  std::string Transform(const std::string& text) const override;
};

// The last run of non-blank characters.
class AALastWord : public AATextFunction {
 public:
  explicit AALastWord(std::unique_ptr<AAExpression> operand);

 protected:
  std::string Transform(const std::string& text) const override;
};

// Full Unicode upper-case mapping.
class AAUppercase : public AATextFunction {
 public:
  explicit AAUppercase(std::unique_ptr<AAExpression> operand,
                       int priority = OperatorPriority::kLeaf);

 protected:
  std::string Transform(const std::string& text) const override;
};

// Full Unicode lower-case mapping.
class AALowercase : public AATextFunction {
 public:
  explicit AALowercase(std::unique_ptr<AAExpression> operand,
                       int priority = OperatorPriority::kLeaf);

 protected:
  std::string Transform(const std::string& text) const override;
};

// The words, each with an ASCII first letter made upper case, joined by single
// blanks.
class AACapitalize : public AATextFunction {
 public:
  explicit AACapitalize(std::unique_ptr<AAExpression> operand,
                        int priority = OperatorPriority::kLeaf);

 protected:
  std::string Transform(const std::string& text) const override;
};

using URLEncodeFunction = SingleArgumentFunction<AAURLEncode>;
using AttributeEncodeFunction = SingleArgumentFunction<AAAttributeEncode>;
using JSONEncodeFunction = SingleArgumentFunction<AAJSONEncode>;
using EscapeHTMLFunction = SingleArgumentFunction<AAEscapeHTML>;
using UnicodeFunction = SingleArgumentFunction<AAUTF8>;
using IDEncodeFunction = SingleArgumentFunction<AAIDEncode>;
using FirstWordFunction = SingleArgumentFunction<AAFirstWord>;
using LastWordFunction = SingleArgumentFunction<AALastWord>;
using UppercaseFunction = SingleArgumentFunction<AAUppercase>;
using LowercaseFunction = SingleArgumentFunction<AALowercase>;
using CapitalizeFunction = SingleArgumentFunction<AACapitalize>;
