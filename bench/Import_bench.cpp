// Importing outlines: a tab-indented text pasted on a note (ImportManager) and
// an OPML file read into a document (OPMLReader), each at three sizes so that
// the growth shows: the goal is linear time, and under a second for 20,000
// indented lines and for 10,000 outlines. The outlines nest up to three
// levels, ten lines to a top-level entry, each line with a short text. Then
// flat outlines carrying 5,000 to 20,000 attributes of their own, ten to an
// outline, named in no order: one batch of declarations (same goal).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "document/import/ImportManager.h"
#include "document/import/OPMLReader.h"
#include "model/document/Tovra.h"
#include "model/notes/Node.h"
#include "support/FakeDocumentServices.h"

namespace {

// The depth of each line, ten lines to an entry.
constexpr int kDepths[] = {0, 1, 2, 2, 2, 1, 2, 2, 1, 1};

std::string IndentedText(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) {
    text.append(std::size_t(kDepths[i % 10]), '\t');
    text += "Line " + std::to_string(i) + " of the outline\n";
  }
  return text;
}

std::string OPMLText(int outlines) {
  std::string text = "<?xml version=\"1.0\"?>\n<opml version=\"2.0\"><head/><body>\n";
  int open = 0;
  for (int i = 0; i < outlines; ++i) {
    const int depth = kDepths[i % 10];
    for (; open > depth; --open) text += "</outline>\n";
    text += "<outline text=\"Outline " + std::to_string(i) +
            "\" type=\"link\" url=\"http://example.org/" + std::to_string(i) + "\">\n";
    ++open;
  }
  for (; open > 0; --open) text += "</outline>\n";
  return text + "</body></opml>\n";
}

void BM_IndentedTextPaste(benchmark::State& state) {
  const std::string text = IndentedText(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto services = std::make_unique<FakeDocumentServices>();
    auto model = std::make_unique<Tovra>(services.get());
    Node* note = model->MakeNode("Pasted", model->Root(), nullptr, 0, 0);
    state.ResumeTiming();
    benchmark::DoNotOptimize(ImportManager(text, note).IsValid());
    state.PauseTiming();
    model.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_IndentedTextPaste)
    ->Arg(5'000)->Arg(10'000)->Arg(20'000)
    ->Unit(benchmark::kMillisecond)->Complexity();

void ReadOPML(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    state.PauseTiming();
    auto services = std::make_unique<FakeDocumentServices>();
    auto model = std::make_unique<Tovra>(services.get());
    state.ResumeTiming();
    OPMLReader reader(model->Root());
    benchmark::DoNotOptimize(reader.Parse(text));
    state.PauseTiming();
    model.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

void BM_OPMLRead(benchmark::State& state) {
  ReadOPML(state, OPMLText(int(state.range(0))));
}
BENCHMARK(BM_OPMLRead)
    ->Arg(2'500)->Arg(5'000)->Arg(10'000)
    ->Unit(benchmark::kMillisecond)->Complexity();

// The i-th of n names, in an order scattered over the alphabet.
std::string ScatteredName(int i, int n) {
  return "Field" + std::to_string((long(i) * 7919) % n);
}

std::string DeclaringOPMLText(int attributes) {
  std::string text = "<?xml version=\"1.0\"?>\n<opml version=\"2.0\"><head/><body>\n";
  for (int i = 0; i < attributes; i += 10) {
    text += "<outline text=\"Outline " + std::to_string(i) + "\"";
    for (int k = i; k < i + 10 && k < attributes; ++k) {
      text += " " + ScatteredName(k, attributes) + "=\"" + std::to_string(k) + "\"";
    }
    text += "/>\n";
  }
  return text + "</body></opml>\n";
}

void BM_OPMLReadDeclaring(benchmark::State& state) {
  ReadOPML(state, DeclaringOPMLText(int(state.range(0))));
}
BENCHMARK(BM_OPMLReadDeclaring)
    ->Arg(5'000)->Arg(10'000)->Arg(20'000)
    ->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
