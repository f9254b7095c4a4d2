// Reading an attribute on 100,000 notes: each note's own value, against the value
// each inherits through a chain of three prototypes (note -> P3 -> P2 -> P1, the
// value stored on P1). Every inherited read walks the chain, so it must stay
// cheap: the goal is within 2x of the own read. Reads go by the attribute, as the
// notes' own code reads, and by name, as the expression language does.
//
// The notes are made before any benchmark starts, and each benchmark runs long
// enough for many passes, so that neither the making nor a short run sways a
// figure.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "foundation/changes/StChanges.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Tovra.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/CNode.h"
#include "model/values/Value.h"
#include "platform/PlatformFactoryQt.h"
#include "support/FakeDocumentServices.h"

namespace {

constexpr int kNotes = 100'000;
// About fifty passes over the notes per benchmark.
constexpr double kMinSeconds = 2.0;

// The program's own notes in its own document model; each inheriting note reads
// its prototype through the prototype link the model caches on it.
class Notes {
 public:
  Notes() {
    // One delivery at the end, as when a document is read: each one looks at
    // every note.
    const StChanges batch(&document_);
    budget_ = document_.Attributes()->CreateBasicAttribute("Budget", "User", true, Value::kNumber);
    for (int i = 0; i < 3; ++i) prototypes_.push_back(Make());
    for (int i = 1; i < 3; ++i) Inherit(*prototypes_[i], *prototypes_[i - 1]);
    prototypes_[0]->Set(budget_, Value::ForDouble(1.5));
    for (int i = 0; i < kNotes; ++i) {
      owning_.push_back(Make());
      owning_.back()->Set(budget_, Value::ForDouble(i));
      inheriting_.push_back(Make());
      Inherit(*inheriting_.back(), *prototypes_.back());
    }
  }

  const Attribute* Budget() const { return budget_; }
  const std::vector<Node*>& Owning() const { return owning_; }
  const std::vector<Node*>& Inheriting() const { return inheriting_; }

 private:
  // After the last note made: finding the root's last son walks them all.
  Node* Make() {
    last_ = CNode::Create("note", document_.Root(), last_, 0, 0, false);
    return last_;
  }
  // The prototype link as the document reader adds it; the model caches it on
  // the note as it is added.
  void Inherit(Node& note, Node& prototype) {
    LinkRecord record;
    record.source = &prototype;
    record.dest = &note;
    record.name = "prototype";
    document_.Links()->Add(document_.CreateLink(record));
  }

  FakeDocumentServices services_;
  Tovra document_{&services_};
  const Attribute* budget_ = nullptr;
  Node* last_ = nullptr;
  std::vector<Node*> prototypes_;
  std::vector<Node*> owning_;
  std::vector<Node*> inheriting_;
};

// Made once for every benchmark and never destroyed: taking 300,000 notes apart
// at exit would only lengthen the run.
Notes& TheNotes() {
  static Notes* notes = new Notes;
  return *notes;
}

void ReadByAttribute(benchmark::State& state, const std::vector<Node*>& notes) {
  const Attribute* budget = TheNotes().Budget();
  for (auto _ : state) {
    double sum = 0;
    for (const Node* note : notes) sum += note->Get(budget)->AsDouble();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(notes.size()));
}

void ReadByName(benchmark::State& state, const std::vector<Node*>& notes) {
  for (auto _ : state) {
    double sum = 0;
    for (const Node* note : notes) sum += note->GetDouble("Budget");
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(notes.size()));
}

void BM_OwnValue(benchmark::State& state) {
  ReadByAttribute(state, TheNotes().Owning());
}
BENCHMARK(BM_OwnValue)->Unit(benchmark::kMillisecond)->MinTime(kMinSeconds);

void BM_ThroughThreePrototypes(benchmark::State& state) {
  ReadByAttribute(state, TheNotes().Inheriting());
}
BENCHMARK(BM_ThroughThreePrototypes)->Unit(benchmark::kMillisecond)->MinTime(kMinSeconds);

void BM_OwnValueByName(benchmark::State& state) {
  ReadByName(state, TheNotes().Owning());
}
BENCHMARK(BM_OwnValueByName)->Unit(benchmark::kMillisecond)->MinTime(kMinSeconds);

void BM_ThroughThreePrototypesByName(benchmark::State& state) {
  ReadByName(state, TheNotes().Inheriting());
}
BENCHMARK(BM_ThroughThreePrototypesByName)->Unit(benchmark::kMillisecond)->MinTime(kMinSeconds);

}  // namespace

int main(int argc, char** argv) {
  PlatformFactoryQt::InstallPlatform();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TheNotes();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
