// Similar Notes over a 20,000-note document: the ranking runs as the palette
// runs it, in idle passes that each take steps of the ranking until four
// milliseconds have gone by (LynxView::kStepBudget). The figure that matters
// is the longest pass, the longest the event loop waits: it must stay within
// one frame (16 ms). Bringing the document's word profile up to date is one
// step of the ranking, which later rankings skip for a minute: it is timed
// apart, once. The total time and the number of passes say how long the
// list takes to fill; the ten notes must come.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "foundation/changes/StChanges.h"
#include "model/document/Tovra.h"
#include "model/profiles/LynxProfiles.h"
#include "model/profiles/LynxThread.h"
#include "platform/PlatformFactoryQt.h"
#include "support/FakeDocumentServices.h"

namespace {

constexpr int kNotes = 20'000;
constexpr int kWordsPerNote = 40;
constexpr int kVocabulary = 3'000;
// The palette's budget for one idle pass.
constexpr auto kPassBudget = std::chrono::milliseconds(4);

// A word of letters for the number: profiles keep no digits.
std::string Word(unsigned number) {
  std::string word = "w";
  for (; number != 0; number /= 26) word += char('a' + number % 26);
  return word + "ion";
}

// Notes of forty words each, drawn from a vocabulary of 3,000.
class Library {
 public:
  Library() {
    WordProfiles::Install(std::make_unique<LynxProfiles>());
    document_ = std::make_unique<Tovra>(&services_);
    const StChanges batch(document_.get());
    Node* last = nullptr;
    unsigned seed = 7;
    for (int i = 0; i < kNotes; ++i) {
      std::string text;
      for (int w = 0; w < kWordsPerNote; ++w) {
        seed = seed * 1103515245u + 12345u;
        text += Word((seed >> 8) % kVocabulary) + " ";
      }
      last = document_->MakeNode("note " + std::to_string(i), document_->Root(), last, 0, 0);
      last->SetText(text);
      notes_.push_back(last);
    }
    // The step that brings the document's profile up to date, timed once:
    // the rankings below reuse the profile, as the model does for a minute.
    const auto start = std::chrono::steady_clock::now();
    document_->PrepareLynx();
    prepareMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  Node* Note(int i) const { return notes_[std::size_t(i)]; }
  double PrepareMs() const { return prepareMs_; }

 private:
  FakeDocumentServices services_;
  std::unique_ptr<Tovra> document_;
  std::vector<Node*> notes_;
  double prepareMs_ = 0;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

void BM_SimilarNotesInIdlePasses(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double longest = 0;
  std::size_t passes = 0;
  std::size_t found = 0;
  int which = 0;
  for (auto _ : state) {
    NodeVector similar;
    LynxThread thread(TheLibrary().Note(which++ % kNotes), [&](const NodeVector& notes) { similar = notes; });
    bool running = true;
    while (running) {
      const Clock::time_point start = Clock::now();
      const Clock::time_point stop = start + kPassBudget;
      while (running && Clock::now() < stop) running = thread.Run();
      const double pass = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      longest = std::max(longest, pass);
      ++passes;
    }
    found = similar.size();
  }
  state.counters["longest_pass_ms"] = longest;
  state.counters["profile_prepare_ms"] = TheLibrary().PrepareMs();
  state.counters["passes_per_ranking"] = double(passes) / double(state.iterations());
  state.counters["notes_listed"] = double(found);
}
BENCHMARK(BM_SimilarNotesInIdlePasses)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  PlatformFactoryQt::InstallPlatform();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TheLibrary();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
