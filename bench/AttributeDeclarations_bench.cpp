// Declaring many attributes at once: a document file declaring 5,000 to
// 20,000 attributes, opened through the real reader, one batch of
// declarations (goal: linear, under a second for 20,000; Import_bench imports
// an outline declaring as many). The names come in no order, as people's
// files give them. Beside it, the same names declared straight into the
// registry, one at a time, each finding its place, and in one batch. Then one
// note carrying 25,000 to 100,000 values of attributes its file never
// declares (4 MB at the most), each made a user attribute as it is read (goal:
// linear).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "DocumentBench.h"
#include "document/TovraReader.h"
#include "foundation/files/SFile.h"
#include "foundation/files/WellKnownFolders.h"
#include "model/attributes/Props.h"
#include "model/values/Value.h"

namespace {
// The i-th of n names, in an order scattered over the alphabet.
std::string ScatteredName(int i, int n) {
  return "Field" + std::to_string((long(i) * 7919) % n);
}

std::filesystem::path DeclaringDocument(int attributes) {
  const std::filesystem::path folder = WellKnownFolders::PrivateTemporary() / "declarations-bench";
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / ("declares-" + std::to_string(attributes) + ".lrd");
  std::ofstream out(file, std::ios::binary);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
         "<attrib Name=\"anything\" editable=\"0\" default=\"\" >\n"
         "<attrib Name=\"User\" parent=\"anything\" editable=\"0\" default=\"\" >\n";
  for (int i = 0; i < attributes; ++i) {
    out << "<attrib Name=\"" << ScatteredName(i, attributes)
        << "\" parent=\"User\" editable=\"1\" type=\"0\" default=\"\" >\n</attrib>\n";
  }
  out << "</attrib>\n</attrib>\n<item ID=\"1\" Creator=\"bench\" >\n"
         "<attribute name=\"Name\" >Desk</attribute>\n</item>\n</lorrimond>\n";
  return file;
}

void DeclareInto(benchmark::State& state, bool batched) {
  const int n = int(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto props = std::make_unique<Props>();
    Attribute* user = props->CreateBasicAttribute("User");
    state.ResumeTiming();
    {
      std::unique_ptr<Props::Batch> batch = batched ? std::make_unique<Props::Batch>(*props) : nullptr;
      for (int i = 0; i < n; ++i) props->CreateBasicAttribute(ScatteredName(i, n), user, true, Value::kText);
    }
    state.PauseTiming();
    props.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

void BM_DeclaringOneAtATime(benchmark::State& state) {
  DeclareInto(state, false);
}
BENCHMARK(BM_DeclaringOneAtATime)
    ->Arg(5'000)->Arg(10'000)->Arg(20'000)
    ->Unit(benchmark::kMillisecond)->Complexity();

void BM_DeclaringInABatch(benchmark::State& state) {
  DeclareInto(state, true);
}
BENCHMARK(BM_DeclaringInABatch)
    ->Arg(5'000)->Arg(10'000)->Arg(20'000)
    ->Unit(benchmark::kMillisecond)->Complexity();

// Reads the file into a new model each time, timing the reading only.
void ReadEachTime(benchmark::State& state, const std::filesystem::path& path) {
  SetUpDocumentBench();
  const SFile file = SFile::At(path);
  for (auto _ : state) {
    state.PauseTiming();
    auto bench = std::make_unique<BenchModel>();
    state.ResumeTiming();
    TovraReader reader(bench->model.Root(), nullptr, true);
    if (!reader.Parse(file)) state.SkipWithError(reader.ErrorMessage().c_str());
    state.PauseTiming();
    bench.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

void BM_DocumentDeclaring(benchmark::State& state) {
  ReadEachTime(state, DeclaringDocument(int(state.range(0))));
}
BENCHMARK(BM_DocumentDeclaring)
    ->Arg(5'000)->Arg(10'000)->Arg(20'000)
    ->Unit(benchmark::kMillisecond)->Complexity();

std::filesystem::path UndeclaredDocument(int attributes) {
  const std::filesystem::path folder = WellKnownFolders::PrivateTemporary() / "declarations-bench";
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / ("undeclared-" + std::to_string(attributes) + ".lrd");
  std::ofstream out(file, std::ios::binary);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
         "<item ID=\"1\" Creator=\"bench\" >\n<attribute name=\"Name\" >Desk</attribute>\n"
         "<item ID=\"2\" Creator=\"bench\" >\n<attribute name=\"Name\" >Crowded</attribute>\n";
  for (int i = 0; i < attributes; ++i) {
    out << "<attribute name=\"" << ScatteredName(i, attributes) << "\" >v" << i << "</attribute>\n";
  }
  out << "</item>\n</item>\n</lorrimond>\n";
  return file;
}

void BM_NoteOfUndeclaredValues(benchmark::State& state) {
  ReadEachTime(state, UndeclaredDocument(int(state.range(0))));
}
BENCHMARK(BM_NoteOfUndeclaredValues)
    ->Arg(25'000)->Arg(50'000)->Arg(100'000)
    ->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
