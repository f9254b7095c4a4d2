// How long one autosave of a 20,000-note document blocks the event loop: the
// whole of TovraDoc::Autosave, from the inscribing of the views to the file in
// place on disk (goal: under 100 ms on a Release build).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "DocumentBench.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "foundation/files/SFile.h"
#include "prefs/Prefs.h"

namespace {

void BM_Autosave(benchmark::State& state) {
  SetUpDocumentBench();
  TovraFormat::Install();
  const std::filesystem::path folder = BenchDocumentFile().parent_path();
  // Backups and preferences stay in the benchmark's own folder.
  setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  std::filesystem::copy_file(BenchDocumentFile(), folder / "autosaved.lrd",
                             std::filesystem::copy_options::overwrite_existing);
  SFile file = SFile::At(folder / "autosaved.lrd");
  std::unique_ptr<TovraDoc> document(TovraDoc::Create(nullptr, file, false));
  if (document == nullptr) {
    state.SkipWithError("the document did not open");
    return;
  }
  document->GetPreferences().autosave = true;
  for (auto _ : state) {
    document->SetModified(true);
    if (!document->Autosave()) state.SkipWithError("the autosave failed");
  }
  state.counters["notes"] = double(document->GetHypertext()->CellCount());
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.GetLength()));
}
BENCHMARK(BM_Autosave)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
