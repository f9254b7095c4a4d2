// $Status=="open" & $Cost>2 over 100,000 notes: through a standing query's
// search, and through hand-written loops making the same reads through the
// model's public interface. The notes are the program's own, in its own document
// model with the built-in catalogue, so that both sides pay what a real document
// costs. Then a document of 1,500 notes whose every rule counts the notes of
// each note of each note: a whole pass of its rules ends once each rule has
// used its evaluation's work. Opening runs such a pass for a second only and
// idle time the rest, a few ticks at a time (rule_opening_bench times it).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/changes/StChanges.h"
#include "language/parser/AgentActionLanguage.h"
#include "language/queries/AgentQuery.h"
#include "model/agents/Agent.h"
#include "model/attributes/Props.h"
#include "model/document/Stamp.h"
#include "model/document/Tovra.h"
#include "model/notes/CNode.h"
#include "model/values/Value.h"
#include "platform/PlatformFactoryQt.h"
#include "support/FakeDocumentServices.h"

namespace {
constexpr int kNotes = 100000;
constexpr const char* kQuery = "$Status==\"open\" & $Cost>2";
// Open (a multiple of 3) and costing 3 or 4: 3 and 9 modulo 15.
constexpr std::size_t kMatches = kNotes / 15 * 2 + 2;

// Every third note is open; costs run 0 to 4.
class BenchDocument {
 public:
  BenchDocument() {
    Props& props = *document.Attributes();
    status = props.CreateBasicAttribute("Status", "User", true, Value::kText);
    cost = props.CreateBasicAttribute("Cost", "User", true, Value::kNumber);
    props.CreateBasicAttribute("Count", "User", true, Value::kNumber);
    props.CreateBasicAttribute("Total", "User", true, Value::kNumber);
    // One delivery at the end, as when a document is read: each one looks at
    // every note.
    const StChanges batch(&document);
    Node* previous = nullptr;
    for (int i = 0; i < kNotes; ++i) {
      // Made after the previous note: finding the root's last son walks them all.
      Node* note = CNode::Create("note", document.Root(), previous, 0, 0, false);
      note->Set(status, Value::Create(i % 3 == 0 ? "open" : "closed"));
      note->Set(cost, Value::ForDouble(i % 5));
      previous = note;
    }
  }
  FakeDocumentServices services;
  Tovra document{&services};
  const Attribute* status = nullptr;
  const Attribute* cost = nullptr;
};

// Made once and never destroyed: taking 100,000 notes apart would only lengthen
// the run.
BenchDocument& Document() {
  static BenchDocument* document = new BenchDocument;
  return *document;
}

template <typename Matches>
void SearchByHand(benchmark::State& state, Matches matches) {
  BenchDocument& bench = Document();
  for (auto _ : state) {
    NodeVector found;
    for (Node* note : bench.document.GetAllNodes()) {
      if (note->IsAlias() || note->IsRoot()) continue;
      if (matches(*note)) found.Add(note);
    }
    benchmark::DoNotOptimize(found.GetCount());
    if (found.GetCount() != kMatches) state.SkipWithError("wrong matches");
  }
  state.SetItemsProcessed(state.iterations() * kNotes);
}

void BM_AgentQuerySearch(benchmark::State& state) {
  BenchDocument& bench = Document();
  AgentQuery query(&bench.document, nullptr, kQuery, false);
  for (auto _ : state) {
    NodeVector found;
    benchmark::DoNotOptimize(query.Search(found));
    if (found.GetCount() != kMatches) state.SkipWithError("wrong matches");
  }
  state.SetItemsProcessed(state.iterations() * kNotes);
}
BENCHMARK(BM_AgentQuerySearch)->Unit(benchmark::kMillisecond);

// The limit: the definitions looked up once, then each note's values read as
// text and as a number.
void BM_HandLoop(benchmark::State& state) {
  const Attribute* status = Document().status;
  const Attribute* cost = Document().cost;
  SearchByHand(state, [status, cost](const Node& note) {
    const Value* amount = note.Get(cost);
    return note.GetString(status) == "open" && amount != nullptr && amount->AsDouble() > 2;
  });
}
BENCHMARK(BM_HandLoop)->Unit(benchmark::kMillisecond);

// The same reads by name, each looking its definition up.
void BM_HandLoopByName(benchmark::State& state) {
  SearchByHand(state, [](const Node& note) {
    return note.GetString("Status") == "open" && note.GetDouble("Cost") > 2;
  });
}
BENCHMARK(BM_HandLoopByName)->Unit(benchmark::kMillisecond);

// One pass over every note for each of a count and a sum, as a rule, a stamp
// and an agent's query run it: ordinary work, never cut by the work limit.
constexpr const char* kPasses = "$Count=count(collect(all,$Name));$Total=sum(all,$Cost)";
// Costs run 0 to 4.
constexpr long kCostTotal = kNotes / 5 * 10;

void CheckPasses(benchmark::State& state, const Node& note) {
  if (note.GetString("Total") != std::to_string(kCostTotal)) state.SkipWithError("wrong sum");
}

void BM_RuleOverEveryNote(benchmark::State& state) {
  AgentActionLanguage::Install();
  Node* note = Document().document.Root()->Son();
  note->Set("Rule", kPasses);
  for (auto _ : state) {
    note->Set("Total", Value::ForInt(0));
    note->RunRule();
    CheckPasses(state, *note);
  }
  state.SetItemsProcessed(state.iterations() * kNotes * 2);
}
BENCHMARK(BM_RuleOverEveryNote)->Unit(benchmark::kMillisecond);

void BM_StampOverEveryNote(benchmark::State& state) {
  AgentActionLanguage::Install();
  Node* note = Document().document.Root()->Son()->Brother();
  const Stamp stamp("Totals", kPasses);
  for (auto _ : state) {
    note->Set("Total", Value::ForInt(0));
    stamp.ApplyTo(note);
    CheckPasses(state, *note);
  }
  state.SetItemsProcessed(state.iterations() * kNotes * 2);
}
BENCHMARK(BM_StampOverEveryNote)->Unit(benchmark::kMillisecond);

void BM_AgentQueryOverEveryNote(benchmark::State& state) {
  AgentActionLanguage::Install();
  // Made once: the other benchmarks' searches go on finding what they find.
  static Agent* agent = [] {
    Agent* made = Agent::Create("Totals", Document().document.Root(), nullptr, 0, 0, true);
    made->Set("AgentQuery", "count(collect(all,$Name))>" + std::to_string(kNotes - 1) +
                                " & sum(all,$Cost)==" + std::to_string(kCostTotal));
    return made;
  }();
  // The agent is the root's first note from then on, and never holds itself.
  Node* note = agent->Brother();
  for (auto _ : state) {
    std::vector<std::string> groups;
    if (!agent->Match(note, groups)) state.SkipWithError("the query failed");
  }
  state.SetItemsProcessed(state.iterations() * kNotes * 2);
}
BENCHMARK(BM_AgentQueryOverEveryNote)->Unit(benchmark::kMillisecond);

constexpr int kRuleNotes = 1500;
constexpr const char* kCubicRule =
    "$Text=count(collect(all,count(collect(all,count(collect(all,$Name))))))";

void BM_RulesThatRunOutOfWork(benchmark::State& state) {
  AgentActionLanguage::Install();
  FakeDocumentServices services;
  Tovra document{&services};
  std::vector<Node*> notes;
  Node* previous = nullptr;
  for (int i = 0; i < kRuleNotes; ++i) {
    const std::string name = "note " + std::to_string(i);
    previous = CNode::Create(name.c_str(), document.Root(), previous, 0, 0, false);
    previous->Set("Rule", kCubicRule);
    notes.push_back(previous);
  }
  // Once: a rule that ran out is not run again on its note.
  for (auto _ : state) {
    for (Node* note : notes) note->RunRule();
  }
  state.SetItemsProcessed(state.iterations() * kRuleNotes);
}
BENCHMARK(BM_RulesThatRunOutOfWork)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace

int main(int argc, char** argv) {
  PlatformFactoryQt::InstallPlatform();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Document();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
