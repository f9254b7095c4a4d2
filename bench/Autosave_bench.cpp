// How long one autosave of a 20,000-note document blocks the event loop: the
// whole of TovraDoc::Autosave, from the inscribing of the views to the file in
// place on disk (goal: under 100 ms on a Release build). Beside it, the part no
// faster text can take away: the flushes to disk of the new file and of its
// folder that make the save safe, timed alone on the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "DocumentBench.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "foundation/files/SFile.h"
#include "prefs/preferences/Prefs.h"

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

// Writes the document's bytes to a new file untimed, then times flushing it,
// renaming it over the old one and flushing the folder, as a save does.
void BM_FlushesOfASave(benchmark::State& state) {
  const std::filesystem::path folder = BenchDocumentFile().parent_path();
  std::ifstream in(BenchDocumentFile(), std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::filesystem::path fresh = folder / "flushed.new";
  const std::filesystem::path target = folder / "flushed.lrd";
  for (auto _ : state) {
    const int fd = open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || write(fd, text.data(), text.size()) != ssize_t(text.size())) {
      state.SkipWithError("cannot write the file");
      break;
    }
    const auto start = std::chrono::steady_clock::now();
    fsync(fd);
    close(fd);
    std::rename(fresh.c_str(), target.c_str());
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    fsync(dir);
    close(dir);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_FlushesOfASave)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
