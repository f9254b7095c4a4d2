// The word cloud of a whole generated document of 20,000 notes, each a few
// hundred words long: counted from idle time in slices, so that no slice holds
// the event loop up for more than one 60 Hz frame (16.7 ms). Reported: the
// longest slice, the number of slices, the whole count, and the last step
// that picks the hundred most common words and lays them out in a pane, which
// runs at once when the pane is next drawn.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/profiles/LynxProfiles.h"
#include "model/profiles/WordList.h"
#include "model/profiles/WordProfiles.h"
#include "otherviews/CloudLayout.h"
#include "otherviews/WordCounter.h"
#include "support/NoteWorld.h"
#include "support/ScopedInstall.h"

namespace {

constexpr int kNotes = 20000;
constexpr int kWordsPerNote = 300;
constexpr int kVocabulary = 20000;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Words drawn from a vocabulary by a Zipf-like law, as text runs.
std::string Text(std::mt19937& random, const std::vector<std::string>& vocabulary) {
  std::uniform_real_distribution<double> uniform(0, 1);
  std::string text;
  for (int i = 0; i < kWordsPerNote; ++i) {
    const auto rank = std::size_t(std::pow(double(vocabulary.size()), uniform(random))) - 1;
    text += vocabulary[std::min(rank, vocabulary.size() - 1)];
    text += ' ';
  }
  return text;
}

struct Document {
  Document() {
    std::vector<std::string> vocabulary;
    std::mt19937 letters(7);
    std::uniform_int_distribution<int> letter('a', 'z');
    for (int i = 0; i < kVocabulary; ++i) {
      std::string word;
      for (int n = 3 + i % 7; n > 0; --n) word += char(letter(letters));
      vocabulary.push_back(word);
    }
    std::mt19937 random(11);
    for (int i = 0; i < kNotes; ++i) {
      world.Make("note " + std::to_string(i)).SetText(Text(random, vocabulary));
    }
  }
  ScopedInstall<LynxProfiles, WordProfiles> profiles;
  NoteWorld world;
};

void BM_WholeDocumentCloud(benchmark::State& state) {
  Document document;
  const WordList stopList;
  for (auto _ : state) {
    WordCounter counter(&document.world.model, {});
    counter.StopIdling();
    Clock::duration longest{};
    int slices = 0;
    const Clock::time_point began = Clock::now();
    while (!counter.Done()) {
      const Clock::time_point start = Clock::now();
      counter.Step(WordCounter::kSlice);
      longest = std::max(longest, Clock::now() - start);
      ++slices;
    }
    const Clock::duration counting = Clock::now() - began;
    const Clock::time_point last = Clock::now();
    const std::vector<WordRecord> words = counter.Profile().CommonWords(100, stopList);
    CloudLayout cloud;
    cloud.Fit(words, SRect(0, 0, 540, 380),
              [](const std::string& text, int size) { return std::int32_t(text.size()) * size / 2; });
    const Clock::duration finishing = Clock::now() - last;
    state.SetIterationTime(std::chrono::duration<double>(longest).count());
    state.counters["longest_slice_ms"] = Milliseconds(longest);
    state.counters["slices"] = slices;
    state.counters["counting_ms"] = Milliseconds(counting);
    state.counters["common_words_and_layout_ms"] = Milliseconds(finishing);
    state.counters["distinct_words"] = double(counter.Profile().size());
  }
}

BENCHMARK(BM_WholeDocumentCloud)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
