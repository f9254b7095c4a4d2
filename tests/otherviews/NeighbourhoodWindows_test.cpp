// The treemap, Iris and word cloud windows as the document's view factory
// makes them, over the map window fixture's document:
//   Desk > Plans > Draft; Desk > Market, Stock.
// Each window is drawn into an image saved beside the test's temporary files.
#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QCoreApplication>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "foundation/seams/SScrap.h"
#include "framework/commanders/EventRecord.h"
#include "framework/commanders/LPeriodical.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "mapwindow/MapWindowTest.h"
#include "model/content/MacStyleHandle.h"
#include "model/document/SelectionPolicy.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "otherviews/CloudPane.h"
#include "otherviews/CloudView.h"
#include "otherviews/IrisView.h"
#include "otherviews/TreemapView.h"
#include "model/profiles/LynxProfiles.h"
#include "model/profiles/WordProfiles.h"
#include "platform/QuartzDC.h"
#include "support/IdleTime.h"

namespace {

// Each test opens a window through the view factory with Open, then looks at its pane's layout map
// or its pixels. The constructor registers the three window kinds with the factory, and the
// destructor takes them out again.
class NeighbourhoodWindowsTest : public MapWindowTest {
 protected:
  NeighbourhoodWindowsTest() {
    TreemapView::Register();
    IrisView::Register();
    CloudView::Register();
  }
  // The registry is reached through static calls and is not part of the fixture, so each name is
  // given an empty maker here. A kind added to the constructor needs its names added to this list.
  ~NeighbourhoodWindowsTest() override {
    for (const char* name : {"TreemapView", "TovraTreemapView", "IrisView", "CloudView"}) {
      ViewWindows::Register(name, {});
    }
  }
  template <class View>
  View* Open(const char* maker, Node* note) {
    // The cast gives null both when the factory makes nothing and when it makes another kind of
    // window, so callers assert on the result before using it.
    return dynamic_cast<View*>(ViewWindows::Make(maker, maker, *document, note));
  }
  // A note can have a record in the layout map and still not be visible. Both that case and a
  // missing record give null, so a null result means only that the note is not on show.
  const LayoutInfo* Shown(MapPane* pane, const Node* note) const {
    const LayoutInfo* info = pane->GetLayoutMap().Get(note);
    return info != nullptr && info->visible ? info : nullptr;
  }
  // The window as it shows, saved for a look.
  static QImage Picture(LWindow* window, const std::string& name) {
    const QImage image = window->GetMacWindow()->grab().toImage();
    // The result of the save is ignored: a picture that can't be written doesn't fail the test,
    // since the checks use the image in memory.
    image.save(QString::fromStdString(testing::TempDir() + name));
    return image;
  }
  static int Inked(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      // A pixel counts when its grey value is below 160, so white (255) and light greys are left
      // out while dark text and lines are counted.
      for (int x = 0; x < image.width(); ++x) count += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
    }
    return count;
  }
  void SelectOnly(Node* note) { model->Selection()->SetSelection(note, false); }
};

TEST_F(NeighbourhoodWindowsTest, TheTreemapOfTheDocumentShowsItsFirstNoteAsNestedBoxes) {
  auto* view = Open<TreemapView>("TovraTreemapView", desk);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetType(), 4);
  // The window was asked for the root, yet its title names Plans: the root's first child is viewed
  // in its place. That is also why Market, a sibling of Plans, has no box below.
  EXPECT_EQ(view->WindowTitle(), "Treemap: Plans");
  MapPane* pane = view->Pane();
  const LayoutInfo* plansBox = Shown(pane, plans);
  const LayoutInfo* draftBox = Shown(pane, draft);
  ASSERT_NE(plansBox, nullptr);
  ASSERT_NE(draftBox, nullptr);
  EXPECT_TRUE(plansBox->frame.Contains(draftBox->frame));
  EXPECT_EQ(Shown(pane, market), nullptr);
  EXPECT_FALSE(view->GetMapPolicy()->CanMagnify());
  // The bound is only a floor that proves something dark was drawn; it doesn't depend on the exact
  // fonts or colours.
  EXPECT_GT(Inked(Picture(view, "treemap.png")), 100);
}

