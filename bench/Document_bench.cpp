// Loading and saving a 20,000-note document: loading against bare expat reading
// the same file (goal: within 1.2x of its wall time), saving against writing
// the same bytes (goal: within 1.5x wall), both through a plain stream and
// through SafeSave, which flushes to disk as saving does; and closing a
// document (goal: under 50 ms for 20,000 notes, and within about 10x the time
// of 2,000: growing in step with them).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "BareExpat.h"
#include "DocumentBench.h"
#include "document/TovraReader.h"
#include "document/TovraWriter.h"
#include "foundation/files/SFile.h"
#include "foundation/files/SafeSave.h"
#include "foundation/xml/XMLReader.h"

namespace {

std::string FileText() {
  std::ifstream in(BenchDocumentFile(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void BM_BareExpat(benchmark::State& state) {
  const std::filesystem::path& path = BenchDocumentFile();
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    if (!ParseWithBareExpat(in)) state.SkipWithError("expat failed");
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file_size(path)));
}

// Loading parses on a worker thread while the loading thread builds; with the
// argument 1, both run on the loading thread, one after the other.
void BM_LoadDocument(benchmark::State& state) {
  const SFile file = SFile::At(BenchDocumentFile());
  std::size_t notes = 0;
  for (auto _ : state) {
    auto bench = std::make_unique<BenchModel>();
    TovraReader reader(bench->model.Root(), nullptr, true);
    if (state.range(0) == 1) reader.RelayFrom(SIZE_MAX);
    if (!reader.Parse(file)) state.SkipWithError(reader.ErrorMessage().c_str());
    notes = bench->model.CellCount();
    // Destroying the notes is not loading them.
    state.PauseTiming();
    bench.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file_size(BenchDocumentFile())));
  state.counters["notes"] = double(notes);
}

void BM_SaveDocument(benchmark::State& state) {
  BenchModel bench;
  TovraReader reader(bench.model.Root(), nullptr, true);
  reader.Parse(SFile::At(BenchDocumentFile()));
  SFile target = SFile::At(BenchDocumentFile().parent_path() / "saved.lrd");
  for (auto _ : state) TovraWriter(bench.model).Write(target);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file_size(BenchDocumentFile())));
}

// Closing a document of 2,000 and of 20,000 notes: the time should grow in
// step with the notes.
void CloseDocument(benchmark::State& state, void (*fill)(Hypertext&, int)) {
  for (auto _ : state) {
    state.PauseTiming();
    auto bench = std::make_unique<BenchModel>();
    fill(bench->model, int(state.range(0)));
    state.ResumeTiming();
    bench.reset();
  }
  state.counters["notes"] = double(state.range(0));
}

void BM_CloseDocument(benchmark::State& state) {
  CloseDocument(state, FillBenchModel);
}

// The same for a document as a person's might be, with as many links as notes.
void BM_CloseLinkedDocument(benchmark::State& state) {
  CloseDocument(state, FillLinkedBenchModel);
}

void BM_WriteSameBytesSafely(benchmark::State& state) {
  const std::string text = FileText();
  const std::filesystem::path target = BenchDocumentFile().parent_path() / "bytes.lrd";
  for (auto _ : state) SafeSave::Write(target, text, 0644);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

// The least of the repetitions: the figure a busy machine disturbs least.
double Fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

void BM_WriteSameBytesPlainly(benchmark::State& state) {
  const std::string text = FileText();
  const std::filesystem::path target = BenchDocumentFile().parent_path() / "plain.lrd";
  for (auto _ : state) {
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
}  // namespace

BENCHMARK(BM_BareExpat)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_LoadDocument)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_CloseDocument)
    ->Arg(2'000)
    ->Arg(kBenchNotes)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_CloseLinkedDocument)
    ->Arg(2'000)
    ->Arg(kBenchNotes)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_WriteSameBytesSafely)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_WriteSameBytesPlainly)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK_MAIN();
