// A full spelling check of a 100,000-word text, as a spell-checking pane runs
// it when the user pauses: the whole text re-read, broken into words and every
// word looked up; then the same through the pane, which also takes the text
// out of the engine and marks the flagged words. The words are drawn from the
// system's American English dictionary, common ones more often, with one word
// in fifty misspelt. Against it, breaking the text into words alone. The goal
// is a check the user does not notice, well under 100 ms on a Release build.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/WordBreaks.h"
#include "framework/windows/LWindow.h"
#include "views/text/CSpellCheckingWaste.h"
#include "views/text/SpellingRuns.h"

namespace {

constexpr int kWords = 100000;

// Up to `count` plain lower-case words of the dictionary's word list.
std::vector<std::string> Vocabulary(std::size_t count) {
  std::ifstream list("/usr/share/hunspell/en_US.dic");
  std::vector<std::string> words;
  std::string line;
  std::getline(list, line);  // the word count
  while (words.size() < count && std::getline(list, line)) {
    const std::string word = line.substr(0, line.find('/'));
    if (word.size() > 2 && word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos) {
      words.push_back(word);
    }
  }
  return words;
}

// The text and the number of words misspelt in it.
std::pair<icu::UnicodeString, int> Text() {
  const std::vector<std::string> vocabulary = Vocabulary(20000);
  std::mt19937 random(1234);
  // Zipf-like: word i comes up about 1/(i+1) as often as the first.
  std::uniform_real_distribution<double> uniform(0.0, std::log(double(vocabulary.size())));
  std::string text;
  int misspelt = 0;
  for (int i = 0; i < kWords; ++i) {
    std::string word = vocabulary[std::size_t(std::exp(uniform(random))) - 1];
    if (i % 50 == 49) {
      word += "qx";
      ++misspelt;
    }
    text += word;
    text += (i % 12 == 11) ? ". " : " ";
  }
  return {icu::UnicodeString::fromUTF8(text), misspelt};
}

// The first check of the run, which looks every distinct word up in the
// dictionary; later checks find most answers remembered.
void BM_SpellCheckFirstTime(benchmark::State& state) {
  const icu::UnicodeString text = Text().first;
  SpellingRuns runs;
  for (auto _ : state) runs.Check(text, 0);
}
BENCHMARK(BM_SpellCheckFirstTime)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SpellCheckWholeText(benchmark::State& state) {
  const auto [text, misspelt] = Text();
  SpellingRuns runs;
  for (auto _ : state) {
    runs.Check(text, 0);
    benchmark::DoNotOptimize(runs.Runs().data());
  }
  state.counters["flagged"] = double(runs.Runs().size());
  state.counters["misspelt"] = misspelt;
}
BENCHMARK(BM_SpellCheckWholeText)->Unit(benchmark::kMillisecond);

void BM_SpellCheckPane(benchmark::State& state) {
  const icu::UnicodeString text = Text().first;
  std::string utf8;
  text.toUTF8String(utf8);
  SWindowInfo windowInfo;
  windowInfo.bounds = SRect(0, 0, 600, 500);
  LWindow window(windowInfo, nullptr);
  SPaneInfo info;
  info.frame = SRect(0, 0, 600, 500);
  info.superView = &window;
  auto* pane = new CSpellCheckingWaste(info, SViewInfo{}, STextViewInfo{}, &window);
  pane->FinishCreate();
  pane->UseText(utf8);
  for (auto _ : state) pane->DoSpellCheck();
  state.counters["flagged"] = double(pane->GetSpellingRuns().Runs().size());
}
BENCHMARK(BM_SpellCheckPane)->Unit(benchmark::kMillisecond);

void BM_WordBreaksOnly(benchmark::State& state) {
  const icu::UnicodeString text = Text().first;
  for (auto _ : state) {
    WordBreaks breaks(text);
    int count = 0;
    for (WordBreaks::Word word = breaks.Next(0); word.Length() > 0; word = breaks.Next(word.end)) {
      ++count;
    }
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_WordBreaksOnly)->Unit(benchmark::kMillisecond);

}  // namespace
