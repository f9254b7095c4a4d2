// Evaluating a template of twenty codes for each of 20,000 notes against
// writing the same bytes (goal: within 3x). An export writes one page file per
// note, so both sides write each page to its own file in a private folder; the
// same pair into memory shows the evaluation alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DocumentBench.h"
#include "export/templates/ExportTemplate.h"
#include "foundation/files/WellKnownFolders.h"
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
    folder = WellKnownFolders::PrivateTemporary() / "template-bench";
    std::filesystem::create_directories(folder);
    ExportTemplate page(std::string(kTemplate), nullptr, nullptr);
    for (const Node* note : notes) texts.push_back(Evaluate(page, note));
  }
  ~Pages() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  static std::string Evaluate(ExportTemplate& page, const Node* note) {
    std::ostringstream out;
    page.Export(out, note, note, nullptr);
    return out.str();
  }
  std::filesystem::path FileFor(std::size_t index) const {
    return folder / (std::to_string(index) + ".html");
  }

  BenchModel bench;
  std::vector<const Node*> notes;
  std::vector<std::string> texts;
  std::filesystem::path folder;
};

Pages& SharedPages() {
  static Pages pages;
  return pages;
}

void BM_EvaluateTemplateToFiles(benchmark::State& state) {
  Pages& pages = SharedPages();
  ExportTemplate page(std::string(kTemplate), nullptr, nullptr);
  for (auto _ : state) {
    for (std::size_t i = 0; i < pages.notes.size(); ++i) {
      std::ofstream(pages.FileFor(i), std::ios::binary) << Pages::Evaluate(page, pages.notes[i]);
    }
  }
}

void BM_WriteSameBytesToFiles(benchmark::State& state) {
  Pages& pages = SharedPages();
  for (auto _ : state) {
    for (std::size_t i = 0; i < pages.texts.size(); ++i) {
      std::ofstream(pages.FileFor(i), std::ios::binary) << pages.texts[i];
    }
  }
}

void BM_EvaluateTemplateToMemory(benchmark::State& state) {
  Pages& pages = SharedPages();
  ExportTemplate page(std::string(kTemplate), nullptr, nullptr);
  for (auto _ : state) {
    std::ostringstream out;
    for (const Node* note : pages.notes) page.Export(out, note, note, nullptr);
    benchmark::DoNotOptimize(out.str().size());
  }
}

void BM_WriteSameBytesToMemory(benchmark::State& state) {
  Pages& pages = SharedPages();
  for (auto _ : state) {
    std::ostringstream out;
    for (const std::string& text : pages.texts) out << text;
    benchmark::DoNotOptimize(out.str().size());
  }
}
}  // namespace

BENCHMARK(BM_EvaluateTemplateToFiles)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_WriteSameBytesToFiles)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_EvaluateTemplateToMemory)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_WriteSameBytesToMemory)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK_MAIN();
