// The fixture of the map pane's tests: a document's map in a view window, the
// pane inside a scroller as a map window places it, with the map view's
// policies; the window's invalidations and the view's scroll notices logged.
//
//   root
//     Alpha  (1, 1)  3 x 1.5, linked to Beta
//     Beta   (8, 1)
//     Gamma  (1, 30) far below
//     Area   an adornment under Alpha and Beta
#pragma once

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "document/HypertextDoc.h"
#include "framework/PaneTest.h"
#include "framework/panes/LScrollerView.h"
#include "framework/windows/Window.h"
#include "map/BezierLinkPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutPolicy.h"
#include "map/TovraMapLayoutPolicy.h"
#include "map/drawing/TovraMapDrawingPolicy.h"
#include "model/adornments/Adornment.h"
#include "model/seams/CreationDialogs.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "support/FakeClock.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"
#include "views/map/MapPane.h"
#include "support/FakeCreationDialogs.h"
#include "support/ScopedInstall.h"

namespace map_pane_test {

// The window handle of a view, logging every port rectangle invalidated.
class RecordingWindow : public Window {
 public:
  RecordingWindow(LWindow* window, std::vector<SRect>& invalidated)
      : Window(window), invalidated_(invalidated) {}
  void Invalidate(const SRect& portRect) override {
    invalidated_.push_back(portRect);
    Window::Invalidate(portRect);
  }

 private:
  std::vector<SRect>& invalidated_;
};

// A map window in small: a scroller filling the window with the map pane in
// it. The view hands its policies to the pane and logs its scroll notices.
class MapTestView : public HypertextView {
 public:
  static constexpr int kWidth = 400;
  static constexpr int kHeight = 300;

  MapTestView(LCommander* super, std::vector<std::string>& log) : HypertextView(Info(), super), log_(log) {
    scroller = new LScrollerView(PaneInfo(1, SRect(0, 0, kWidth, kHeight), this));
    pane = new MapPane(PaneInfo(2, SRect(0, 0, kWidth, kHeight), scroller), SViewInfo{}, this);
    scroller->InstallView(pane);
    pane->FinishCreate();
    pane->SetViewer(this);
  }

  ViewMapPane* GetMapPane() const override { return pane; }
  std::unique_ptr<MapPolicy> CreateMapPolicy() override {
    return std::make_unique<MapMapPolicy>(this);
  }
  void SetDrawingPolicy(DrawingPolicy* policy) override { pane->SetDrawingPolicy(policy); }
  void SetLayoutPolicy(LayoutPolicy* policy) override { pane->SetLayoutPolicy(policy); }
  void SetLinkPolicy(LinkPolicy* policy) override { pane->SetLinkPolicy(policy); }
  void Scrolling() override { log_.push_back("scrolling"); }
  bool EnactNeighborhoods() const override { return true; }

  LScrollerView* scroller;
  MapPane* pane;

 private:
  static SWindowInfo Info() {
    SWindowInfo info;
    info.title = "Map";
    info.bounds = SRect(100, 100, 100 + kWidth, 100 + kHeight);
    return info;
  }
  static SPaneInfo PaneInfo(PaneIDT id, const SRect& frame, LView* super) {
    SPaneInfo info;
    info.paneID = id;
    info.frame = frame;
    info.superView = super;
    return info;
  }

  std::vector<std::string>& log_;
};

// Rows of an outline: the viewed note's children one under another, a note's
// children only while it is expanded; notes start collapsed.
class RowsLayoutPolicy : public LayoutPolicy {
 public:
  static constexpr int kRow = 20;

  bool CanExpand() const override { return true; }
  bool InitiallyExpanded(const Node*, const Node*) const override { return false; }
  void Layout(double, Node* parent, LayoutMap& map, const SRect&) override {
    int row = 0;
    for (Node* child = parent->Son(); child != nullptr; child = child->Brother()) {
      Place(child, map, true, row);
    }
  }
  void Expand(double, Node* note, Node*, LayoutMap& map, const SRect&, bool, bool) override {
    if (LayoutInfo* info = map.Get(note)) info->expanded = !info->expanded;
  }

