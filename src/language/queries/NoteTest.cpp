/*
 * Turns a query's expression tree into small test objects that answer for one note at a time.
 * Compile looks at the type of the tree's root: "&" and "|" compile both sides and join them,
 * while a comparison becomes a text test or a number test. A null from either side of a join makes
 * the whole result null, and the search then evaluates the tree itself for each note. The constant
 * is evaluated just once, for the sample note. The finished tests still refer to the tree's
 * comparisons and the attributes' definitions, so both must outlive them.
 */
#include "language/queries/NoteTest.h"

#include <compare>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "language/operators/AAComparison.h"
#include "language/operators/AALogical.h"
#include "language/operators/AAParenthetical.h"
#include "language/parser/AAAttributeValue.h"
#include "language/parser/AAStringValue.h"
#include "language/parser/ResultKind.h"
#include "model/attributes/Attribute.h"

namespace {
// "&" or "|" over tests whose values are truth values.
class Joined : public NoteTest {
 public:
  Joined(std::unique_ptr<NoteTest> left, std::unique_ptr<NoteTest> right, bool both)
      : left_(std::move(left)), right_(std::move(right)), both_(both) {}

  // The left side decides alone when it differs from both_. For "&" (both_ true) a false left
  // gives !both_, which is false; for "|" (both_ false) a true left gives true. Otherwise the
  // right side's answer is the result.
  bool Holds(const Node& note) const override {
    return left_->Holds(note) == both_ ? right_->Holds(note) : !both_;
  }

 private:
  std::unique_ptr<NoteTest> left_;
  std::unique_ptr<NoteTest> right_;
  bool both_;
};

// The note's value and the constant in the order the comparison was written.
class Comparison : public NoteTest {
 public:
  Comparison(const AAComparison& comparison, const Attribute* attribute, bool attributeFirst)
      : comparison_(comparison), attribute_(attribute), attributeFirst_(attributeFirst) {}

 protected:
  // The tests order the note's value against the constant, but the operator expects left against
  // right. For 5 < $X with a value of 7, the value is greater than the constant; 0 <=> greater
  // turns that into less, and "<" holds.
  bool InOrder(std::partial_ordering valueToConstant) const {
    return comparison_.Holds(attributeFirst_ ? valueToConstant : 0 <=> valueToConstant);
  }
  const Attribute* Definition() const { return attribute_; }

 private:
  // Borrowed from the query's tree, not owned: the test must be gone before the tree is dropped or
  // compiled again.
  const AAComparison& comparison_;
  const Attribute* attribute_;
  bool attributeFirst_;
};

// Compared byte by byte as texts.
class TextComparison : public Comparison {
 public:
  TextComparison(const AAComparison& comparison, const Attribute* attribute, bool attributeFirst,
                 std::string constant)
      : Comparison(comparison, attribute, attributeFirst), constant_(std::move(constant)) {}

  bool Holds(const Node& note) const override {
    // The view may point into this buffer, so it has to live until the comparison is done.
    std::string scratch;
    const std::string_view text = AAAttributeValue::TextOf(note, Definition(), scratch);
    return InOrder(text.compare(constant_) <=> 0);
  }

 private:
  std::string constant_;
};

// Compared as numbers.
class NumberComparison : public Comparison {
 public:
  NumberComparison(const AAComparison& comparison, const Attribute* attribute, bool attributeFirst,
                   double constant)
      : Comparison(comparison, attribute, attributeFirst), constant_(constant) {}

  bool Holds(const Node& note) const override {
    // Comparing doubles gives a partial ordering: a value that is not a number is unordered
    // against the constant, and reversing the sides leaves it unordered.
    return InOrder(AAAttributeValue::NumberOf(note, Definition()) <=> constant_);
  }

