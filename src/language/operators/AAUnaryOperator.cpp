/*
 * Holds the single argument of a node and passes its value through unless a subclass computes
 * something else. Left and right operand are the same slot, so tree building can replace or take
 * the argument from either side. Designators are resolved to notes from a context note, and the
 * caching variant remembers the last note found.
 */
#include "language/operators/AAUnaryOperator.h"

#include "foundation/text/Parser.h"
#include "language/operators/OperatorPriority.h"
#include "model/notes/HTPath.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

AAUnaryOperator::AAUnaryOperator(const std::string& text, std::unique_ptr<AAExpression> argument)
    : AAExpression(text), argument_(std::move(argument)) {}

std::string AAUnaryOperator::Value(Node* note, Groups& groups) {
  return argument_ ? argument_->Value(note, groups) : std::string();
}

int AAUnaryOperator::Priority() const {
  return OperatorPriority::kLeaf;
}

AAExpression* AAUnaryOperator::Right() {
  return argument_.get();
}

// The argument held before is destroyed, so a caller that still needs it must take it out first.
void AAUnaryOperator::SetLeft(std::unique_ptr<AAExpression> left) {
  argument_ = std::move(left);
}

void AAUnaryOperator::SetRight(std::unique_ptr<AAExpression> right) {
  argument_ = std::move(right);
}

// The node is left without an argument, and its value is then the empty text.
std::unique_ptr<AAExpression> AAUnaryOperator::TakeRight() {
  return std::move(argument_);
}

// With further arguments the answer is no, because just the first one is asked here.
bool AAUnaryOperator::ArgumentReadsStoredValuesOnly(Node* note,
                                                    std::vector<const Attribute*>& read) {
  return argument_ != nullptr && GetNextArgument() == nullptr &&
         argument_->ReadsStoredValuesOnly(note, read);
}

AAExpression* AAUnaryOperator::GetArgument() {
  return argument_.get();
}

Node* AAUnaryOperator::TargetNode(const std::string& designator, Node* context) {
  if (designator.empty()) return context;
  return HTPath(designator, false).Get(context);
}

namespace {
// Whether the note is still a live, shown note of the context's document. Asked of
// the document, never of the note: a note whose deletion was finalised is gone.
bool StillShown(const Node* note, const Node* context) {
  const Hypertext* document = context != nullptr ? context->GetHypertext() : nullptr;
  return document != nullptr && document->HasNode(note);
}
}  // namespace

Node* AAUnaryWithTarget::TargetNode(const std::string& designator, Node* context) {
  // This check comes before any use of the remembered pointer, which may belong to a destroyed
  // note. Without a context the memory is dropped too.
  if (cachedTarget_ != nullptr && !StillShown(cachedTarget_, context)) {
    cachedTarget_ = nullptr;
    cachedDesignator_.clear();
  }
  if (designator.empty()) return context;
  // A lookup that found no note is not reused: the null target fails this test, so a note created
  // later can be found.
  if (designator == cachedDesignator_ && context == cachedContext_ && cachedTarget_ != nullptr) {
    return cachedTarget_;
  }
  cachedTarget_ = HTPath(Parser::TrimQuotes(designator), false).Get(context);
  // The designator is remembered with its quotes, as callers pass it; they are trimmed for the
  // lookup alone.
  cachedDesignator_ = designator;
  cachedContext_ = context;
  return cachedTarget_;
}