TEST_F(NeighbourhoodWindowsTest, ATreemapPaneResizedToNothingLaysNothingOutAndDraws) {
  auto* view = Open<TreemapView>("TovraTreemapView", plans);
  ASSERT_NE(view, nullptr);
  MapPane* pane = view->Pane();
  // A copy taken before the pane shrinks, because its width and height are needed to restore the
  // pane further down.
  const SRect frame = pane->GetFrame();
  pane->ResizeFrameTo(0, 0, true);
  pane->Layout(false);
  EXPECT_EQ(Shown(pane, draft), nullptr);
  // Nothing is asserted about this picture: the step is that painting a pane of no size completes.
  Picture(view, "treemap-empty.png");
  pane->ResizeFrameTo(frame.Width(), frame.Height(), true);
  pane->Layout(false);
  // The same note comes back once there is room, so the empty layout has left nothing behind that
  // stops a later one.
  EXPECT_NE(Shown(pane, draft), nullptr);
}

TEST_F(NeighbourhoodWindowsTest, TheIrisOfTheDocumentCentresItsFirstNote) {
  for (const char* name : {"Outline", "Budget", "Schedule", "Risks"}) {
    // Passing the current youngest son puts each new note after the last, so the four keep the
    // order of the list. They are grandchildren of Plans and so lie beyond the first ring.
    model->MakeNode(name, draft, draft->YoungestSon(), 0, 0);
  }
  LinkRecord record;
  record.source = plans;
  record.dest = market;
  model->Links()->Add(model->CreateLink(record));
  auto* view = Open<IrisView>("IrisView", desk);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetType(), 209);
  EXPECT_EQ(view->WindowTitle(), "Iris View: Plans");
  MapPane* pane = view->Pane();
  const LayoutInfo* centre = Shown(pane, plans);
  ASSERT_NE(centre, nullptr);
  EXPECT_TRUE(centre->alignTop);
  // Draft, Plans' child, on the first ring.
  EXPECT_NE(Shown(pane, draft), nullptr);
  EXPECT_GT(Inked(Picture(view, "iris.png")), 50);
}

TEST_F(NeighbourhoodWindowsTest, TheIrisButtonNamesTheSelectedNoteAndGoesThere) {
  LinkRecord record;
  record.source = plans;
  record.dest = market;
  model->Links()->Add(model->CreateLink(record));
  auto* view = Open<IrisView>("IrisView", plans);
  ASSERT_NE(view, nullptr);
  LPane* button = view->FindPaneByID(IrisView::kViewLinksButton);
  ASSERT_NE(button, nullptr);
  EXPECT_NE(Shown(view->Pane(), market), nullptr);
  // The viewed note on the button: not enabled.
  EXPECT_FALSE(button->IsEnabled());
  SelectOnly(market);
  // The selection changes in the model; this call then tells the window about the note, before the
  // button's text and state are read.
  view->Update(market);
  EXPECT_EQ(button->GetDescriptor(), "View links from: Market");
  EXPECT_TRUE(button->IsEnabled());
  // The button's pane ID doubles as the message it sends, so this stands for a click without
  // needing a mouse event.
  view->ListenToMessage(IrisView::kViewLinksButton, nullptr);
  EXPECT_EQ(view->GetParentNode(), market);
  // Market links nowhere and has no children: it stands alone.
  EXPECT_EQ(view->Pane()->GetLayoutMap().size(), 1U);
  EXPECT_FALSE(button->IsEnabled());
  Picture(view, "iris-market.png");
}