 private:
  void Place(Node* note, LayoutMap& map, bool shown, int& row) {
    LayoutInfo* info = map.Get(note);
    info->used = true;
    info->visible = shown;
    info->frame = shown ? SRect(0, row * kRow, 200, row * kRow + kRow - 2) : SRect();
    if (shown) ++row;
    for (Node* child = note->Son(); child != nullptr; child = child->Brother()) {
      Place(child, map, shown && info->expanded, row);
    }
  }
};

class MapPaneTest : public PaneTest {
 protected:
  MapPaneTest() {
    view = new MapTestView(document.get(), log);
    view->SetWindowPolicy(std::make_unique<RecordingWindow>(view, invalidated));
    view->ForHypertext(model);
    view->SetPreferences(&document->GetPreferences());
    view->SetParent(root);
    alpha = Note("Alpha", 1, 1, "#ffcc66");
    beta = Note("Beta", 8, 1, "#66cc66");
    gamma = Note("Gamma", 1, 30, "#6699ff");
    area = Adornment::Create(root, root->YoungestSon(), 0, 0, false);
    area->SetName("Area");
    Place(area, 0.5, 0.5, 12, 3);
    LinkRecord record;
    record.source = alpha;
    record.dest = beta;
    model->Links()->Add(model->CreateLink(record));
    pane = view->pane;
    pane->SetLayoutPolicy(new TovraMapLayoutPolicy(3));
    pane->SetDrawingPolicy(new TovraMapDrawingPolicy);
    pane->SetLinkPolicy(new BezierLinkPolicy);
    pane->SetParent(root);
    view->Show();
    invalidated.clear();
    log.clear();
  }
  ~MapPaneTest() override { document.reset(); }

  // A note last under the root at (x, y), 3 by 1.5 map units, in the colour.
  Node* Note(const std::string& name, double x, double y, const std::string& color) {
    Node* note = model->MakeNode(name, root, root->YoungestSon(), x, y);
    Place(note, x, y, 3, 1.5);
    note->Set("Color", color);
    return note;
  }
  static void Place(Node* note, double x, double y, double width, double height) {
    note->SetDouble("Xpos", x);
    note->SetDouble("Ypos", y);
    note->SetDouble("Width", width);
    note->SetDouble("Height", height);
  }
  const LayoutInfo& Record(const Node* note) const {
    const LayoutInfo* info = pane->FindInfoFor(note);
    if (info == nullptr) throw std::logic_error("no record for " + note->DisplayName());
    return *info;
  }
  std::vector<Node*> Selected() const {
    const NodeVector selected = pane->GetSelectedCells();
    return std::vector<Node*>(selected.begin(), selected.end());
  }
  // The pane as it shows now; pixels in the pane's widget.
  QImage Render() const { return pane->GetWidget()->grab().toImage(); }
  // A local point of the pane's image as a pixel of the rendered widget.
  SPoint Pixel(const SPoint& local) const { return local - pane->GetScrollPosition(); }
  // The port rectangle of a local one.
  SRect Port(const SRect& local) const {
    return SRect(pane->LocalToPortPoint(local.TopLeft()), pane->LocalToPortPoint(local.BotRight()));
  }
  Prefs& Preferences() { return document->GetPreferences(); }

  // Animations wait on the fake clock: they take no time.
  FakeClockScope clock{STime(0)};
  // Creating notes asks these, never a real dialog, whatever an earlier test
  // installed.
  ScopedInstall<FakeCreationDialogs, CreationDialogs> creationDialogs;
  std::unique_ptr<HypertextDoc> document = std::make_unique<HypertextDoc>(nullptr);
  Hypertext* model = document->GetHypertext();
  Node* root = model->Root();
  std::vector<SRect> invalidated;
  MapTestView* view;
  MapPane* pane;
  Node* alpha;
  Node* beta;
  Node* gamma;
  Node* area;
};

}  // namespace map_pane_test
