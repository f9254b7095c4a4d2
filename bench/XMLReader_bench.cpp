// XMLReader against bare expat (namespace processing, empty handlers) on the
// same ~20 MB document, both reading the file in 32 KB blocks.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "BareExpat.h"
#include "BenchDocument.h"
#include "foundation/xml/XMLReader.h"

namespace {
constexpr size_t kDocumentBytes = 20 * 1024 * 1024;

const std::filesystem::path& Document() {
  static const std::filesystem::path path = WriteBenchDocument(kDocumentBytes);
  return path;
}

void BM_BareExpat(benchmark::State& state) {
  for (auto _ : state) {
    std::ifstream in(Document(), std::ios::binary);
    if (!ParseWithBareExpat(in)) state.SkipWithError("expat failed");
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file_size(Document())));
}

void BM_XMLReader(benchmark::State& state) {
  size_t elements = 0;
  for (auto _ : state) {
    std::ifstream in(Document(), std::ios::binary);
    XMLReader reader;
    if (!reader.Parse(in)) state.SkipWithError(reader.ErrorMessage().c_str());
    elements = reader.ElementCount();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file_size(Document())));
  state.counters["elements"] = double(elements);
}
}  // namespace

BENCHMARK(BM_BareExpat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XMLReader)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::printf("document: %s, %ju bytes\n", Document().c_str(),
              std::uintmax_t(file_size(Document())));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(Document().parent_path());
  return 0;
}