TEST_F(NeighbourhoodWindowsTest, NotesDeletedUnderTheIrisAndTreemapLeaveThemStanding) {
  auto* iris = Open<IrisView>("IrisView", plans);
  auto* treemap = Open<TreemapView>("TovraTreemapView", plans);
  ASSERT_NE(iris, nullptr);
  ASSERT_NE(treemap, nullptr);
  // The note is deleted while both windows are open and have it in their layouts, which is the
  // state the next loop examines.
  EditingActions::Installed()->DeleteNode(draft);
  for (MapPane* pane : {iris->Pane(), treemap->Pane()}) {
    pane->Layout(false);
    for (const auto& [note, record] : pane->GetLayoutMap()) {
      // A map entry may hold a null record, which is allowed. Any other record must point to a
      // note the model still has, or drawing would follow a pointer to a deleted note.
      EXPECT_TRUE(record == nullptr || model->HasNode(record->note));
    }
  }
  Picture(iris, "iris-deleted.png");
  Picture(treemap, "treemap-deleted.png");
}

// The program's word profiles, installed before the document is made and
// kept until it is gone.
struct ProfilesInstalled {
  // Base classes are built from left to right and destroyed in reverse. As a member of the first
  // base, this outlives the document in the second; as a member of the test class it would be made
  // too late and go too early.
  ScopedInstall<LynxProfiles, WordProfiles> profiles;
};

// Notes with word profiles:
//   Desk > Orchard > Grove; Desk > Shed.
class CloudWindowTest : private ProfilesInstalled, public NeighbourhoodWindowsTest {
 protected:
  // The notes are member initialisers, so they exist by the time this body runs. Titles are
  // counted along with text: Orchard's own cloud has apple 3, banana 2, cherry 1 and also orchard
  // 1.
  CloudWindowTest() {
    orchard->SetText("apple apple apple banana banana cherry");
    grove->SetText("damson damson damson damson banana");
    shed->SetText("elder elder");
  }
  static std::vector<std::string> Words(CloudPane* pane) {
    std::vector<std::string> words;
    for (const WordRecord& record : pane->Words()) {
      // Words keep the pane's own order, so the comparisons check the order as well as the counts;
      // the expected lists are alphabetical.
      words.push_back(record.word + ":" + std::to_string(record.count));
    }
    return words;
  }

  // Members are initialised in the order they are declared, and the next two use this one as
  // parent and as preceding sibling, so it must stay first.
  Node* orchard = model->MakeNode("Orchard", desk, nullptr, 0, 0);
  Node* grove = model->MakeNode("Grove", orchard, nullptr, 0, 0);
  Node* shed = model->MakeNode("Shed", desk, orchard, 0, 0);
};

TEST_F(CloudWindowTest, EachTabCountsTheWordsOfItsScope) {
  auto* view = Open<CloudView>("CloudView", orchard);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetType(), 208);
  EXPECT_EQ(view->WindowTitle(), "Word Cloud: Orchard");
  CloudPane* note = view->CloudFor(CloudView::kNotePane);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(Words(note), (std::vector<std::string>{"apple:3", "banana:2", "cherry:1", "orchard:1"}));
  view->ShowPanel(2);
  CloudPane* section = view->ShownPane();
  ASSERT_EQ(section, view->CloudFor(CloudView::kSectionPane));
  // Orchard and Grove are added together: banana is 2 + 1 = 3, and Grove brings damson 4 and its
  // title.
  EXPECT_EQ(Words(section), (std::vector<std::string>{"apple:3", "banana:3", "cherry:1",
                                                      "damson:4", "grove:1", "orchard:1"}));
  view->ShowPanel(3);
  CloudPane* whole = view->ShownPane();
  ASSERT_EQ(whole, view->CloudFor(CloudView::kDocumentPane));
  // Counted from idle time: nothing until every note is counted, then each
  // word once for each note that holds it.
  EXPECT_TRUE(Words(whole).empty());
  // The limit of 100 passes makes a count that never finishes fail the comparison below instead of
  // hanging the test.
  for (int pass = 0; pass < 100 && whole->Words().empty(); ++pass) {
    LPeriodical::DevoteTimeToIdlers(EventRecord{});
  }
  // Banana is 2 here, for Orchard and Grove, although it occurs three times; damson is 1 despite
  // its four occurrences.
  EXPECT_EQ(Words(whole), (std::vector<std::string>{"apple:1", "banana:2", "cherry:1", "damson:1",
                                                    "elder:1", "grove:1", "orchard:1", "shed:1"}));
  Picture(view, "cloud-document.png");
}

