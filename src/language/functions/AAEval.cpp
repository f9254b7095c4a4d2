/*
 * Evaluates text as an expression at run time. AAEval::Value runs its tree to get the text, parses
 * that text and evaluates the outcome for the same subject note. Nested evals are held in check by
 * a count per thread, kept by EvalDepth, and by the work taken from EvaluationWork.
 */
#include "language/functions/AAEval.h"

#include "language/parser/AAStringValue.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "language/parser/EvaluationWork.h"
#include "model/notes/HTPath.h"

namespace {
// One eval inside another for as long as it lives.
class EvalDepth {
 public:
  EvalDepth() { ++Depth(); }
  ~EvalDepth() { --Depth(); }
  // A copy would lower the count on destruction without having raised it.
  EvalDepth(const EvalDepth&) = delete;
  EvalDepth& operator=(const EvalDepth&) = delete;

  bool TooDeep() const { return Depth() > AAEval::kMaxDepth; }

  static int& Depth() {
    thread_local int depth = 0;
    return depth;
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
  // Text that evaluates itself twice per level ends long before its depth
  // would stop it: the evaluation's work runs out.
  const EvaluationWork::Scope work;
  const EvalDepth depth;
  // The guard has already counted this eval, so 64 nested ones pass and the 65th gives the empty
  // text. Depth is tested first, so an eval that is too deep takes no work.
  if (depth.TooDeep() || !EvaluationWork::Take(EvaluationWork::kEvalWork, "eval", subject)) {
    return {};
  }
  const std::unique_ptr<AAExpression> computed =
      AgentActionExpressionParser::Parse(tree->Value(subject, groups), false);
  const std::string value = computed ? computed->Value(subject, groups) : std::string();
  // Checked again at the end, because the work may run out during the inner evaluation, and its
  // value must not be passed on then.
  return EvaluationWork::RanOut() ? std::string() : value;
}

int AAEval::Depth() {
  return EvalDepth::Depth();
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
  // The designator stays text until Value resolves it from the note; only the second argument is
  // parsed.
  return std::make_unique<AAEval>(arguments.at(0),
                                  AgentActionExpressionParser::Parse(arguments.at(1), false));
}
