/*
 * Limits the work one evaluation may do on a thread, nested evaluations included. The outermost
 * Scope starts a fresh count, Take and TakeIfFits charge against it, and once Take has refused,
 * both refuse until a new outermost scope begins. BoundedValue evaluates a tree inside such a
 * scope and remembers the notes on which it ran out.
 */
#include "language/parser/EvaluationWork.h"

#include <algorithm>

#include "language/parser/ActionErrors.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

namespace {
struct State {
  int depth = 0;
  long work = 0;
  long limit = EvaluationWork::kFloorWork;
  bool ranOut = false;
  bool told = false;
  std::string report;
};

State& Current() {
  thread_local State state;
  return state;
}

std::size_t NotesOf(const Node* context) {
  const Hypertext* document = context != nullptr ? context->GetHypertext() : nullptr;
  return document != nullptr ? document->CellCount() : 0;
}
}  // namespace

EvaluationWork::Scope::Scope() {
  State& state = Current();
  // Resetting on entry rather than on exit leaves the last figures readable after the scope has
  // ended.
  if (state.depth == 0) state = State();
  ++state.depth;
}

EvaluationWork::Scope::~Scope() {
  if (--Current().depth == 0) {
    // The report is a copy, since a listener that evaluates something opens a new outermost scope
    // and resets the state.
    const std::string report = TakeReport();
    if (!report.empty()) ActionErrors::Report(report);
  }
}

long EvaluationWork::LimitFor(std::size_t notes) {
  return kFloorWork + kWorkPerNote * static_cast<long>(notes);
}

bool EvaluationWork::Take(long units, const std::string& what, const Node* context) {
  State& state = Current();
  if (state.ranOut) return false;
  const std::size_t notes = NotesOf(context);
  // The limit can rise during an evaluation, when a context from a larger document turns up, but
  // never falls.
  state.limit = std::max(state.limit, LimitFor(notes));
  // Comparing with what is left avoids overflow in work + units. With 10 units left, 10 fit and 11
  // do not.
  if (units <= state.limit - state.work) {
    state.work += units;
    return true;
  }
  state.ranOut = true;
  state.report = what + ": too much work";
  return false;
}

long EvaluationWork::Taken() {
  return Current().work;
}

bool EvaluationWork::TakeIfFits(long units, const Node* context) {
  State& state = Current();
  const std::size_t notes = NotesOf(context);
  state.limit = std::max(state.limit, LimitFor(notes));
  // Unlike in Take, a refusal leaves no mark, so the caller can still go on with smaller work.
  if (state.ranOut || units > state.limit - state.work) return false;
  state.work += units;
  return true;
}

bool EvaluationWork::RanOut() {
  return Current().ranOut;
}

bool EvaluationWork::Outermost() {
  return Current().depth == 1;
}

const std::string& EvaluationWork::Report() {
  return Current().report;
}

std::string EvaluationWork::TakeReport() {
  State& state = Current();
  // One report is given per outermost evaluation: when Value has taken it, the scope's destructor
  // finds nothing to repeat.
  if (!state.ranOut || state.told) return {};
  state.told = true;
  return state.report;
}

bool StoppedNotes::Has(const Node* note) const {
  return note != nullptr && notes_.count({note->GetID().GetID(), note->GetID().GetCreator()}) != 0;
}

void StoppedNotes::Add(const Node* note) {
  if (note != nullptr) notes_.emplace(note->GetID().GetID(), note->GetID().GetCreator());
}

BoundedValue::BoundedValue(std::unique_ptr<AAValue> tree) : tree_(std::move(tree)) {}

bool BoundedValue::IsValid() const {
  return tree_->IsValid();
}

bool BoundedValue::FindNotes(Node* note, std::vector<std::string>& groups, NodeVector& found) {
  const EvaluationWork::Scope work;
  return tree_->FindNotes(note, groups, found);
}

std::string BoundedValue::Value(Node* note, std::vector<std::string>& groups) {
  stoppedBy_.clear();
  // A note that ran out before gets the empty text at once, without spending the work again.
  if (stopped_.Has(note)) return {};
  const EvaluationWork::Scope work;
  // Inside an evaluation that ran out already, the note is not to blame.
  if (EvaluationWork::RanOut()) return {};
  std::string value = tree_->Value(note, groups);
  if (!EvaluationWork::RanOut()) return value;
  // A nested value leaves the blame and the report to the outermost evaluation, whose total was
  // used up.
  if (!EvaluationWork::Outermost()) return {};
  stopped_.Add(note);
  stoppedBy_ = EvaluationWork::Report();
  const std::string report = EvaluationWork::TakeReport();
  if (!report.empty()) {
    ActionErrors::Report("an expression on \u201C" +
                         (note != nullptr ? note->Name() : std::string()) +
                         "\u201D stopped: " + report);
  }
  return {};
}
