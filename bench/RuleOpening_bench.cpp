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
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DocumentBench.h"
#include "document/RuleManager.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "framework/commanders/EventRecord.h"
#include "foundation/files/SFile.h"
#include "foundation/files/WellKnownFolders.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/document/Hypertext.h"
#include "model/document/Stamp.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"

namespace {
constexpr const char* kCubicRule =
    "$Text=count(collect(all,count(collect(all,count(collect(all,$Name))))))";

// One pass over every note.
constexpr const char* kFindRule = "$Text=count(find($Name==&quot;Note 7&quot;))";
// Passes over every note for each note: finding, and collecting every name.
constexpr const char* kSquareRule = "$Text=count(collect(all,count(find($Name==&quot;Note 7&quot;))))";
constexpr const char* kSquareCollectRule = "$Text=count(collect(all,count(collect(all,$Name))))";

// The square work as an expression.
constexpr const char* kSquareExpression = "count(collect(all,count(find($Name==\"Note 7\"))))";

// A document of that many notes, each ruled'th one holding the rule (none
// for no rule).
std::filesystem::path RuleDocument(int notes, const char* rule = kCubicRule, int ruled = 1) {
  const std::filesystem::path folder = WellKnownFolders::PrivateTemporary() / "rule-opening-bench";
  std::filesystem::create_directories(folder);
  const std::filesystem::path file =
      folder / (*rule == '\0' ? "plain-" + std::to_string(notes) + ".lrd"
                               : "rules-" + std::to_string(notes) + "-" + std::to_string(ruled) + ".lrd");
  std::ofstream out(file, std::ios::binary);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
         "<item ID=\"1\" Creator=\"bench\" >\n<attribute name=\"Name\" >Desk</attribute>\n";
  for (int i = 0; i < notes; ++i) {
    // Placed, as a saved document's notes are: placing new ones is not opening.
    out << "<item ID=\"" << 2 + i << "\" Creator=\"bench\" >\n<attribute name=\"Name\" >Note " << i
        << "</attribute>\n<attribute name=\"Xpos\" >" << i % 40 * 6 << "</attribute>\n"
        << "<attribute name=\"Ypos\" >" << i / 40 * 3 << "</attribute>\n";
    if (*rule != '\0' && i % ruled == 0) {
      out << "<attribute name=\"Rule\" >" << rule << "</attribute>\n";
    }
    out << "</item>\n";
  }
  out << "</item>\n</lorrimond>\n";
  return file;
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

constexpr int kLargeDocument = 100'000;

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
  const std::filesystem::path path = RuleDocument(kLargeDocument, kFindRule, kLargeDocument / 1000);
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
  const std::filesystem::path path = RuleDocument(
      kLargeDocument, state.range(0) == 0 ? kSquareRule : kSquareCollectRule, kLargeDocument / 50);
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

// A name drawn for each of 30 notes whose display expression grows as the
// square of the document: the whole and the longest.
void BM_HeavyDisplayExpressions(benchmark::State& state) {
  const std::filesystem::path path = RuleDocument(kLargeDocument, "", kLargeDocument);
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TovraDoc> document = Open(path);
    if (document == nullptr) return state.SkipWithError("the document did not open");
    Hypertext* model = document->GetHypertext();
    std::vector<Node*> shown;
    for (int i = 0; i < 30; ++i) {
      Node* note = model->FindNodeNamed("Note " + std::to_string(i * 997));
      note->Set("DisplayExpression", std::string(kSquareExpression));
      shown.push_back(note);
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
  std::unique_ptr<TovraDoc> document = Open(RuleDocument(kLargeDocument, "", kLargeDocument));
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
