// Exporting a 2,000-note document (three levels, styled text, links) to HTML
// pages in a fresh folder, and again over unchanged pages, which are compared
// and left alone; against making the same folders and writing the same bytes
// to the same files through plain streams (goal: the fresh export within 2x).
// Then a document with as many links as notes, at 2,000 and 20,000 notes: the
// export should grow in step with the notes (20,000 within 12x of 2,000) and
// stay within 3x of writing its files at both sizes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "DocumentBench.h"
#include "export/exporters/HTMLExporter.h"
#include "export/templates/ExportTemplate.h"
#include "model/document/Tovra.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr int kNotes = 2'000;
const char* const kPage =
    "<html><head><title>^title^</title></head>\n<body><h1>^title^</h1>\n^text^\n</body></html>\n";

// The HTML exporter with its page template given, not looked up in files.
class BenchExporter : public HTMLExporter {
 public:
  using HTMLExporter::HTMLExporter;

 protected:
  std::unique_ptr<ExportTemplate> LoadTemplateFromFile() override {
    return std::make_unique<ExportTemplate>(std::string(kPage), this, nullptr);
  }
};

using Fill = void (*)(Hypertext&, int);

// The program's own model, with its catalogue of export attributes.
struct Site {
  Site(Fill fill, int notes) {
    fill(model, notes);
    services.prefs.values["HTMLParagraphStyle"] = "1";
  }
  void ExportTo(const std::filesystem::path& folder) {
    services.prefs.exportFolder = SFile::At(folder);
    BenchExporter exporter(&model);
    exporter.Export(false);
  }
  // The platform comes before the model.
  struct PlatformFirst {
    PlatformFirst() { SetUpDocumentBench(); }
  } platform;
  FakeDocumentServices services;
  Tovra model{&services};
};

Site& SharedSite() {
  static Site site(FillBenchModel, kNotes);
  return site;
}

// Made once per size and never destroyed: taking 20,000 notes apart at exit
// would only lengthen the run.
Site& LinkedSite(int notes) {
  static std::map<int, Site*> sites;
  Site*& site = sites[notes];
  if (site == nullptr) site = new Site(FillLinkedBenchModel, notes);
  return *site;
}

// The pages below the folder.
long CountPages(const std::filesystem::path& folder) {
  long count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    count += entry.is_regular_file() ? 1 : 0;
  return count;
}

void ExportToFreshFolder(benchmark::State& state, Site& site) {
  long pages = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto folder = std::make_unique<TemporaryFolder>();
    state.ResumeTiming();
    site.ExportTo(folder->Path());
    state.PauseTiming();
    pages = CountPages(folder->Path());
    folder.reset();
    state.ResumeTiming();
  }
  state.counters["pages"] = double(pages);
}

void BM_ExportToFreshFolder(benchmark::State& state) {
  ExportToFreshFolder(state, SharedSite());
}

void BM_ExportLinkedToFreshFolder(benchmark::State& state) {
  ExportToFreshFolder(state, LinkedSite(int(state.range(0))));
}

void BM_ExportOverUnchangedPages(benchmark::State& state) {
  Site& site = SharedSite();
  TemporaryFolder folder;
  site.ExportTo(folder.Path());
  for (auto _ : state) site.ExportTo(folder.Path());
  state.counters["pages"] = double(CountPages(folder.Path()));
}

// The pages of one export, by their paths inside the folder.
std::map<std::filesystem::path, std::string> ExportedPages(Site& site) {
  TemporaryFolder folder;
  site.ExportTo(folder.Path());
  std::map<std::filesystem::path, std::string> pages;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    pages[entry.path().lexically_relative(folder.Path())] = bytes.str();
  }
  return pages;
}

void WriteSamePagesToFreshFolder(benchmark::State& state, Site& site) {
  const std::map<std::filesystem::path, std::string> pages = ExportedPages(site);
  for (auto _ : state) {
    state.PauseTiming();
    auto folder = std::make_unique<TemporaryFolder>();
    state.ResumeTiming();
    for (const auto& [path, bytes] : pages) {
      const std::filesystem::path file = folder->Path() / path;
      std::filesystem::create_directories(file.parent_path());
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    state.PauseTiming();
    folder.reset();
    state.ResumeTiming();
  }
  state.counters["pages"] = double(pages.size());
}

void BM_WriteSamePagesToFreshFolder(benchmark::State& state) {
  WriteSamePagesToFreshFolder(state, SharedSite());
}

void BM_WriteLinkedPagesToFreshFolder(benchmark::State& state) {
  WriteSamePagesToFreshFolder(state, LinkedSite(int(state.range(0))));
}

double Fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

}  // namespace

BENCHMARK(BM_ExportToFreshFolder)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_ExportOverUnchangedPages)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_WriteSamePagesToFreshFolder)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_ExportLinkedToFreshFolder)
    ->Arg(2'000)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_WriteLinkedPagesToFreshFolder)
    ->Arg(2'000)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest);
BENCHMARK_MAIN();
