#include "language/parser/EvaluationWork.h"

#include "language/parser/ActionErrors.h"

namespace {
struct State {
  int depth = 0;
  long work = 0;
  bool ranOut = false;
  std::string report;
};

State& Current() {
  thread_local State state;
  return state;
}
}  // namespace

EvaluationWork::Scope::Scope() {
  State& state = Current();
  if (state.depth == 0) state = State();
  ++state.depth;
}

EvaluationWork::Scope::~Scope() {
  --Current().depth;
}

bool EvaluationWork::Take(long units, const std::string& what) {
  State& state = Current();
  if (state.ranOut) return false;
  if (units <= kMaxWork - state.work) {
    state.work += units;
    return true;
  }
  state.ranOut = true;
  state.report = what + ": too much work";
  ActionErrors::Report(state.report);
  return false;
}

bool EvaluationWork::RanOut() {
  return Current().ranOut;
}

const std::string& EvaluationWork::Report() {
  return Current().report;
}

BoundedValue::BoundedValue(std::unique_ptr<AAValue> tree) : tree_(std::move(tree)) {}

bool BoundedValue::IsValid() const {
  return tree_->IsValid();
}

std::string BoundedValue::Value(Node* note, std::vector<std::string>& groups) {
  const EvaluationWork::Scope work;
  std::string value = tree_->Value(note, groups);
  return EvaluationWork::RanOut() ? std::string() : value;
}
