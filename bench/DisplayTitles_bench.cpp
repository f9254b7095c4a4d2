// A 100,000-note document whose 30 top-level notes show a display expression
// that runs out of work (each note's name counted over every note, for each
// note, for each note), in the program's own outline: opening the outline and
// its first layout and paint (the window shown), then the titles worked out
// from idle time: the longest idle call, during which the window does not
// answer (goal: under 2 s), and their sum.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "document/ProgressPlacard.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "foundation/files/SFile.h"
#include "foundation/files/WellKnownFolders.h"
#include "framework/panes/LScrollerView.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/document/Hypertext.h"
#include "otherviews/OutlineDrawingPolicy.h"
#include "otherviews/OutlineLayoutPolicy.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"
#include "views/map/MapPane.h"

namespace {

constexpr int kNotes = 100'000;
constexpr int kTitled = 30;
constexpr int kWidth = 800;
constexpr int kHeight = 768;
constexpr const char* kCubic =
    "count(collect(all,count(collect(all,count(collect(all,$Name))))))";

// The titled notes at the top, the others in one collapsed container.
std::filesystem::path TitlesDocument() {
  const std::filesystem::path folder = WellKnownFolders::PrivateTemporary() / "display-titles-bench";
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "titles.lrd";
  std::ofstream out(file, std::ios::binary);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
         "<item ID=\"1\" Creator=\"bench\" >\n<attribute name=\"Name\" >Desk</attribute>\n";
  int id = 2;
  const auto item = [&out, &id](const std::string& name, int place) {
    out << "<item ID=\"" << id++ << "\" Creator=\"bench\" >\n<attribute name=\"Name\" >" << name
        << "</attribute>\n<attribute name=\"Xpos\" >" << place % 40 * 6
        << "</attribute>\n<attribute name=\"Ypos\" >" << place / 40 * 3 << "</attribute>\n";
  };
  for (int i = 0; i < kTitled; ++i) {
    item("Titled " + std::to_string(i), i);
    out << "<attribute name=\"DisplayExpression\" >" << kCubic << "</attribute>\n</item>\n";
  }
  item("Others", kTitled);
  for (int i = 0; i < kNotes - kTitled - 1; ++i) {
    item("Note " + std::to_string(i), i);
    out << "</item>\n";
  }
  out << "</item>\n</item>\n</lorrimond>\n";
  return file;
}

class QuietPlacard : public ProgressPlacard {
 public:
  void SetTitle(const std::string&) override {}
  void SetRange(std::int32_t, std::int32_t) override {}
  void Bump(std::int32_t) override {}
};

std::unique_ptr<TovraDoc> Open(const std::filesystem::path& path) {
  ProgressPlacard::Install([] { return std::make_unique<QuietPlacard>(); });
  TovraFormat::Install();
  AgentActionLanguage::Install();
  setenv("XDG_DATA_HOME", (path.parent_path() / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (path.parent_path() / "config").c_str(), 1);
  SFile file = SFile::At(path);
  return std::unique_ptr<TovraDoc>(TovraDoc::Create(nullptr, file, false));
}

// The outline window's view: its map pane with the outline's own policies.
class OutlineView : public HypertextView {
 public:
  explicit OutlineView(LCommander* super) : HypertextView(Info(), super) {
    auto* scroller = new LScrollerView(PaneInfo(1, this));
    pane = new MapPane(PaneInfo(2, scroller), SViewInfo{}, this);
    scroller->InstallView(pane);
    pane->FinishCreate();
    pane->SetViewer(this);
  }
  std::unique_ptr<MapPolicy> CreateMapPolicy() override {
    return std::make_unique<HMapPolicy>(this);
  }
  ViewMapPane* GetMapPane() const override { return pane; }

  MapPane* pane;

 private:
  static SWindowInfo Info() {
    SWindowInfo info;
    info.bounds = SRect(0, 0, kWidth, kHeight);
    return info;
  }
  static SPaneInfo PaneInfo(PaneIDT id, LView* super) {
    SPaneInfo info;
    info.paneID = id;
    info.frame = SRect(0, 0, kWidth, kHeight);
    info.superView = super;
    return info;
  }
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration elapsed) {
  return std::chrono::duration<double>(elapsed).count();
}

void BM_OutlineOfCostlyTitles(benchmark::State& state) {
  const std::filesystem::path path = TitlesDocument();
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TovraDoc> document = Open(path);
    if (document == nullptr) return state.SkipWithError("the document did not open");
    Hypertext* model = document->GetHypertext();
    state.ResumeTiming();

    Clock::time_point start = Clock::now();
    auto* view = new OutlineView(document.get());
    view->ForHypertext(model);
    view->SetPreferences(&document->GetPreferences());
    view->SetParent(model->Root());
    MapPane* pane = view->pane;
    pane->SetLayoutPolicy(new TovraOutlineLayoutPolicy);
    pane->SetDrawingPolicy(new TovraOutlineDrawingPolicy);
    pane->SetParent(model->Root());
    pane->Layout(false);
    view->Show();
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    pane->GetWidget()->render(&image);
    state.counters["shown_s"] = Seconds(Clock::now() - start);

    double longest = 0;
    int calls = 0;
    start = Clock::now();
    for (bool filled = true; filled; ++calls) {
      const Clock::time_point before = Clock::now();
      filled = document->FillTitles();
      pane->Layout(false);
      pane->GetWidget()->render(&image);
      longest = std::max(longest, Seconds(Clock::now() - before));
    }
    state.counters["titles_s"] = Seconds(Clock::now() - start);
    state.counters["longest_idle_call_s"] = longest;
    state.counters["idle_calls"] = calls;
    state.PauseTiming();
    delete view;
    document.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OutlineOfCostlyTitles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
