// XMLReader against bare expat (namespace processing, empty handlers) on the
// same ~20 MB document, both reading the file in 32 KB blocks.
#include <benchmark/benchmark.h>
#include <expat.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "BenchDocument.h"
#include "foundation/xml/XMLReader.h"

namespace {
constexpr size_t kDocumentBytes = 20 * 1024 * 1024;

const std::filesystem::path& Document() {
  static const std::filesystem::path path = WriteBenchDocument(kDocumentBytes);
  return path;
}

void StartElement(void*, const char*, const char**) {}
void EndElement(void*, const char*) {}
void CharData(void*, const char*, int) {}

bool ParseWithExpat(std::istream& in) {
  XML_Parser parser = XML_ParserCreateNS(nullptr, '*');
  XML_SetElementHandler(parser, StartElement, EndElement);
  XML_SetCharacterDataHandler(parser, CharData);
  std::vector<char> block(XMLReader::kBlockSize);
  bool ok = true;
  for (bool last = false; ok && !last;) {
    in.read(block.data(), std::streamsize(block.size()));
    last = !in;
    ok = XML_Parse(parser, block.data(), int(in.gcount()), last) == XML_STATUS_OK;
  }
  XML_ParserFree(parser);
  return ok;
}

void BM_BareExpat(benchmark::State& state) {
  for (auto _ : state) {
    std::ifstream in(Document(), std::ios::binary);
    if (!ParseWithExpat(in)) state.SkipWithError("expat failed");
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
