// Opening a document whose every note holds a rule that counts the notes of
// each note of each note: the whole of TovraDoc::Create on the file, the real
// reader and the first pass of the rules that opening runs (goal: under 10 s
// for 1,500 notes on a Release build), at three sizes so the growth shows.
//
// The rules at rest: a document of 100,000 notes whose rules each find over
// every note, opened and settled; then what one idle call costs (goal: next to
// nothing, as nothing changed). And 50 rules whose work grows as the square of
// the document, from opening until they have all stopped: the longest idle
// call (goal: a few tenths of a second at most, whatever the document's size).
//
// Evaluations are bounded by their work, never by the clock: 30 display
// expressions of that square work over 100,000 notes, each drawn once (the
// longest, goal: under 1 s); and a stamp of eight statements, each one pass
// over the 100,000 notes, which must run whole.
//
// And 1,000 rules that each find over the 100,000 notes, from opening until
// they rest: the seconds of idle calls that takes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DocumentBench.h"
#include "RuleDocument.h"
#include "document/RuleManager.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "framework/commanders/EventRecord.h"
#include "foundation/files/SFile.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/document/Hypertext.h"
#include "model/document/Stamp.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"

namespace {
using namespace rule_document;

constexpr const char* kCubicRule =
    "$Text=count(collect(all,count(collect(all,count(collect(all,$Name))))))";

// A document of that many notes, each ruled'th one holding the rule.
std::filesystem::path RuleDocument(int notes, const char* rule = kCubicRule, int ruled = 1) {
  return RuleDocumentFile("rules-" + std::to_string(ruled), notes, {"Rule", rule, ruled});
}

// Opens the file as the program does, its backups and preferences kept in the
// benchmark's own folder.
std::unique_ptr<TovraDoc> Open(const std::filesystem::path& path) {
  SetUpDocumentBench();
  TovraFormat::Install();
  AgentActionLanguage::Install();
  setenv("XDG_DATA_HOME", (path.parent_path() / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (path.parent_path() / "config").c_str(), 1);
  SFile file = SFile::At(path);
  return std::unique_ptr<TovraDoc>(TovraDoc::Create(nullptr, file, false));
}

using Seconds = std::chrono::duration<double>;

// Idle calls until the rules rest: the seconds they took, and the longest.
std::pair<double, double> Settle(TovraDoc& document) {
  document.GetPreferences().automaticAgentUpdate = false;
  double total = 0, longest = 0;
  while (!document.Rules()->IsResting()) {
    const auto start = std::chrono::steady_clock::now();
    document.SpendTime(EventRecord());
    const double took = Seconds(std::chrono::steady_clock::now() - start).count();
    total += took;
    longest = std::max(longest, took);
  }
  return {total, longest};
}

void BM_OpenWithCostlyRules(benchmark::State& state) {
  const std::filesystem::path path = RuleDocument(int(state.range(0)));
  std::size_t notes = 0;
  for (auto _ : state) {
    std::unique_ptr<TovraDoc> document = Open(path);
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

// One idle call of a settled document of 100,000 notes, 100 of which find over
// every note.
void BM_RulesAtRest(benchmark::State& state) {
  std::unique_ptr<TovraDoc> document = Open(RuleDocument(kLargeDocument, kFindRule, kLargeDocument / 100));
  if (document == nullptr) return state.SkipWithError("the document did not open");
  const auto [settling, longest] = Settle(*document);
  for (auto _ : state) document->SpendTime(EventRecord());
  if (document->GetHypertext()->FindNodeNamed("Note 0")->GetString("Text") != "1") {
    state.SkipWithError("wrong count");
  }
  state.counters["settle_s"] = settling;
  state.counters["longest_call_ms"] = longest * 1000;
}
BENCHMARK(BM_RulesAtRest)->Unit(benchmark::kMicrosecond);

// 1,000 rules each finding over 100,000 notes, every 100th note holding one:
// opening, then every idle call until the rules rest.
void BM_FindRulesToRest(benchmark::State& state) {
  const std::filesystem::path path = RuleDocumentFile("find-rules", kLargeDocument, FindRules());
  for (auto _ : state) {
    std::unique_ptr<TovraDoc> document = Open(path);
    if (document == nullptr) return state.SkipWithError("the document did not open");
    const auto [settling, longest] = Settle(*document);
    if (document->GetHypertext()->FindNodeNamed("Note 100")->GetString("Text") != "1") {
      state.SkipWithError("wrong count");
    }
    state.counters["rest_s"] = settling;
    state.counters["longest_call_ms"] = longest * 1000;
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FindRulesToRest)->Unit(benchmark::kMillisecond)->Iterations(1);

// 50 rules whose work grows as the square of the document's size, over 100,000
// notes: opening, then every idle call until each rule has stopped. Their
// inner pass finds (0) or collects every name (1).
void BM_RunawayRulesInALargeDocument(benchmark::State& state) {
  const std::filesystem::path path =
      state.range(0) == 0 ? RuleDocument(kLargeDocument, kSquareRule, kLargeDocument / 50)
                          : RuleDocumentFile("heavy-rules", kLargeDocument, HeavyRules());
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<TovraDoc> document = Open(path);
    if (document == nullptr) return state.SkipWithError("the document did not open");
    const double opening = Seconds(std::chrono::steady_clock::now() - start).count();
    const auto [settling, longest] = Settle(*document);
    state.counters["open_s"] = opening;
    state.counters["settle_s"] = settling;
    state.counters["longest_call_ms"] = longest * 1000;
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RunawayRulesInALargeDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// A name drawn for each of the 30 notes whose display expression grows as the
// square of the document, as the file holds them: the whole and the longest.
void BM_HeavyDisplayExpressions(benchmark::State& state) {
  const HeldValue titles = HeavyTitles();
  const std::filesystem::path path = RuleDocumentFile("heavy-titles", kLargeDocument, titles);
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TovraDoc> document = Open(path);
    if (document == nullptr) return state.SkipWithError("the document did not open");
    Hypertext* model = document->GetHypertext();
    std::vector<Node*> shown;
    for (int i = 0; i < titles.count; ++i) {
      shown.push_back(model->FindNodeNamed("Note " + std::to_string(i * titles.every)));
    }
    state.ResumeTiming();
    double total = 0, longest = 0;
    for (Node* note : shown) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(note->DisplayName());
      const double took = Seconds(std::chrono::steady_clock::now() - start).count();
      total += took;
      longest = std::max(longest, took);
    }
    state.counters["total_s"] = total;
    state.counters["longest_ms"] = longest * 1000;
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HeavyDisplayExpressions)->Unit(benchmark::kMillisecond)->Iterations(1);

// Eight statements, each one pass over the 100,000 notes, in one stamp: whole,
// whatever the machine's speed.
void BM_StampOfEightPasses(benchmark::State& state) {
  std::unique_ptr<TovraDoc> document = Open(RuleDocumentFile("plain", kLargeDocument, {}));
  if (document == nullptr) return state.SkipWithError("the document did not open");
  Node* note = document->GetHypertext()->FindNodeNamed("Note 7");
  const Stamp stamp("Passes",
                    "$Text=count(collect(all,$Name));$Text=sum(all,$Xpos);"
                    "$Text=count(find($Name==\"Note 7\"));$Text=every(all,$Name!=\"\");"
                    "$Text=sum(all,$Ypos);$Text=count(collect(all,$Xpos));"
                    "$Text=any(all,$Name==\"Note 99999\");$Text=count(collect(all,$Name))");
  for (auto _ : state) {
    note->SetText("");
    stamp.ApplyTo(note);
  }
  // The last statement's count, unless one ran out.
  const std::string shown = note->GetText();
  if (shown.empty() || shown.find("too much work") != std::string::npos) {
    state.SkipWithError(("not whole: " + shown).c_str());
  }
  state.SetLabel("last count " + shown);
}
BENCHMARK(BM_StampOfEightPasses)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
