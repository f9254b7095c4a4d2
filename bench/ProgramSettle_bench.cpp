// The program itself on the large documents, as a person opens them: the
// application's own start-up and open path on the saved file, its saved
// windows shown, its own event loop and idle passes, with the change delivery
// to the open views after every step. A timer of the event loop beats every
// 20 ms; a beat that comes late waited behind one call of the main thread.
// From the window on: the longest call (goal: under 250 ms), the calls over
// 250 ms, and when the process comes to rest, under 5 % of a core over every
// 5 s (goal: within 60 s), up to 15 minutes. The documents are those
// tools/settle-timing.sh times the program on from outside: the settling
// document of 100,000 notes, the rule benchmarks' 50 heavy rules, 30 heavy
// display expressions and 1,000 find rules over 100,000 notes, 1,000 rules
// finding by Status and Price over 100,000 notes in containers; and the
// documents the speed goals are measured on, which tools/shared-document.sh
// makes with the generators beside the repository (skipped where they are
// missing): the agents of 22,000 and 50,000 aliases, and the 1,000 find rules.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "PricedNotesDocument.h"
#include "RuleDocument.h"
#include "SettleDocument.h"
#include "app/TovraApp.h"
#include "document/HypertextDoc.h"
#include "document/TovraDoc.h"
#include "platform/PlatformFactoryQt.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kBeat(20);
constexpr double kStall = 0.25;
constexpr double kRestShare = 0.05;
constexpr double kRestWindow = 5;
// Once at rest this long, the watch ends.
constexpr double kHold = 20;
constexpr double kLimit = 900;

double Seconds(Clock::duration elapsed) {
  return std::chrono::duration<double>(elapsed).count();
}

// The process's user and system time in seconds.
double ProcessorSeconds() {
  std::ifstream in("/proc/self/stat");
  std::string text;
  std::getline(in, text);
  // The command name may hold spaces: fields count from after its ')'.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int number = 3; number <= 15 && fields >> field; ++number) {
    if (number >= 14) ticks += std::stod(field);
  }
  return ticks / double(sysconf(_SC_CLK_TCK));
}

// The main thread's calls as the beats show them, and the process's rest.
class Watch {
 public:
  Watch() : start_(Clock::now()), last_(start_) {}

  // A beat: the call it waited behind, and a sample of the processor time.
  void Beat() {
    const Clock::time_point now = Clock::now();
    const double call = Seconds(now - last_ - kBeat);
    last_ = now;
    longest_ = std::max(longest_, call);
    if (call > kStall) ++stalls_;
    const double at = Seconds(now - start_);
    samples_.push_back({at, ProcessorSeconds()});
    // The rest begins at the start of the first quiet window after the last
    // busy one.
    while (samples_.size() > 1 && at - samples_[first_ + 1].at >= kRestWindow) ++first_;
    if (at - samples_[first_].at < kRestWindow) return;
    const double share = (samples_.back().processor - samples_[first_].processor) / (at - samples_[first_].at);
    if (share >= kRestShare) {
      rest_.reset();
    } else if (!rest_) {
      rest_ = samples_[first_].at;
    }
  }

  bool Done() const {
    const double at = samples_.empty() ? 0 : samples_.back().at;
    return at >= kLimit || (rest_ && at - *rest_ >= kHold + kRestWindow);
  }

  double Longest() const { return longest_; }
  int Stalls() const { return stalls_; }
  // None: not at rest within the limit.
  std::optional<double> Rest() const { return rest_; }

 private:
  struct Sample {
    double at;
    double processor;
  };
  Clock::time_point start_;
  Clock::time_point last_;
  double longest_ = 0;
  int stalls_ = 0;
  std::vector<Sample> samples_;
  std::size_t first_ = 0;
  std::optional<double> rest_;
};

// The application, made at the first document and kept: the program makes
// one for its life, and it goes before the desktop does.
std::unique_ptr<TovraApp> theApplication;

TovraApp& Application() {
  if (theApplication == nullptr) theApplication = std::make_unique<TovraApp>();
  return *theApplication;
}

// Opens the file as the program opens the file it is started on; false when
// no document opened.
bool OpenAsTheProgram(const std::filesystem::path& file) {
  static bool started = false;
  const std::size_t before = Application().Documents().size();
  if (!started) {
    started = true;
    if (!Application().Start({file.string()})) return false;
  } else {
    Application().OpenFiles({file.string()});
  }
  return Application().Documents().size() > before;
}