// A document still building its word profiles, as after reading its file:
// each cloud says so, then counts its words once idle time has built them.
TEST_F(CloudWindowTest, WhileTheWordProfilesAreBuiltTheCloudSaysSoAndFillsInOnceTheyAre) {
  // Deferring comes before the notes are indexed, so their profiles are still outstanding when the
  // window opens.
  model->DeferProfiles();
  for (Node* note : {orchard, grove, shed}) note->Index();
  auto* view = Open<CloudView>("CloudView", orchard);
  ASSERT_NE(view, nullptr);
  CloudPane* note = view->CloudFor(CloudView::kNotePane);
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(Words(note).empty());
  EXPECT_TRUE(note->WaitingForProfiles());
  QImage waiting(note->GetFrame().Width(), note->GetFrame().Height(), QImage::Format_ARGB32);
  {
    // The inner block ends the drawing context before the image is saved and its pixels are read.
    QuartzDC dc(&waiting);
    note->DrawOn(&dc);
  }
  waiting.save(QString::fromStdString(testing::TempDir() + "cloud-waiting.png"));
  EXPECT_GT(Inked(waiting), 0) << "the pane says nothing while it waits";
  // No words have been laid out, so the ink counted above can't come from the cloud itself.
  EXPECT_TRUE(note->Cloud().Lines().empty());

  // Idle time as the application's timer gives it, the clock moving on: the
  // document builds the profiles and the wait then fills the cloud in.
  for (int pass = 0; pass < 100 && note->WaitingForProfiles(); ++pass) GiveIdleTime(clock_, 6);
  EXPECT_FALSE(note->WaitingForProfiles());
  EXPECT_EQ(Words(note), (std::vector<std::string>{"apple:3", "banana:2", "cherry:1", "orchard:1"}));
  view->ShowPanel(2);
  EXPECT_EQ(Words(view->ShownPane()), (std::vector<std::string>{"apple:3", "banana:3", "cherry:1",
                                                                "damson:4", "grove:1", "orchard:1"}));
}

TEST_F(CloudWindowTest, TheStopListNoteLeavesItsWordsOut) {
  Node* stop = model->MakeNode("stoplist", desk, nullptr, 0, 0);
  // The list is an ordinary note found by its name, and its text holds the words. Banana is
  // dropped from Orchard's text and orchard from its title.
  stop->SetText("banana orchard");
  auto* view = Open<CloudView>("CloudView", orchard);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Words(view->CloudFor(CloudView::kNotePane)),
            (std::vector<std::string>{"apple:3", "cherry:1"}));
}

