// Twelve note windows open, each showing a movie whose file is 10 GB, all of
// it a hole after a movie's head: a container's head with nothing after it (a
// movie that only ever shows its placeholder), or a short movie followed by
// the hole. Once loading has settled: the processor time the program uses
// over 20 s while its events run (goal: resting, a few percent), the longest
// the window went without answering then, and the time each window takes to
// close (goal: at once, well under 100 ms). And a real movie named by
// LORRIMOND_MOVIE (skipped without): played for 20 s after its first frame,
// the bytes the program read meanwhile (past what loading may read) and the
// frames it showed.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <fstream>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "document/DocumentViewWindows.h"
#include "document/TovraDoc.h"
#include "document/ViewFactory.h"
#include "model/content/Content.h"
#include "model/content/Picture.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "ProgramWorld.h"
#include "platform/MovieFile.h"
#include "platform/MoviePlayerQt.h"
#include "support/MovieFiles.h"
#include "textwindow/TextSpace.h"
#include "textwindow/TovraTextSpace.h"
#include "views/text/MovieMedia.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kWindows = 12;
constexpr off_t kTenGigabytes = off_t(10) << 30;
enum Kind { kHeadOnly, kMovieThenHole };

Clock::duration ProcessorTime() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// Runs events for `span`; the longest the loop went without answering.
Clock::duration RunEvents(Clock::duration span) {
  const Clock::time_point end = Clock::now() + span;
  Clock::time_point last = Clock::now();
  Clock::duration longest{};
  while (last < end) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    usleep(5000);
    const Clock::time_point now = Clock::now();
    longest = std::max(longest, now - last);
    last = now;
  }
  return longest;
}

// The bytes this program has read from files and pipes.
double BytesRead() {
  std::ifstream io("/proc/self/io");
  std::string name;
  double value = 0;
  while (io >> name >> value) {
    if (name == "rchar:") return value;
  }
  return 0;
}

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

// The movie file, 10 GB long, in a private folder.
std::filesystem::path TenGigabyteMovie(const std::filesystem::path& home, Kind kind) {
  const std::filesystem::path path = home / (kind == kHeadOnly ? "head only.avi" : "movie then hole.avi");
  std::filesystem::create_directories(home);
  if (kind == kHeadOnly) {
    movie_files::Write(path, std::string("RIFF\xff\xff\xff\xff" "AVI LIST", 16));
  } else {
    movie_files::Write(path, movie_files::MJPEG(movie_files::Hues(3), 64, 48));
  }
  if (truncate(path.c_str(), kTenGigabytes) != 0) return {};
  return path;
}

void BM_TwelveMovieNoteWindows(benchmark::State& state) {
  const std::filesystem::path home = SetUpProgramWorld("lorrimond-note-movies-bench");
  const std::filesystem::path movie = TenGigabyteMovie(home, Kind(state.range(0)));
  if (movie.empty()) return state.SkipWithError("no room for the file");
  const std::string record = MovieMedia(nullptr, movie.string(), 0).MakeDataHandle();

  for (auto _ : state) {
    std::unique_ptr<TovraDoc> document(TovraDoc::Create(nullptr));
    document->Testing(true);
    Hypertext* model = document->GetHypertext();
    std::vector<Node*> notes;
    DocumentViewWindows windows(*document);
    for (int i = 0; i < kWindows; ++i) {
      Node* note = model->MakeNode("Reel " + std::to_string(i), model->Root(), nullptr, 0, 0);
      note->SetText("The reel");
      note->GetContent().AddPicture(3, SRect(0, MovieMedia::kFirstMovie, 64, 48),
                                    Picture(Bytes(record.begin(), record.end())), false);
      SavedWindow saved;
      saved.note = note;
      saved.kind = ViewFactory::GetKind(TextSpace::kKind);
      saved.frame = SRect(40 + 20 * i, 40 + 20 * i, 440 + 20 * i, 340 + 20 * i);
      windows.RestoreWindow(saved);
      notes.push_back(note);
    }
    // A window on a note without a movie keeps the document open as they close.
    SavedWindow index;
    index.note = model->MakeNode("Index", model->Root(), nullptr, 0, 0);
    index.kind = ViewFactory::GetKind(TextSpace::kKind);
    windows.RestoreWindow(index);
    windows.ActivateRestored();
    RunEvents(5s);  // loading settles

    const Clock::duration before = ProcessorTime();
    const Clock::time_point start = Clock::now();
    const Clock::duration longest = RunEvents(20s);
    state.counters["cpu_percent"] = 100 * double((ProcessorTime() - before).count()) / double((Clock::now() - start).count());
    state.counters["longest_pause_ms"] = Milliseconds(longest);

    document->SetModified(false);  // closing asks nothing
    Clock::duration slowest{}, all{};
    for (Node* note : notes) {
      auto* view = dynamic_cast<TovraTextSpace*>(document->FindView(TextSpace::kKind, note));
      if (view == nullptr) return state.SkipWithError("a window did not open");
      const Clock::time_point closing = Clock::now();
      view->DoClose();
      QApplication::processEvents();
      const Clock::duration took = Clock::now() - closing;
      if (document->FindView(TextSpace::kKind, note) != nullptr) return state.SkipWithError("a window stayed open");
      slowest = std::max(slowest, took);
      all += took;
    }
    state.counters["close_max_ms"] = Milliseconds(slowest);
    state.counters["close_mean_ms"] = Milliseconds(all) / kWindows;
  }
}

BENCHMARK(BM_TwelveMovieNoteWindows)
    ->ArgName("movie_then_hole")
    ->Arg(kHeadOnly)
    ->Arg(kMovieThenHole)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void BM_RealMoviePlaysPastWhatLoadingReads(benchmark::State& state) {
  const char* movie = std::getenv("LORRIMOND_MOVIE");
  if (movie == nullptr) return state.SkipWithError("LORRIMOND_MOVIE names no movie");
  for (auto _ : state) {
    MoviePlayerQt player{std::filesystem::path(movie)};
    if (!player.Open(std::chrono::milliseconds(10s))) return state.SkipWithError("the movie did not open");
    int frames = 0;
    player.OnFrame([&] { ++frames; });
    RunEvents(1s);
    const double before = BytesRead();
    frames = 0;
    player.Toggle();
    RunEvents(20s);
    state.counters["played_mb"] = (BytesRead() - before) / double(1 << 20);
    state.counters["bound_mb"] = double(MovieFile::kLoadingBound) / double(1 << 20);
    state.counters["frames"] = frames;
    state.counters["still_playing"] = player.IsPlaying();
  }
}

BENCHMARK(BM_RealMoviePlaysPastWhatLoadingReads)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