 private:
  double constant_;
};

bool IsTextKind(int kind) {
  return kind == ResultKind::kString || kind == ResultKind::kFile || kind == ResultKind::kAction ||
         kind == ResultKind::kNone;
}

// A quoted text, a number or a bare word that names no attribute: the same
// value for every note of the sample's document.
AAStringValue* Constant(AAExpression* operand, Node* sample) {
  if (operand == nullptr) return nullptr;
  // The exact type is asked for, so a class derived from these two is refused rather than taken
  // for a constant.
  const std::type_info& type = typeid(*operand);
  if (type != typeid(AAStringValue) && type != typeid(AANumber)) return nullptr;
  auto* constant = static_cast<AAStringValue*>(operand);
  return constant->NamedAttribute(sample) == nullptr ? constant : nullptr;
}

// The note's own attribute, read as text or as a number (a date is written in
// its own form, so it is left to the tree).
const Attribute* OwnAttribute(AAExpression* operand, Node* sample) {
  if (operand == nullptr || typeid(*operand) != typeid(AAAttributeValue)) return nullptr;
  const Attribute* attribute = static_cast<AAAttributeValue*>(operand)->OwnDefinition(sample);
  return attribute != nullptr && attribute->GetType() != ResultKind::kDate ? attribute : nullptr;
}

// One side must be the note's attribute and the other a constant. In $A == $B the left is taken as
// the attribute, the right is then no constant, and the result is null. In 5 < $X the left is no
// attribute, so the right is tried and attributeFirst is false.
std::unique_ptr<NoteTest> CompileComparison(AAComparison& comparison, Node* sample) {
  const Attribute* left = OwnAttribute(comparison.Left(), sample);
  const bool attributeFirst = left != nullptr;
  const Attribute* attribute = attributeFirst ? left : OwnAttribute(comparison.Right(), sample);
  AAStringValue* constant = Constant(attributeFirst ? comparison.Right() : comparison.Left(), sample);
  if (attribute == nullptr || constant == nullptr) return nullptr;
  // The comparison itself says how its sides are compared, so the test uses the same kind as the
  // tree; a kind that is neither text nor number is left to the tree.
  const int kind = comparison.ArgumentType(sample);
  AAExpression::Groups groups;
  if (IsTextKind(kind)) {
    return std::make_unique<TextComparison>(comparison, attribute, attributeFirst,
                                            constant->Value(sample, groups));
  }
  if (ResultKind::IsNumber(kind)) {
    return std::make_unique<NumberComparison>(comparison, attribute, attributeFirst,
                                              constant->Number(sample, groups));
  }
  return nullptr;
}

std::unique_ptr<NoteTest> CompileJoined(AALogicalOperator& joined, Node* sample, bool both) {
  // Joined handles plain truth values only, so an operator whose arguments are of another kind is
  // left to the tree.
  if (joined.ArgumentType(sample) != ResultKind::kTruth) return nullptr;
  std::unique_ptr<NoteTest> left = NoteTest::Compile(*joined.Left(), sample);
  if (!left) return nullptr;
  std::unique_ptr<NoteTest> right = NoteTest::Compile(*joined.Right(), sample);
  if (!right) return nullptr;
  return std::make_unique<Joined>(std::move(left), std::move(right), both);
}
}  // namespace

std::unique_ptr<NoteTest> NoteTest::Compile(AAExpression& tree, Node* sample) {
  if (sample == nullptr || !tree.IsValid()) return nullptr;
  const std::type_info& type = typeid(tree);
  if (type == typeid(AAAnd)) return CompileJoined(static_cast<AAAnd&>(tree), sample, true);
  if (type == typeid(AAOr)) return CompileJoined(static_cast<AAOr&>(tree), sample, false);
  // Parentheses give the value inside, whose truth words read as its truth.
  if (type == typeid(AAParenthetical)) {
    AAExpression* inner = tree.GetArgument();
    return inner != nullptr ? Compile(*inner, sample) : nullptr;
  }
  // Unlike the exact checks above, this cast accepts every class derived from AAComparison; which
  // orderings satisfy the operator is asked of the comparison object when a note is tested.
  if (auto* comparison = dynamic_cast<AAComparison*>(&tree)) {
    return CompileComparison(*comparison, sample);
  }
  return nullptr;
}
