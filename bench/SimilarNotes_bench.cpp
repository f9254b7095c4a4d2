// Similar Notes over a 20,000-note document. Goal: the event loop never waits
// longer than one frame (16 ms) and the ten notes come. The ranking runs as the
// palette runs it, in idle passes that each take steps of the ranking until
// four milliseconds have gone by (LynxView::kStepBudget); before each ranking a
// note's text is changed, as a person would between two looks at the palette.
// The document's word profile is kept in step with each change, so the figures
// that matter are the longest pass and the longest text change: both are waits
// of the event loop. Each is also given in the thread's own processor time,
// which a busy machine's other work does not lengthen. The number of passes says
// how long the list takes to fill.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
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
  }
  Node* Note(int i) const { return notes_[std::size_t(i)]; }

 private:
  FakeDocumentServices services_;
  std::unique_ptr<Tovra> document_;
  std::vector<Node*> notes_;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

// A new text for a note: its words shift to others of the vocabulary.
std::string ChangedText(int round) {
  std::string text;
  for (int w = 0; w < kWordsPerNote; ++w)
    text += Word(unsigned(round * 7 + w * 13) % kVocabulary) + " ";
  return text;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// The processor time this thread has had, in milliseconds.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void BM_SimilarNotesInIdlePasses(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double longestPass = 0;
  double longestEdit = 0;
  double longestPassCpu = 0;
  double longestEditCpu = 0;
  std::size_t passes = 0;
  std::size_t found = 0;
  int which = 0;
  for (auto _ : state) {
    const Clock::time_point edited = Clock::now();
    const double editedCpu = ThreadMilliseconds();
    TheLibrary().Note((which * 31 + 5) % kNotes)->SetText(ChangedText(which));
    longestEdit = std::max(longestEdit, MillisecondsSince(edited));
    longestEditCpu = std::max(longestEditCpu, ThreadMilliseconds() - editedCpu);
    NodeVector similar;
    LynxThread thread(TheLibrary().Note(which++ % kNotes),
                      [&](const NodeVector& notes) { similar = notes; });
    bool running = true;
    while (running) {
      const Clock::time_point start = Clock::now();
      const double startCpu = ThreadMilliseconds();
      const Clock::time_point stop = start + kPassBudget;
      while (running && Clock::now() < stop) running = thread.Run();
      longestPass = std::max(longestPass, MillisecondsSince(start));
      longestPassCpu = std::max(longestPassCpu, ThreadMilliseconds() - startCpu);
      ++passes;
    }
    found = similar.size();
  }
  state.counters["longest_pass_ms"] = longestPass;
  state.counters["longest_edit_ms"] = longestEdit;
  state.counters["longest_pass_cpu_ms"] = longestPassCpu;
  state.counters["longest_edit_cpu_ms"] = longestEditCpu;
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
