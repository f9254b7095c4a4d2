// Opening a document of 5,000 to 20,000 sibling notes that give no place: each
// is placed where a new note after its elder sibling would go (goal: linear,
// the 20,000 well under a second). Beside it, the same notes each placed by
// the file, which leaves nothing to place.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "document/TovraReader.h"
#include "model/document/Tovra.h"
#include "support/FakeDocumentServices.h"

namespace {

std::string Siblings(int notes, bool placed) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
      "<item ID=\"1\" Creator=\"bench\" >\n<attribute name=\"Name\" >Desk</attribute>\n";
  for (int i = 0; i < notes; ++i) {
    text += "<item ID=\"" + std::to_string(i + 2) + "\" Creator=\"bench\" >\n<attribute name=\"Name\" >Note " +
            std::to_string(i) + "</attribute>\n";
    if (placed) {
      text += "<attribute name=\"Xpos\" >" + std::to_string(4 * (i % 100)) + "</attribute>\n<attribute name=\"Ypos\" >" +
              std::to_string(2 * (i / 100)) + "</attribute>\n";
    }
    text += "</item>\n";
  }
  return text + "</item>\n</lorrimond>\n";
}

void Open(benchmark::State& state, bool placed) {
  const std::string text = Siblings(int(state.range(0)), placed);
  for (auto _ : state) {
    state.PauseTiming();
    auto services = std::make_unique<FakeDocumentServices>();
    auto model = std::make_unique<Tovra>(services.get());
    state.ResumeTiming();
    TovraReader reader(model->Root(), nullptr, true);
    if (!reader.Parse(text)) state.SkipWithError(reader.ErrorMessage().c_str());
    state.PauseTiming();
    model.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

void BM_OpenSiblingsWithoutPlaces(benchmark::State& state) {
  Open(state, false);
}
BENCHMARK(BM_OpenSiblingsWithoutPlaces)
    ->Arg(5'000)->Arg(10'000)->Arg(20'000)
    ->Unit(benchmark::kMillisecond)->Complexity();

void BM_OpenSiblingsPlaced(benchmark::State& state) {
  Open(state, true);
}
BENCHMARK(BM_OpenSiblingsPlaced)
    ->Arg(5'000)->Arg(10'000)->Arg(20'000)
    ->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
