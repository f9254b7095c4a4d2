#include "language/queries/AgentAction.h"

#include <boost/regex.hpp>
#include "foundation/text/ArgList.h"
#include "language/statements/ActionDeletedException.h"
#include "language/parser/ActionErrors.h"
#include "language/parser/EvaluationWork.h"
#include "language/statements/NoAction.h"
#include "model/notes/Node.h"

namespace {
const char* const kTooDeep = "action nested too deeply";

std::string Stopped(const Node* note, const std::string& report) {
  return "an action on \u201C" + (note != nullptr ? note->Name() : std::string()) +
         "\u201D stopped: " + report;
}

// One level of action nesting for as long as it lives.
class Nesting {
 public:
  Nesting() { ++Depth(); }
  ~Nesting() { --Depth(); }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

  bool TooDeep() const { return Depth() > AgentAction::kMaxNesting; }

 private:
  static int& Depth() {
    thread_local int depth = 0;
    return depth;
  }
};
}  // namespace

AgentAction::AgentAction(Hypertext* document, const std::string& text)
    : text_(text), document_(document) {
  Parse();
}

AgentAction::~AgentAction() = default;

std::unique_ptr<Action> AgentAction::Compile(Hypertext* document, const std::string& text) {
  if (text.empty()) return std::make_unique<NoAction>();
  return std::make_unique<AgentAction>(document, text);
}

void AgentAction::Parse() {
  statements_.clear();
  // Too deep to compile: the run reports it.
  const Nesting nesting;
  if (nesting.TooDeep()) return;
  const ActionList items(text_, ';');
  for (const std::string& item : items.GetList()) {
    std::unique_ptr<AAToken> statement = AAToken::Create(document_, item);
    if (statement) statements_.push_back(std::move(statement));
  }
}

void AgentAction::Apply(Node* note, const std::vector<std::string>& groups) {
  const Nesting nesting;
  if (nesting.TooDeep()) {
    ActionErrors::Report(kTooDeep);
    return;
  }
  if (stopped_.Has(note)) return;
  // An owner that lets the action go during the run leaves it to this share.
  const std::shared_ptr<Action> running = weak_from_this().lock();
  // The run is one evaluation: its statements share one count of work.
  const EvaluationWork::Scope work;
  if (EvaluationWork::RanOut()) return;
  AAToken::Groups runGroups(groups);
  for (const std::unique_ptr<AAToken>& statement : statements_) {
    try {
      statement->Apply(note, runGroups);
    } catch (const ActionDeletedException&) {
      return;
    } catch (const boost::regex_error& failure) {
      // A pattern that failed while evaluating: the statement stored nothing.
      ActionErrors::Report(failure.what());
    }
    if (discarded_) return;
    if (EvaluationWork::RanOut()) return RunOutOfWork(note);
  }
}

// A rule would run out again on every pass of the rules: the action that
// started the evaluation runs no more on the note, and the terminal hears it
// once, with the note.
void AgentAction::RunOutOfWork(const Node* note) {
  if (!EvaluationWork::Outermost()) return;
  stopped_.Add(note);
  const std::string report = EvaluationWork::TakeReport();
  if (!report.empty()) ActionErrors::Report(Stopped(note, report));
}

bool AgentAction::IsValid() const {
  if (statements_.empty()) return false;
  for (const std::unique_ptr<AAToken>& statement : statements_) {
    if (!statement->IsValid()) return false;
  }
  return true;
}

void AgentAction::Discard() {
  discarded_ = true;
  for (const std::unique_ptr<AAToken>& statement : statements_) statement->Discard();
}
