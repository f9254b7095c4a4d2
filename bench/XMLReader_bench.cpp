// XMLReader against bare expat (namespace processing, empty handlers) on the
// same ~20 MB document, both reading the file in 32 KB blocks; and a file of
// one long text and one long attribute value, 5 and 20 MB each, whose time
// grows with their length.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "BareExpat.h"
#include "BenchDocument.h"
#include "foundation/files/SFile.h"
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

// An element whose attribute value and text are `megabytes` long each.
std::filesystem::path LongValues(int megabytes) {
  const std::filesystem::path path = Document().parent_path() / ("long" + std::to_string(megabytes) + ".xml");
  const std::string value(std::size_t(megabytes) << 20, 'w');
  std::ofstream(path, std::ios::binary) << "<root title=\"" << value << "\" >" << value << "</root>\n";
  return path;
}

void BM_XMLReaderLongValues(benchmark::State& state) {
  const std::filesystem::path path = LongValues(int(state.range(0)));
  size_t pieces = 0;
  for (auto _ : state) {
    XMLReader reader;
    if (!reader.Parse(SFile::At(path))) state.SkipWithError(reader.ErrorMessage().c_str());
    pieces = reader.PiecesFed();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file_size(path)));
  state.counters["pieces"] = double(pieces);
  std::filesystem::remove(path);
}
}  // namespace

BENCHMARK(BM_BareExpat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XMLReader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XMLReaderLongValues)->ArgName("megabytes")->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::printf("document: %s, %ju bytes\n", Document().c_str(),
              std::uintmax_t(file_size(Document())));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(Document().parent_path());
  return 0;
}
