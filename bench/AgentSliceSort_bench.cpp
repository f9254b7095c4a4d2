// The re-sort after an agent's slice, in the program's own document model: an
// agent holding 50,000 aliases gains 50 more in one batch, made one after
// another from where its last alias went, as its slices make them, and the
// model re-sorts what the batch touched as it does while agents work. Sorted
// by name, by a number of the notes' own, and by the agent's default, the
// outline order. The outline is numbered before each slice, as a slice in the
// program numbers it. Goal: the re-sort costs about what the slice adds, not
// what the agent already holds. Only the delivery that re-sorts is timed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/changes/ChangeKinds.h"
#include "foundation/changes/StChanges.h"
#include "model/agents/Agent.h"
#include "model/attributes/Props.h"
#include "model/document/Tovra.h"
#include "model/notes/AliasNode.h"
#include "model/notes/CNode.h"
#include "model/values/Value.h"
#include "platform/PlatformFactoryQt.h"
#include "support/FakeDocumentServices.h"

namespace {

constexpr int kHeld = 50'000;
constexpr int kSlice = 50;
constexpr int kSlices = 40;

// A container of notes, and an agent holding aliases of the first kHeld,
// sorted as `sort` names ("" for the agent's default).
class SlicedAgent {
 public:
  explicit SlicedAgent(const std::string& sort) {
    const StChanges batch(&document_);
    document_.Attributes()->CreateBasicAttribute("Rank", "User", true, Value::kNumber);
    Node* notes = CNode::Create("notes", document_.Root(), nullptr, 0, 0, false);
    Node* last = nullptr;
    for (int i = 0; i < kHeld + kSlice * kSlices; ++i) {
      last = CNode::Create(("note " + std::to_string((i * 7919) % 100'003)).c_str(), notes, last,
                           0, 0, false);
      last->SetLong("Rank", (i * 7919) % 1000);
      originals_.push_back(last);
    }
    agent_ = Agent::Create("agent", document_.Root(), notes, 0, 0, false);
    agent_->Set("Sort", sort);
    for (int i = 0; i < kHeld; ++i) MakeAlias();
    document_.Root()->Changed(kChangeDisplay);
  }

  // Makes the next alias after the last one made.
  void MakeAlias() {
    lastMade_ = AliasNode::CreateFor(originals_[next_++], agent_, lastMade_, 0, 0, false);
  }
  Tovra& Document() { return document_; }

 private:
  FakeDocumentServices services_;
  Tovra document_{&services_};
  std::vector<Node*> originals_;
  Agent* agent_ = nullptr;
  Node* lastMade_ = nullptr;
  std::size_t next_ = 0;
};

void BM_SliceResort(benchmark::State& state, const std::string& sort) {
  SlicedAgent agent(sort);
  agent.Document().SortTouchedOnly(true);
  for (auto _ : state) {
    state.PauseTiming();
    agent.Document().UpdateOutlineOrder();
    auto batch = std::make_unique<StChanges>(&agent.Document());
    for (int i = 0; i < kSlice; ++i) agent.MakeAlias();
    state.ResumeTiming();
    batch.reset();
  }
}

BENCHMARK_CAPTURE(BM_SliceResort, by_name, std::string("Name"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kSlices);
BENCHMARK_CAPTURE(BM_SliceResort, by_number, std::string("Rank"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kSlices);
BENCHMARK_CAPTURE(BM_SliceResort, by_outline_order, std::string())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kSlices);

}  // namespace

int main(int argc, char** argv) {
  PlatformFactoryQt::InstallPlatform();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