// Closes the documents of the earlier benchmarks, without saving what their
// rules and agents changed, once the next is open: the program quits when its
// last window closes.
void CloseAllBut(const std::vector<HypertextDoc*>& kept) {
  for (HypertextDoc* document : Application().Documents()) {
    auto* closing = dynamic_cast<TovraDoc*>(document);
    if (closing == nullptr || closing->IsTips() || std::find(kept.begin(), kept.end(), document) != kept.end()) {
      continue;
    }
    closing->SetModified(false);
    closing->AttemptClose(false);
  }
}

enum Document { kSettle, kHeavyRules, kHeavyTitles, kFindRules, kPricedFinds, kSharedAgents, kSharedFindRules };

// One of the shared documents, made by tools/shared-document.sh; empty when
// it could not be made.
std::filesystem::path WriteSharedDocument(const std::filesystem::path& file, const std::string& kind) {
  const std::string command = std::string(LORRIMOND_SOURCE_DIR) + "/tools/shared-document.sh " + kind + " '" +
                              file.string() + "'";
  return std::system(command.c_str()) == 0 ? file : std::filesystem::path();
}

std::filesystem::path WriteDocument(Document kind) {
  const std::filesystem::path folder = std::filesystem::path(std::getenv("HOME")) / "documents";
  std::filesystem::create_directories(folder);
  switch (kind) {
    case kSettle: {
      const std::filesystem::path file = folder / "settle-100000.lrd";
      WriteSettleDocument(file, 100'000);
      return file;
    }
    case kHeavyRules: {
      const std::filesystem::path file = folder / "heavy-rules.lrd";
      WriteRuleDocument(file, rule_document::kLargeDocument, rule_document::HeavyRules());
      return file;
    }
    case kHeavyTitles: {
      const std::filesystem::path file = folder / "heavy-titles.lrd";
      WriteRuleDocument(file, rule_document::kLargeDocument, rule_document::HeavyTitles());
      return file;
    }
    case kFindRules: {
      const std::filesystem::path file = folder / "find-rules.lrd";
      WriteRuleDocument(file, rule_document::kLargeDocument, rule_document::FindRules());
      return file;
    }
    case kPricedFinds: {
      const std::filesystem::path file = folder / "priced-finds.lrd";
      WritePricedNotesDocument(file);
      return file;
    }
    case kSharedAgents:
      return WriteSharedDocument(folder / "agents_100000.lrd", "agents");
    case kSharedFindRules:
      return WriteSharedDocument(folder / "find_rules_100k.lrd", "find-rules");
  }
  return {};
}

void BM_ProgramSettles(benchmark::State& state) {
  const std::filesystem::path file = WriteDocument(Document(state.range(0)));
  if (file.empty()) return state.SkipWithError("the shared generators are missing");
  for (auto _ : state) {
    const std::vector<HypertextDoc*> earlier = Application().Documents();
    const Clock::time_point start = Clock::now();
    if (!OpenAsTheProgram(file)) return state.SkipWithError("the document did not open");
    state.counters["shown_s"] = Seconds(Clock::now() - start);
    state.PauseTiming();
    std::vector<HypertextDoc*> opened = Application().Documents();
    std::erase_if(opened, [&](HypertextDoc* document) {
      return std::find(earlier.begin(), earlier.end(), document) != earlier.end();
    });
    CloseAllBut(opened);
    state.ResumeTiming();
    Watch watch;
    QEventLoop loop;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&beat, &QTimer::timeout, [&] {
      watch.Beat();
      if (watch.Done()) loop.quit();
    });
    beat.start(kBeat);
    loop.exec();
    state.counters["longest_call_ms"] = watch.Longest() * 1000;
    state.counters["calls_over_250ms"] = watch.Stalls();
    state.counters["rest_s"] = watch.Rest().value_or(-1);
  }
}
BENCHMARK(BM_ProgramSettles)
    ->ArgName("document")
    ->DenseRange(kSettle, kSharedFindRules)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // A user of its own: fresh preferences, backups and recent files.
  char folder[] = "/tmp/program-settle-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) return 1;
  const std::filesystem::path home = folder;
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication desktop(argc, argv);
  QApplication::setApplicationName("Lorrimond");
  PlatformFactoryQt::InstallPlatform();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The program's order of ending: the application, the platform, the desktop.
  theApplication.reset();
  PlatformFactoryQt::UninstallPlatform();
  std::filesystem::remove_all(home);
  return 0;
}
