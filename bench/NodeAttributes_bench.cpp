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

#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/notes/Node.h"
#include "model/values/Value.h"
#include "platform/PlatformFactoryQt.h"
#include "support/FakeHypertext.h"
#include "support/FakeLinks.h"

namespace {

constexpr int kNotes = 100'000;
// About fifty passes over the notes per benchmark.
constexpr double kMinSeconds = 2.0;

// The document of the benchmark: the test fake, without the list of all notes
// it keeps, whose upkeep would dominate making and destroying 100,000 notes.
class BenchHypertext : public FakeHypertext {
 public:
  void AddNode(Node* note) override {}
  void RemoveNode(Node* note) override {}
};

// A note that reads its prototype as concrete notes do: the source of its
// prototype link, kept in the note when the link is cached.
class PrototypedNote : public Node {
 public:
  explicit PrototypedNote(Hypertext* document) : Node(document) {}
  void SetPrototypeCache(const Link* link) override {
    source_ = link != nullptr ? link->SourceNode() : nullptr;
  }
  Node* GetPrototype() const override {
    return source_ != nullptr && !source_->IsHidden() ? source_ : nullptr;
  }

 private:
  Node* source_ = nullptr;
};

class Notes {
 public:
  Notes() {
    document_.props = std::make_shared<Props>();
    Props& props = *document_.props;
    Attribute* system = props.CreateBasicAttribute("System");
    for (const char* name : {"Created", "Modified"}) {
      props.CreateBasicAttribute(name, system, false, Value::kDate);
    }
    for (const char* name : {"Xpos", "Ypos", "Width", "Height", "Budget"}) {
      props.CreateBasicAttribute(name, system, true, Value::kNumber);
    }
    budget_ = props.GetAttribute("Budget");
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
  const std::vector<std::unique_ptr<Node>>& Owning() const { return owning_; }
  const std::vector<std::unique_ptr<Node>>& Inheriting() const { return inheriting_; }

 private:
  std::unique_ptr<Node> Make() { return std::make_unique<PrototypedNote>(&document_); }
  void Inherit(Node& note, Node& prototype) {
    links_.push_back(std::make_unique<FakeLink>(&prototype, &note, "prototype"));
    note.SetPrototypeCache(links_.back().get());
  }

  BenchHypertext document_;
  const Attribute* budget_ = nullptr;
  std::vector<std::unique_ptr<FakeLink>> links_;
  std::vector<std::unique_ptr<Node>> prototypes_;
  std::vector<std::unique_ptr<Node>> owning_;
  std::vector<std::unique_ptr<Node>> inheriting_;
};

// Made once for every benchmark and never destroyed: taking 300,000 notes apart
// at exit would only lengthen the run.
Notes& TheNotes() {
  static Notes* notes = new Notes;
  return *notes;
}

void ReadByAttribute(benchmark::State& state, const std::vector<std::unique_ptr<Node>>& notes) {
  const Attribute* budget = TheNotes().Budget();
  for (auto _ : state) {
    double sum = 0;
    for (const auto& note : notes) sum += note->Get(budget)->AsDouble();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(notes.size()));
}

void ReadByName(benchmark::State& state, const std::vector<std::unique_ptr<Node>>& notes) {
  for (auto _ : state) {
    double sum = 0;
    for (const auto& note : notes) sum += note->GetDouble("Budget");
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