TEST_F(CloudWindowTest, PointingAtAWordHighlightsItAndCopyKeepsTheSizes) {
  auto* view = Open<CloudView>("CloudView", orchard);
  ASSERT_NE(view, nullptr);
  CloudPane* pane = view->ShownPane();
  pane->LayOut();
  ASSERT_FALSE(pane->Cloud().Lines().empty());
  // A copy, so its position stays usable after the pane is drawn again. Words rise from their y,
  // which is why the points used below lie 2 to the right and 2 above it.
  const CloudWord apple = pane->Cloud().Lines().front().words.front();
  EXPECT_EQ(apple.text, "apple");
  pane->HoverAt(SPoint(apple.x + 2, apple.y - 2));
  EXPECT_EQ(pane->Hovered(), "apple");
  QImage image(pane->GetFrame().Width(), pane->GetFrame().Height(), QImage::Format_ARGB32);
  {
    QuartzDC dc(&image);
    pane->DrawOn(&dc);
  }
  image.save(QString::fromStdString(testing::TempDir() + "cloud-hover.png"));
  pane->HoverAt(SPoint(-5, -5));
  EXPECT_EQ(pane->Hovered(), "");
  // The mouse moving over the pane's widget.
  QWidget* widget = pane->GetWidget();
  const QPoint at(apple.x + 2, apple.y - 2);
  // This sends the same point as a real Qt event, checking the path from the widget to the pane
  // that the direct HoverAt calls skip.
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &move);
  EXPECT_EQ(pane->Hovered(), "apple");

  view->ObeyCommand(cmd_Copy, nullptr);
  SScrapItem item = SScrap().Item(1);
  EXPECT_EQ(item.GetFlavorDataAsString("TEXT"), "apple banana cherry orchard ");
  std::string style = item.GetFlavorDataAsString("styl");
  Bytes bytes(style.begin(), style.end());
  // Four words, cherry and orchard sharing the smallest size: three runs.
  std::vector<int> sizes;
  for (const CloudLine& line : pane->Cloud().Lines()) {
    for (const CloudWord& word : line.words) sizes.push_back(word.size);
  }
  ASSERT_EQ(sizes.size(), 4U);
  // Indices 2 and 3 are cherry and orchard, each counted once. Being neighbours of equal size,
  // they can share one style run.
  EXPECT_EQ(sizes[2], sizes[3]);
  EXPECT_EQ(MacStyleHandle(&bytes).GetCount(), 3);
}

TEST_F(CloudWindowTest, ASetPaneCountsItsNotesTakesTheStopListAndFramesItself) {
  auto* view = Open<CloudView>("CloudView", orchard);
  ASSERT_NE(view, nullptr);
  WordList stop;
  stop.insert("grove");
  CloudPaneSet set(SPaneInfo{.paneID = 1603, .frame = SRect(0, 0, 300, 200), .bindings = {}, .superView = view});
  set.Install(model, view);
  set.SetStopList(stop);
  NodeVector notes;
  notes.push_back(grove);
  notes.push_back(shed);
  // The pane is installed and has its stop list before it is given the notes to count.
  set.For(notes);
  // Occurrences are added up across the set, so elder is 2 and damson 4. Grove's title is removed
  // by the stop list, while Shed's stays.
  EXPECT_EQ(Words(&set), (std::vector<std::string>{"banana:1", "damson:4", "elder:2", "shed:1"}));
  QImage image(300, 200, QImage::Format_ARGB32);
  {
    QuartzDC dc(&image);
    set.DrawOn(&dc);
  }
  image.save(QString::fromStdString(testing::TempDir() + "cloud-set.png"));
  // The grey frame along the edge.
  EXPECT_LT(qGray(image.pixel(0, 100)), 240);
  // A point inside the frame and below the few words, where the background must be plain white.
  EXPECT_EQ(qGray(image.pixel(150, 190)), 255);
}

TEST_F(CloudWindowTest, ANoteDeletedLeavesTheCloudsStandingAndTheViewedOneClosesIt) {
  // A map keeps the document open when the cloud closes.
  ASSERT_NE(ViewWindows::Make("TovraMapView", "map", *document, desk), nullptr);
  auto* section = Open<CloudView>("CloudView", orchard);
  ASSERT_NE(section, nullptr);
  section->ShowPanel(2);
  EditingActions::Installed()->DeleteNode(grove);
  model->DoChanges();
  section->ShownPane()->Forget();
  // With Grove gone, damson and grove disappear and banana falls from 3 to 2.
  EXPECT_EQ(Words(section->ShownPane()),
            (std::vector<std::string>{"apple:3", "banana:2", "cherry:1", "orchard:1"}));
  // A QPointer becomes null when its widget is destroyed, so the closing can be checked without
  // touching the window.
  const QPointer<QWidget> window(section->GetMacWindow());
  EditingActions::Installed()->DeleteNode(orchard);
  model->DoChanges();
  EXPECT_FALSE(model->HasView(section));
  // No event loop runs in the test, so deletions left for later have to be delivered by hand
  // before the pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

}  // namespace
