// Evaluating a template of twenty codes for each of 20,000 notes against
// writing the same bytes (goal: within 3x). Three pairs, each evaluation beside
// the writing of exactly the bytes it makes:
//   ToMemory: one piece per note into a fresh stream; fresh memory costs both
//     sides alike (on a busy machine its page faults outweigh the copying).
//   ToWarmStream: the same into a stream whose memory is already there, rewound
//     for each pass: the evaluation on its own against a bare copy.
//   ToFiles: what an HTML export does, a page per note in a file of its own:
//     the page evaluated into a fresh stream, then the file opened, emptied,
//     written and closed through SFile as the exporter does, against the same
//     open, write and close of the same bytes. The files exist from the first
//     pass on, as on a repeated export; the exporter's check for an unchanged
//     page is left out, or it would write nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "DocumentBench.h"
#include "export/templates/ExportTemplate.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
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

// One file per note in a private temporary folder, removed at exit.
struct PageFiles {
  PageFiles() : folder(WellKnownFolders::PrivateTemporary() / "export-template-bench") {
    std::filesystem::create_directories(folder);
    for (std::size_t i = 0; i < SharedPages().notes.size(); ++i) {
      paths.push_back(folder / ("page" + std::to_string(i) + ".html"));
    }
  }
  ~PageFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::filesystem::path folder;
  std::vector<std::filesystem::path> paths;
};

PageFiles& SharedFiles() {
  static PageFiles files;
  return files;
}

// The exporter's way with one page: made when missing, opened for writing,
// emptied, written, closed; false when any step fails.
bool WritePageFile(const std::filesystem::path& path, const std::string& text) {
  SFile file = SFile::At(path);
  if (!file.Exists() && file.CreateFile(0, MakeFourCharCode("TEXT")) != 0) return false;
  if (file.Open(SFile::kWritePermission) != 0 || file.Truncate() != 0) return false;
  const int written = file.Write(text);
  return file.Close() == 0 && written == 0;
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

void BM_EvaluateTemplateToFiles(benchmark::State& state) {
  Pages& pages = SharedPages();
  PageFiles& files = SharedFiles();
  ExportTemplate page(std::string(kTemplate), nullptr, nullptr);
  for (auto _ : state) {
    for (std::size_t i = 0; i < pages.notes.size(); ++i) {
      if (!WritePageFile(files.paths[i], Pages::Evaluate(page, pages.notes[i]))) {
        state.SkipWithError("a page was not written");
        return;
      }
    }
  }
  state.SetBytesProcessed(state.iterations() * pages.bytes);
}

void BM_WriteSameBytesToFiles(benchmark::State& state) {
  Pages& pages = SharedPages();
  PageFiles& files = SharedFiles();
  for (auto _ : state) {
    for (std::size_t i = 0; i < pages.texts.size(); ++i) {
      if (!WritePageFile(files.paths[i], pages.texts[i])) {
        state.SkipWithError("a page was not written");
        return;
      }
    }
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
BENCHMARK(BM_EvaluateTemplateToFiles)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_WriteSameBytesToFiles)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ComputeStatistics("min", Fastest);
BENCHMARK_MAIN();
