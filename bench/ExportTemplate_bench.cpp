// Evaluating a template of twenty codes for each of 20,000 notes against
// writing the same bytes (goal: within 3x), both into memory, so that the
// figures show the evaluation and not the file system. Both sides write one
// piece per note into a fresh stream, as an export writes its pages.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "DocumentBench.h"
#include "export/templates/ExportTemplate.h"
#include "model/notes/Node.h"

namespace {
const char* const kTemplate =
    "<li id=\"^idencode(^get(Cost)^)^\"><a href=\"^urlencode(^get(Tags)^)^\">^title^</a>\n"
    "<p>^get(Cost)^ ^get(Tags)^ ^created(this,y)^ ^modified(this,D M0 y)^ ^creator^</p>\n"
    "<p>^text(plain)^ / ^text(this,3,plain)^ / ^firstword(^text(plain)^)^</p>\n"
    "<p>^uppercase(^get(Tags)^)^ ^lowercase(^title^)^ ^lastword(^get(Tags)^)^</p>\n"
    "<p title=\"^encode(^title^)^\">^backslashencode(^get(Cost)^)^ ^opmlencode(^text(plain)^)^</p>\n"
    "<p>^title(parent)^ ^getfor(parent,Cost)^ ^comment(page end)^</p></li>\n";

struct Pages {
  Pages() {
    FillBenchModel(bench.model);
    for (Node* note = bench.model.Root()->Next(); note != nullptr; note = note->Next()) {
      notes.push_back(note);
    }
    ExportTemplate page(std::string(kTemplate), nullptr, nullptr);
    for (const Node* note : notes) texts.push_back(Evaluate(page, note));
    for (const std::string& text : texts) bytes += static_cast<long>(text.size());
  }
  static std::string Evaluate(ExportTemplate& page, const Node* note) {
    std::ostringstream out;
    page.Export(out, note, note, nullptr);
    return out.str();
  }

  BenchModel bench;
  std::vector<const Node*> notes;
  std::vector<std::string> texts;
  long bytes = 0;
};

Pages& SharedPages() {
  static Pages pages;
  return pages;
}

void BM_EvaluateTemplateToMemory(benchmark::State& state) {
  Pages& pages = SharedPages();
  ExportTemplate page(std::string(kTemplate), nullptr, nullptr);
  for (auto _ : state) {
    std::ostringstream out;
    for (const Node* note : pages.notes) page.Export(out, note, note, nullptr);
    // The position, not str(): a copy of the whole output is no part of writing it.
    benchmark::DoNotOptimize(static_cast<long>(out.tellp()));
  }
  state.SetBytesProcessed(state.iterations() * pages.bytes);
}

void BM_WriteSameBytesToMemory(benchmark::State& state) {
  Pages& pages = SharedPages();
  for (auto _ : state) {
    std::ostringstream out;
    for (const std::string& text : pages.texts) out << text;
    benchmark::DoNotOptimize(static_cast<long>(out.tellp()));
  }
  state.SetBytesProcessed(state.iterations() * pages.bytes);
}
// The same two into one stream whose memory is already there, rewound for
// each pass: neither side pays for fresh pages, which on a busy machine cost
// more than the copying itself, so these show the evaluation on its own.
void BM_EvaluateTemplateToWarmStream(benchmark::State& state) {
  Pages& pages = SharedPages();
  ExportTemplate page(std::string(kTemplate), nullptr, nullptr);
  std::ostringstream out;
  for (const std::string& text : pages.texts) out << text;
  for (auto _ : state) {
    out.seekp(0);
    for (const Node* note : pages.notes) page.Export(out, note, note, nullptr);
    benchmark::DoNotOptimize(static_cast<long>(out.tellp()));
  }
  state.SetBytesProcessed(state.iterations() * pages.bytes);
}

void BM_WriteSameBytesToWarmStream(benchmark::State& state) {
  Pages& pages = SharedPages();
  std::ostringstream out;
  for (const std::string& text : pages.texts) out << text;
  for (auto _ : state) {
    out.seekp(0);
    for (const std::string& text : pages.texts) out << text;
    benchmark::DoNotOptimize(static_cast<long>(out.tellp()));
  }
  state.SetBytesProcessed(state.iterations() * pages.bytes);
}

double Fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

}  // namespace

BENCHMARK(BM_EvaluateTemplateToMemory)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_WriteSameBytesToMemory)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_EvaluateTemplateToWarmStream)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_WriteSameBytesToWarmStream)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ComputeStatistics("min", Fastest);
BENCHMARK_MAIN();
