// Synchronising a document with a note service on this machine holding 5,000
// notes: the first pass downloads them all into "/Simplenote", the second
// finds nothing to do. The passes run as the application's idle time runs
// them (the idlers get a pass, then the loop waits out the rest of a frame),
// and the longest pass is how long the event loop stalled (goal: at most one
// frame, 16.7 ms; the whole first pass under 10 s, on a Release build). The
// progress placard is the program's own window, offscreen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "document/ProgressPlacard.h"
#include "document/TovraNoteKinds.h"
#include "framework/commanders/LPeriodical.h"
#include "model/document/Tovra.h"
#include "model/notes/Node.h"
#include "net/notes/NoteServer.h"
#include "net/notes/NoteServices.h"
#include "net/notes/SimplenoteImporter.h"
#include "support/FakeDocumentServices.h"
#include "support/ScopedInstall.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kNotes = 5000;
constexpr auto kFrame = std::chrono::milliseconds(16);

struct Pass {
  double seconds = 0;
  double longestMilliseconds = 0;
  int idlePasses = 0;
};

// Idle passes until the document's pass has ended.
Pass RunPass(Tovra& model, NoteServices& services) {
  Pass pass;
  const auto start = Clock::now();
  model.Sync();
  const SimplenoteImporter* importer = services.ImporterOf(&model);
  while (importer != nullptr && importer->IsBusy()) {
    const auto begun = Clock::now();
    const EventRecord event;
    LPeriodical::DevoteTimeToRepeaters(event);
    LPeriodical::DevoteTimeToIdlers(event);
    const auto took = Clock::now() - begun;
    pass.longestMilliseconds =
        std::max(pass.longestMilliseconds, std::chrono::duration<double, std::milli>(took).count());
    ++pass.idlePasses;
    std::this_thread::sleep_for(kFrame);
  }
  pass.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return pass;
}

void BM_SyncFiveThousandNotes(benchmark::State& state) {
  NoteServer server;
  for (int i = 0; i < kNotes; ++i) {
    server.Add("Note " + std::to_string(i) + "\nsome text of the note, line two\nline three");
  }
  ScopedInstall<TovraNoteKinds> kinds;
  // A running program has shown windows before: the placard's first making
  // (fonts, the window system) is no part of the pass.
  ProgressPlacard::Make()->SetTitle("Warming up");
  for (auto _ : state) {
    FakeDocumentServices services;
    auto& values = services.prefs.values;
    values["CheckSimplenote"] = "true";
    values["SimplenoteServer"] = server.Address();
    values["SimplenoteEmail"] = server.Email();
    values["SimplenotePassword"] = server.Password();
    ScopedInstall<NoteServices, NetworkServices> network;
    Tovra model(&services);
    const Pass first = RunPass(model, *network);
    const Pass second = RunPass(model, *network);
    const Node* container = model.Root()->FindChildNamed("Simplenote");
    int arrived = 0;
    for (const Node* note = container != nullptr ? container->Son() : nullptr; note != nullptr;
         note = note->Brother()) {
      ++arrived;
    }
    if (arrived != kNotes || !network->ImporterOf(&model)->LastError().empty()) {
      state.SkipWithError("the notes did not all arrive");
      break;
    }
    state.counters["first_pass_s"] = first.seconds;
    state.counters["first_longest_idle_ms"] = first.longestMilliseconds;
    state.counters["first_idle_passes"] = first.idlePasses;
    state.counters["second_pass_s"] = second.seconds;
    state.counters["second_longest_idle_ms"] = second.longestMilliseconds;
    state.counters["requests"] = server.RequestCount();
  }
}
BENCHMARK(BM_SyncFiveThousandNotes)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
