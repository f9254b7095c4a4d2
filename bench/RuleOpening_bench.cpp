// Opening a document whose every note holds a rule that counts the notes of
// each note of each note: the whole of TovraDoc::Create on the file, the real
// reader and the first pass of the rules that opening runs (goal: under 10 s
// for 1,500 notes on a Release build), at three sizes so the growth shows.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "DocumentBench.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "foundation/files/SFile.h"
#include "foundation/files/WellKnownFolders.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/document/Hypertext.h"

namespace {
constexpr const char* kCubicRule =
    "$Text=count(collect(all,count(collect(all,count(collect(all,$Name))))))";

std::filesystem::path RuleDocument(int notes) {
  const std::filesystem::path folder = WellKnownFolders::PrivateTemporary() / "rule-opening-bench";
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / ("rules-" + std::to_string(notes) + ".lrd");
  std::ofstream out(file, std::ios::binary);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
         "<item ID=\"1\" Creator=\"bench\" >\n<attribute name=\"Name\" >Desk</attribute>\n";
  for (int i = 0; i < notes; ++i) {
    // Placed, as a saved document's notes are: placing new ones is not opening.
    out << "<item ID=\"" << 2 + i << "\" Creator=\"bench\" >\n<attribute name=\"Name\" >Note " << i
        << "</attribute>\n<attribute name=\"Xpos\" >" << i % 40 * 6 << "</attribute>\n"
        << "<attribute name=\"Ypos\" >" << i / 40 * 3 << "</attribute>\n<attribute name=\"Rule\" >"
        << kCubicRule << "</attribute>\n</item>\n";
  }
  out << "</item>\n</lorrimond>\n";
  return file;
}

void BM_OpenWithCostlyRules(benchmark::State& state) {
  SetUpDocumentBench();
  TovraFormat::Install();
  AgentActionLanguage::Install();
  const std::filesystem::path path = RuleDocument(int(state.range(0)));
  // Backups and preferences stay in the benchmark's own folder.
  setenv("XDG_DATA_HOME", (path.parent_path() / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (path.parent_path() / "config").c_str(), 1);
  std::size_t notes = 0;
  for (auto _ : state) {
    SFile file = SFile::At(path);
    std::unique_ptr<TovraDoc> document(TovraDoc::Create(nullptr, file, false));
    if (document == nullptr) {
      state.SkipWithError("the document did not open");
      break;
    }
    notes = document->GetHypertext()->CellCount();
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
  state.counters["notes"] = double(notes);
}
BENCHMARK(BM_OpenWithCostlyRules)->Arg(150)->Arg(500)->Arg(1500)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
