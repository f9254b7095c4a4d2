// A node of a compiled expression tree: the frame every value, operator and
// function of the action language builds on. Evaluating a node for a note gives
// text; numbers, truth values, dates and lists are all texts that each operator
// reads in the form it needs. Number and Truth read a value as a number or a
// truth value; nodes that know the result without writing their text answer
// them directly, always as the text would read.
//
// A node owns its next link, which chains the arguments of a function call (and
// holds a left operand handed to a plain value); destroying a node destroys the
// chain behind it. Operator subclasses own their operands as well. The parser
// moves nodes between owners while it composes a tree (SetLeft, SetRight,
// TakeRight), so no node is ever held twice.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "foundation/time/STime.h"
#include "model/values/AAValue.h"

class Attribute;
class AttributeToken;
class ExpressionToken;
class Node;

class AAExpression : public AAValue {
 public:
  using Groups = std::vector<std::string>;

  static const std::string& kTrue;
  static const std::string& kFalse;

  explicit AAExpression(std::string token);
  explicit AAExpression(const ExpressionToken& token);
  // Destroys the chain of next links, one link at a time.
  ~AAExpression() override;
  AAExpression(const AAExpression&) = delete;
  AAExpression& operator=(const AAExpression&) = delete;

  // The empty text; every concrete node gives its own. Groups carries the match
  // groups of an enclosing pattern match and is passed through unchanged.
  std::string Value(Node* note, Groups& groups) override;
  // The value read for a wanted kind; only the prefix operators heed the kind.
  virtual std::string Get(Node* note, int kind, Groups& groups);
  virtual int Priority() const;

  // Operand access for composition. A plain value is its own left and right; its
  // left operand goes to the next link and a right operand is dropped. A node
  // whose priority is below the leaf priority holds a right operand and overrides
  // these.
  virtual AAExpression* Left();
  virtual AAExpression* Right();
  virtual void SetLeft(std::unique_ptr<AAExpression> left);
  virtual void SetRight(std::unique_ptr<AAExpression> right);
  // Hands over the right operand; null for a plain value.
  virtual std::unique_ptr<AAExpression> TakeRight();
  virtual void SetNext(std::unique_ptr<AAExpression> next);

  bool IsValid() const override;
  // The source text the node was built from.
  virtual std::string Token() const;
  // The value read as a 32-bit integer (NumberFor).
  virtual int GetNum(Node* note, Groups& groups);
  // The value read as a number (NumberIn), as operators read their operands.
  virtual double Number(Node* note, Groups& groups);
  // Whether the value reads as true (LogicalResult).
  virtual bool Truth(Node* note, Groups& groups);
  // Whether a query of this expression takes the note: the value without one
  // pair of enclosing quotes reads as true.
  virtual bool Satisfied(Node* note, Groups& groups);
  // The value read by the date reader; never when it reads no date.
  virtual STime GetDate(Node* note, Groups& groups);
  // A function's first argument; null for other nodes.
  virtual AAExpression* GetArgument();
  // The argument after this one: the next link.
  virtual AAExpression* GetNextArgument();
  // ResultKind of the value for the note; kNone unless a node knows better.
  virtual int ExpressionType(Node* note);
  virtual int ResultType(Node* note);
  // True for a string literal written in quotes.
  virtual bool Quoted() const;
  // Whether the node gathers a list that it can count as it gathers it
  // (collect); `count` is then the number of items its value would hold.
  // The work taken is the value's.
  virtual bool CountItems(Node* note, Groups& groups, std::size_t& count);
  // Exactly one argument: a first argument without a next one.
  bool SingleArgument();
  // Whether the value for a note reads nothing but that note's values of
  // stored-only definitions (Attribute::IsStoredOnly), which are added to
  // `read`: false for a node that may read anything else (other notes, the
  // outline, text, worked-out values, the clock) and for every kind that
  // cannot tell, as here.
  virtual bool ReadsStoredValuesOnly(Node* note, std::vector<const Attribute*>& read);

  // Assignment. The value for the context note is stored into the target's
  // attribute that the token names, or into its facet; a set attribute stores
  // its usual form. Gives the text stored.
  virtual std::string DoAssign(Node* target, Node* context, const AttributeToken& token,
                               Groups& groups);
  // Replaces one part of the target's date (year, month, day, hour, minute) or
  // colour (red, green, blue as 0-255; hue, saturation, brightness) attribute by
  // the number the text reads as. Gives the attribute's value after; the empty
  // text, storing nothing, for any other facet.
  virtual std::string SetFacet(Node* target, const AttributeToken& token, const std::string& text);

  // A text read as an integer: empty is 0; "#" and hexadecimal digits; otherwise
  // the leading decimal integer. What cannot be read (or does not fit) is 0.
  static int NumberFor(const std::string& text);
  // A text read as a number: a date is its count of days since the zero time;
  // "#" starts hexadecimal digits; otherwise the leading decimal number.
  static double NumberIn(const std::string& text);

 private:
  std::string token_;
  std::unique_ptr<AAExpression> next_;
};
