// A large document settles. On the 20,000- and 100,000-note documents of agents,
// links and prototypes: reading against bare expat, with the word profiles
// built and without (goal: with them within 2x of without); opening as the
// program does (the document object and its first pass of rules, the word
// profiles left for idle time; goal: within 3x of reading without them); the
// word profiles then built in the document's idle slices (the whole and the
// longest slice); and two cycles of idle agent updates, the second of which
// finds nothing to change. settle_document writes the same document for
// timing the program itself.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BareExpat.h"
#include "DocumentBench.h"
#include "SettleDocument.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "document/TovraReader.h"
#include "foundation/files/SFile.h"
#include "foundation/xml/XMLReader.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/agents/AgentManager.h"
#include "model/notes/Node.h"
#include "model/document/Hypertext.h"
#include "model/profiles/LynxProfiles.h"
#include "model/profiles/WordProfiles.h"

namespace {

void BM_BareExpat(benchmark::State& state) {
  const std::filesystem::path path = SettleDocumentFile(int(state.range(0)));
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    if (!ParseWithBareExpat(in)) state.SkipWithError("expat failed");
  }
  state.counters["MB"] = double(file_size(path)) / 1e6;
}

// While it lives, notes keep word profiles (the program's engine) or none.
class ProfilesScope {
 public:
  explicit ProfilesScope(bool profiles)
      : previous_(WordProfiles::Install(profiles ? std::make_unique<LynxProfiles>() : nullptr)) {}
  ~ProfilesScope() { WordProfiles::Install(std::move(previous_)); }

 private:
  std::unique_ptr<WordProfiles> previous_;
};

// The reader into a bare model; with the second argument 1, every note's word
// profile is built as it is read.
void BM_ReadDocument(benchmark::State& state) {
  const SFile file = SFile::At(SettleDocumentFile(int(state.range(0))));
  const ProfilesScope profiles(state.range(1) == 1);
  for (auto _ : state) {
    auto bench = std::make_unique<BenchModel>();
    TovraReader reader(bench->model.Root(), nullptr, true);
    if (!reader.Parse(file)) state.SkipWithError(reader.ErrorMessage().c_str());
    state.PauseTiming();
    bench.reset();
    state.ResumeTiming();
  }
}

void SetUpOpening(const std::filesystem::path& path) {
  SetUpDocumentBench();
  TovraFormat::Install();
  AgentActionLanguage::Install();
  // Backups and preferences stay in the benchmark's own folder.
  setenv("XDG_DATA_HOME", (path.parent_path() / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (path.parent_path() / "config").c_str(), 1);
}

std::unique_ptr<TovraDoc> Open(const std::filesystem::path& path) {
  SFile file = SFile::At(path);
  return std::unique_ptr<TovraDoc>(TovraDoc::Create(nullptr, file, false));
}

// The document object made on the file, as opening it from the program does;
// the word profiles wait for idle time.
void BM_OpenDocument(benchmark::State& state) {
  const std::filesystem::path path = SettleDocumentFile(int(state.range(0)));
  SetUpOpening(path);
  const ProfilesScope profiles(true);
  for (auto _ : state) {
    std::unique_ptr<TovraDoc> document = Open(path);
    if (document == nullptr) {
      state.SkipWithError("the document did not open");
      break;
    }
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
}

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration elapsed) {
  return std::chrono::duration<double, std::milli>(elapsed).count();
}

// Each iteration opens the document untimed, word profiles on, measures it
// with `measure` and closes it untimed.
template <class Measure>
void MeasureOpened(benchmark::State& state, Measure measure) {
  const std::filesystem::path path = SettleDocumentFile(int(state.range(0)));
  SetUpOpening(path);
  const ProfilesScope profiles(true);
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TovraDoc> document = Open(path);
    state.ResumeTiming();
    if (document == nullptr) {
      state.SkipWithError("the document did not open");
      break;
    }
    measure(*document);
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
}

// The word profiles the opened document left, built in its idle slices: the
// sum, the longest slice (the event loop waits for it) and the slices.
void BM_BuildProfiles(benchmark::State& state) {
  MeasureOpened(state, [&state](TovraDoc& document) {
    Hypertext* model = document.GetHypertext();
    state.counters["notes_waiting"] = double(model->WaitingProfiles());
    double longest = 0;
    int slices = 0;
    while (!model->ProfilesReady()) {
      const Clock::time_point before = Clock::now();
      document.BuildProfiles();
      longest = std::max(longest, Milliseconds(Clock::now() - before));
      ++slices;
    }
    state.counters["longest_slice_ms"] = longest;
    state.counters["slices"] = slices;
  });
}

// The idle agent updates of the opened document, one after another, over two
// whole cycles from the root: the first gathers and tidies the aliases, the
// second finds the same and has nothing to tidy. For each, its sum and its
// longest update (the event loop waits for it).
void BM_AgentCycles(benchmark::State& state) {
  MeasureOpened(state, [&state](TovraDoc& document) {
    const Node* root = document.GetHypertext()->Root();
    for (const char* cycle : {"first", "second"}) {
      double sum = 0;
      double longest = 0;
      do {
        const Clock::time_point before = Clock::now();
        document.DoUpdateAgents(false);
        const double took = Milliseconds(Clock::now() - before);
        sum += took;
        longest = std::max(longest, took);
      } while (document.GetAgentManager().Cursor() != root);
      state.counters[std::string(cycle) + "_cycle_ms"] = sum;
      state.counters[std::string(cycle) + "_longest_ms"] = longest;
    }
  });
}

BENCHMARK(BM_BareExpat)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadDocument)
    ->ArgsProduct({{20'000, 100'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_OpenDocument)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BuildProfiles)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AgentCycles)->Arg(2'000)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
