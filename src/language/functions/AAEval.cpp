#include "language/functions/AAEval.h"

#include "language/parser/AAStringValue.h"
#include "language/parser/ActionErrors.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "model/notes/HTPath.h"

namespace {
const char* const kTooMuchWork = "eval: too much work";

// One eval inside the evaluation for as long as it lives. The outermost eval
// starts the evaluation's count of evals; once the count passes the bound,
// every eval of that evaluation answers the empty text, so text that evaluates
// itself more than once per level ends long before its depth would stop it.
class StEvalScope {
 public:
  StEvalScope() {
    State& state = Current();
    if (state.depth == 0) state = State();
    ++state.depth;
  }
  ~StEvalScope() { --Current().depth; }
  StEvalScope(const StEvalScope&) = delete;
  StEvalScope& operator=(const StEvalScope&) = delete;

  // Whether this eval may run: not too deep, and work left, which it takes. The
  // first eval refused for work reports it.
  bool MayRun() const {
    State& state = Current();
    if (state.depth > AAEval::kMaxDepth || state.exhausted) return false;
    if (++state.evaluations <= AAEval::kMaxEvaluations) return true;
    state.exhausted = true;
    ActionErrors::Report(kTooMuchWork);
    return false;
  }
  // The evaluation's work ran out.
  bool Exhausted() const { return Current().exhausted; }

 private:
  struct State {
    int depth = 0;
    int evaluations = 0;
    bool exhausted = false;
  };

  static State& Current() {
    thread_local State state;
    return state;
  }
};
}  // namespace

AAEval::AAEval(const std::string& designator, std::unique_ptr<AAExpression> tree)
    : AAUnaryOperator("eval", std::move(tree)), designator_(designator) {}

std::string AAEval::Value(Node* note, Groups& groups) {
  AAExpression* tree = GetArgument();
  if (tree == nullptr) return {};
  Node* subject = designator_.empty() ? note : HTPath(designator_, false).Get(note);
  if (subject == nullptr) return {};
  const StEvalScope scope;
  if (!scope.MayRun()) return {};
  const std::unique_ptr<AAExpression> computed =
      AgentActionExpressionParser::Parse(tree->Value(subject, groups), false);
  const std::string value = computed ? computed->Value(subject, groups) : std::string();
  return scope.Exhausted() ? std::string() : value;
}

std::unique_ptr<ExpressionElement> EvalFunction::Clone() const {
  return std::make_unique<EvalFunction>();
}

std::unique_ptr<AAExpression> EvalFunction::Parse(AgentActionExpressionParser& parser) {
  GetArguments(parser);
  const ArgList& arguments = ArgumentList();
  if (arguments.empty()) return std::make_unique<AAInvalid>("eval: syntax error");
  if (arguments.size() == 1) {
    return std::make_unique<AAEval>("", AgentActionExpressionParser::Parse(arguments.at(0), false));
  }
  return std::make_unique<AAEval>(arguments.at(0),
                                  AgentActionExpressionParser::Parse(arguments.at(1), false));
}
