// $Status=="open" & $Cost>2 over 100,000 notes: through a standing query's
// search, and through a hand-written loop making the same attribute reads.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "language/queries/AgentQuery.h"
#include "model/attributes/Props.h"
#include "model/values/Value.h"
#include "support/FakeHypertext.h"
#include "support/TestNode.h"

namespace {
constexpr int kNotes = 100000;
constexpr const char* kQuery = "$Status==\"open\" & $Cost>2";
// Open (a multiple of 3) and costing 3 or 4: 3 and 9 modulo 15.
constexpr std::size_t kMatches = kNotes / 15 * 2 + 2;

// Every third note is open; costs run 0 to 4.
class BenchDocument {
 public:
  BenchDocument() {
    document.props = std::make_shared<Props>();
    document.props->CreateBasicAttribute("User");
    document.props->CreateBasicAttribute("Status", "User", true, Value::kText);
    document.props->CreateBasicAttribute("Cost", "User", true, Value::kNumber);
    document.root = &root;
    root.document = &document;
    document.AddNode(&root);
    notes.reserve(kNotes);
    for (int i = 0; i < kNotes; ++i) {
      auto note = std::make_unique<TestNode>("note " + std::to_string(i));
      note->document = &document;
      note->values = {{"Status", i % 3 == 0 ? "open" : "closed"}, {"Cost", std::to_string(i % 5)}};
      // Appended after the previous note: adding sons one by one walks them all.
      if (notes.empty()) {
        root.AddSon(note.get());
      } else {
        notes.back()->AddBrother(note.get());
      }
      document.AddNode(note.get());
      notes.push_back(std::move(note));
    }
  }
  FakeHypertext document;
  TestNode root{"root"};
  std::vector<std::unique_ptr<TestNode>> notes;
};

BenchDocument& Document() {
  static BenchDocument document;
  return document;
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

void BM_HandLoop(benchmark::State& state) {
  BenchDocument& bench = Document();
  for (auto _ : state) {
    NodeVector found;
    for (Node* note : bench.document.GetAllNodes()) {
      if (note->IsAlias() || note->IsRoot()) continue;
      if (note->GetString("Status") == "open" && std::atof(note->GetString("Cost").c_str()) > 2) {
        found.Add(note);
      }
    }
    benchmark::DoNotOptimize(found.GetCount());
    if (found.GetCount() != kMatches) state.SkipWithError("wrong matches");
  }
  state.SetItemsProcessed(state.iterations() * kNotes);
}
BENCHMARK(BM_HandLoop)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
