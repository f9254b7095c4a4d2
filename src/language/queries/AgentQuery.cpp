#include "language/queries/AgentQuery.h"

#include <boost/regex.hpp>

#include "foundation/core/Failure.h"
#include "language/parser/AAStringValue.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

AgentQuery::AgentQuery(Hypertext* document, Node* own, const std::string& text, bool caseSensitive)
    : text_(text), document_(document), own_(own), caseSensitive_(caseSensitive) {}

AgentQuery::~AgentQuery() = default;

AAExpression* AgentQuery::Parse() {
  if (own_ == nullptr && document_ != nullptr) own_ = document_->Root();
  tree_ = AgentActionExpressionParser::Parse(text_, caseSensitive_);
  if (!tree_) {
    Invalidate("syntax error: " + text_);
  } else if (const auto* invalid = dynamic_cast<const AAInvalid*>(tree_.get());
             invalid != nullptr && !invalid->Text().empty()) {
    // The whole text failed: a pattern that does not compile, or too deep.
    Invalidate(invalid->Text());
  }
  return tree_.get();
}

AAExpression* AgentQuery::Reparse() {
  tree_.reset();
  return Parse();
}

bool AgentQuery::IsValid() {
  if (!tree_ && valid_) Parse();
  return valid_;
}

bool AgentQuery::Eval(const Node* note, Groups& groups) {
  ThrowIfNot(note != nullptr, "query evaluated for no note");
  if (!IsValid() || !tree_ || note == own_) return false;
  try {
    return tree_->Satisfied(const_cast<Node*>(note), groups);
  } catch (const boost::regex_error& failure) {
    Invalidate(failure.what());
    return false;
  }
}

int AgentQuery::Search(NodeVector& out) {
  ThrowIfNot(document_ != nullptr, "query searched without a document");
  const NodeVector notes = document_->GetAllNodes();
  Groups groups;
  for (Node* note : notes) {
    if (note->IsAlias() || note->IsRoot()) continue;
    groups.clear();
    if (Eval(note, groups)) out.Add(note);
  }
  return static_cast<int>(out.GetCount());
}

std::string AgentQuery::Token() const {
  return {};
}

void AgentQuery::Invalidate(const std::string& why) {
  valid_ = false;
  if (error_.empty()) error_ = why;
}
