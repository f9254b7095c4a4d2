// A compiled action: the statements of an action text, in order. Running it runs
// each statement on the note; a statement that fails (one that does not
// compile, or whose pattern fails while evaluating) reports and the next one
// still runs. A run stops early only when the action is discarded while it runs
// (its owner let it go, typically because a statement replaced the attribute
// value that cached it). The text is compiled once, when the action is made.
//
// Actions may run actions (action(), if branches); compiling and running are
// each bounded in depth, so text that runs itself cannot exhaust the stack.
// A run is one evaluation (EvaluationWork): once its work runs out the run
// stops and says so, and the action runs no more on that note; on every other
// note it still runs (a rule or OnAdd action many notes share, a stamp on the
// next selected note).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "language/parser/AAToken.h"
#include "language/parser/EvaluationWork.h"
#include "model/agents/Action.h"

class Hypertext;

class AgentAction : public Action {
 public:
  // How deep actions may nest, counting both compiling and running.
  static constexpr int kMaxNesting = 32;

  AgentAction(Hypertext* document, const std::string& text);
  ~AgentAction() override;

  void Apply(Node* note, const std::vector<std::string>& groups) override;
  // False without statements; otherwise whether every statement is valid.
  bool IsValid() const override;
  // Discards the statements too; a run in progress stops after its statement.
  void Discard() override;
  // Splits the text at ";" and compiles each statement; statements without a
  // valid form are left out.
  virtual void Parse();

  std::size_t StatementCount() const { return statements_.size(); }

  // The action for the text: NoAction for the empty text, otherwise an
  // AgentAction. Never null.
  static std::unique_ptr<Action> Compile(Hypertext* document, const std::string& text);

 private:
  // Ends the run that ran out of work on the note.
  void RunOutOfWork(const Node* note);

  std::string text_;
  Hypertext* document_;
  std::vector<std::unique_ptr<AAToken>> statements_;
  StoppedNotes stopped_;
  bool discarded_ = false;
};
