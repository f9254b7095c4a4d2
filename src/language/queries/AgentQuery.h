// A standing query: one query text of the expression language for one document.
// It is compiled on first use; it answers whether a note satisfies it and can
// search the whole document. The query belongs to a note (the document's root
// when none is given), which never satisfies it.
//
// A note satisfies the query when the query's value for it, without one pair of
// enclosing quotes, is not "", "0", "false" or "never". A text that does not
// compile, a regular expression that does not compile or fails while searching,
// or text nested too deeply makes the query invalid for good: it matches nothing
// and Error says why.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "language/parser/AAExpression.h"
#include "model/notes/NodeVector.h"

class Hypertext;
class Node;

class AgentQuery {
 public:
  using Groups = std::vector<std::string>;

  // Stores the arguments; nothing is compiled yet.
  AgentQuery(Hypertext* document, Node* own, const std::string& text, bool caseSensitive);
  virtual ~AgentQuery();
  AgentQuery(const AgentQuery&) = delete;
  AgentQuery& operator=(const AgentQuery&) = delete;

  // Compiles first when nothing is compiled yet.
  virtual bool IsValid();
  // Whether the note satisfies the query; the groups of its matches are appended.
  // 'asrt' for a null note.
  virtual bool Eval(const Node* note, Groups& groups);
  // Adds every satisfying note of the document (neither an alias nor the root)
  // to out; gives out's count afterwards. 'asrt' without a document.
  virtual int Search(NodeVector& out);
  // Always the empty text.
  virtual std::string Token() const;
  // Compiles the text; gives the tree, null when nothing compiled.
  virtual AAExpression* Parse();
  // Drops the tree and compiles again; an invalid query stays invalid.
  virtual AAExpression* Reparse();

  // Why the query is invalid; empty while it is valid.
  const std::string& Error() const { return error_; }

 private:
  void Invalidate(const std::string& why);

  std::string text_;
  bool valid_ = true;
  std::unique_ptr<AAExpression> tree_;
  Hypertext* document_;
  Node* own_;
  bool caseSensitive_;
  std::string error_;
};
