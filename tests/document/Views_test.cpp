/*
 * Opens views through a document's view factory and view maker, with the tests' own windows
 * standing behind the registered names, and checks which window is opened, reused, refused or
 * opened again. The fixture registers a maker under a window name; when the document needs that
 * window, the maker builds a MadeWindow, keeps it, and adds it to the document. Maker and windows
 * write to one shared log, so its order shows both what was opened and what an open window was
 * told later. The menu bar exists before the document does, and the document goes before the
 * windows it points to.
 */
#include "document/TovraViews.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actions/edits/undo/ActionTexts.h"
#include "document/ListedView.h"
#include "document/TovraDoc.h"
#include "document/ViewFactory.h"
#include "document/ViewManager.h"
#include "document/ViewWindows.h"
#include "foundation/changes/Changeable.h"
#include "foundation/seams/SMenu.h"
#include "framework/PaneTest.h"
#include "framework/TestCommander.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuResource.h"
#include "framework/menus/SMacMenu.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowMenu.h"
#include "model/document/Hypertext.h"
#include "model/notes/CNode.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "support/ScopedInstall.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr ResIDT kMenuBar = 3410;

SWindowInfo InfoFor(const std::string& title) {
  SWindowInfo info;
  info.title = title;
  info.bounds = SRect(100, 100, 400, 300);
  return info;
}

// A view window that a registered maker opens; it logs what it is told.
class MadeWindow : public LWindow, public ListedView, public Changeable {
 public:
  // The base class is initialised before the members, so InfoFor(name) reads the title before
  // std::move(name) empties the parameter. Passing the name by value is what makes both uses
  // possible.
  MadeWindow(HypertextDoc& document, std::string name, int type, Node* note,
             std::vector<std::string>& log)
      : LWindow(InfoFor(name), nullptr),
        handle_(this),
        document_(document),
        name_(std::move(name)),
        type_(type),
        note_(note),
        log_(log) {}
  // handle_ is destroyed after this body has run, so the window menu is told to drop its address
  // while the handle still exists.
  ~MadeWindow() override { WindowMenu().Remove(&handle_); }

  int GetType() const override { return type_; }
  Node* Viewing() const override { return note_; }
  Window* GetWindow() const override { return &handle_; }
  // Compares addresses, so the view belongs to exactly the one document it was made for.
  bool IsIn(const HypertextDoc* d) const override { return d == &document_; }
  Changeable* GetChangeable() override { return this; }
  void Update(const Node*) override {}
  void UpdateAfterRules(const Node*) override {}
  void RefreshLayout(const Node*) override {}
  void LayoutIfNeeded() override {}
  void Inscribe() override {}
  void ValidateMe() override {}
  void SetPreferences(Prefs*) override {}
  void ForceGoTo(bool) override {}
  // Going to a note is logged but leaves note_ as it was, so Viewing() goes on answering with the
  // note the window was made for. The test of reused text windows depends on this: after the first
  // window goes to Leaf it still reports Parent, and a later request for Leaf finds no window
  // showing it.
  void GoTo(Node* note, long, bool) override { Log("goes to " + note->Name()); }
  void ScrollTo(Node* note) override { Log("scrolls to " + note->Name()); }
  void SetModified(bool) override {}
  // Takes the view off the document's list without deleting the object, which the fixture's
  // windows_ owns until the test ends.
  void DoClose() override { document_.Views().Remove(this); }
  bool IgnoringChanges() override { return false; }

 private:
  void Log(const std::string& what) { log_.push_back(name_ + " " + what); }

  // Mutable because GetWindow() is const and yet hands out a pointer through which callers may
  // change the window.
  mutable Window handle_;
  HypertextDoc& document_;
  std::string name_;
  int type_;
  Node* note_;
  // Refers to the fixture's own list, so the log has to outlive the window; the fixture clears
  // windows_ in its destructor, before log_ goes.
  std::vector<std::string>& log_;
};

class ViewsTest : public PaneTest {
 protected:
  // The window menu's resource is registered before the bar that lists its ID, and the bar is
  // built before the document. The menu maker is a member initialiser, so it is already installed
  // when this body builds the bar. The notes form a chain of root, Parent, Leaf, which gives the
  // tests a leaf with a container other than the root.
  ViewsTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    MenuResource::Register(WindowMenu::kMenuID,
                           {"Window", {{"Bring All to Front", WindowMenu::kBringAllToFront}}});
    LMenuBar::RegisterResource(kMenuBar, {WindowMenu::kMenuID});
    menuBar_ = std::make_unique<LMenuBar>(kMenuBar);
    document_ = std::make_unique<TovraDoc>(nullptr);
    Hypertext* model = document_->GetHypertext();
    parent_ = CNode::Create("Parent", model->Root(), nullptr, 0, 0, false);
    leaf_ = CNode::Create("Leaf", parent_, nullptr, 0, 0, false);
  }
  // The order matters. The document holds plain pointers to the views, so it goes first. The
  // makers captured this fixture, so empty ones replace them before it dies. The windows go before
  // the menu bar because their destructors still call WindowMenu().
  ~ViewsTest() override {
    document_.reset();
    for (const std::string& name : registered_) ViewWindows::Register(name, {});
    windows_.clear();
    menuBar_.reset();
    Prefs::SetGlobalPrefs(nullptr);
  }

  // Registers a maker that opens windows of that kind, each logged as made.
  void Register(const std::string& window, int kind) {
    // Remembered so that the destructor can replace the maker; the registry outlasts the fixture,
    // and a maker left in it would hold a dangling this.
    registered_.push_back(window);
    ViewWindows::Register(window, [this, window, kind](HypertextDoc& document, Node* note) {
      // The log name joins the window's name and the note's, as in "TovraMapView:Parent", with "-"
      // in place of a null note.
      const std::string name = window + ":" + (note != nullptr ? note->Name() : "-");
      windows_.push_back(std::make_unique<MadeWindow>(document, name, kind, note, log_));
      // Logged before AddView, so whatever the document tells the new view while adding it comes
      // after its "made" entry.
      log_.push_back("made " + name);
      document.AddView(windows_.back().get());
      return windows_.back().get();
    });
  }
  // Casting to a reference throws std::bad_cast if the document's view maker is of another type,
  // so the test stops there instead of going on with a null pointer.
  TovraViews& Maker() { return dynamic_cast<TovraViews&>(document_->GetViewMaker()); }

  std::vector<std::string> log_;

 private:
  ScopedInstall<SMenu::Maker> menuMaker_{SMacMenu::NewMaker()};
  std::unique_ptr<LMenuBar> menuBar_;
  std::vector<std::string> registered_;
  std::vector<std::unique_ptr<MadeWindow>> windows_;

 protected:
  std::unique_ptr<TovraDoc> document_;
  Node* parent_ = nullptr;
  Node* leaf_ = nullptr;
};

TEST_F(ViewsTest, AKindWhoseWindowIsNotPartOfTheProgramOpensNothingAndSaysSo) {
  struct Case {
    int kind;
    const char* warning;
  };
  // This test registers no maker, so these kinds have no window to open. The warning names the
  // window in words that differ by kind, which is why the table spells out the whole sentence.
  for (const Case& each : {Case{ViewFactory::kOutline, "The outline window is not part of this "
                                                       "version of Lorrimond yet."},
                           Case{ViewFactory::kMap, "The map window is not part of this version of "
                                                   "Lorrimond yet."},
                           Case{ViewFactory::kHistory, "The History window is not part of this "
                                                       "version of Lorrimond yet."},
                           Case{ViewFactory::kText, "The text window is not part of this version "
                                                    "of Lorrimond yet."}}) {
    SCOPED_TRACE(each.kind);
    EXPECT_EQ(document_->ViewFactory(each.kind, leaf_, false), nullptr);
    // An assertion rather than an expectation, because back() on an empty list is undefined.
    ASSERT_FALSE(dialogs_->Warnings().empty());
    EXPECT_EQ(dialogs_->Warnings().back(), each.warning);
  }
  // These other kinds also give null but without a warning, so the count taken here must be
  // unchanged after the loop.
  const std::size_t warned = dialogs_->Warnings().size();
  for (int kind : {6, 16, 150, ViewFactory::kVemoMap, ViewFactory::kVemoNoter, 999}) {
    EXPECT_EQ(document_->ViewFactory(kind, leaf_, false), nullptr) << kind;
  }
  EXPECT_EQ(dialogs_->Warnings().size(), warned);
}

TEST_F(ViewsTest, AnOpenViewComesForwardAndANewOneOpensOnlyWhenAskedFor) {
  Register("TovraChartView", ViewFactory::kChart);
  ListedView* chart = Maker().Chart(parent_);
  ASSERT_NE(chart, nullptr);
  // The same note and kind find the open chart again, whether asked for through the maker or by
  // the kind's name in the factory.
  EXPECT_EQ(Maker().Chart(parent_), chart);
  EXPECT_EQ(ViewFactory::Create(document_->GetHypertext(), "chart", parent_, false), chart);
  // With true as the last argument a second chart is made although one is already open on the same
  // note; with false, the open one was returned above.
  ListedView* second = ViewFactory::Create(document_->GetHypertext(), ViewFactory::kChart, parent_, true);
  EXPECT_NE(second, nullptr);
  EXPECT_NE(second, chart);
  EXPECT_EQ(ViewFactory::Create(document_->GetHypertext(), "no such kind", parent_, false), nullptr);
  // Five requests give two entries: the first one and the one that asked for a new window. The
  // unknown kind name reaches no maker.
  EXPECT_THAT(log_, ElementsAre("made TovraChartView:Parent", "made TovraChartView:Parent"));
}

TEST_F(ViewsTest, WithoutAllowViewsOnlyTheUnrestrictedViewsOpen) {
  // Makers are registered for the refused maps, charts, outlines, treemaps and info windows too,
  // so a null for one of those comes from allowViews and not from a missing window.
  for (const auto& [window, kind] : std::vector<std::pair<std::string, int>>{
           {"TovraMapView", ViewFactory::kMap}, {"TovraChartView", ViewFactory::kChart},
           {"TovraOutlineView", ViewFactory::kOutline}, {"TovraTreemapView", ViewFactory::kTreemap},
           {"CInfoView", ViewFactory::kInfo}, {"TovraTextSpace", ViewFactory::kText},
           {"IrisView", ViewFactory::kIris}, {"TimelineView", ViewFactory::kTimeline}}) {
    Register(window, kind);
  }
  document_->GetPreferences().allowViews = false;
  TovraViews& views = Maker();
  EXPECT_EQ(views.Map(leaf_), nullptr);
  EXPECT_EQ(views.Chart(leaf_), nullptr);
  EXPECT_EQ(views.Outline(leaf_, true), nullptr);
  EXPECT_EQ(views.Treemap(leaf_), nullptr);
  EXPECT_EQ(views.GetInfo(leaf_), nullptr);
  EXPECT_EQ(views.MapFor(leaf_), nullptr);
  EXPECT_EQ(views.Roadmap(leaf_), nullptr);
  // Checked before the permitted views open: the refusals happen before a maker is called, not by
  // closing a window afterwards.
  EXPECT_THAT(log_, IsEmpty());
  EXPECT_NE(views.TextSpace(leaf_), nullptr);
  EXPECT_NE(views.IrisView(leaf_), nullptr);
  EXPECT_NE(views.TimelineView(leaf_), nullptr);  // A leaf shows its container's.
  EXPECT_THAT(log_, ElementsAre("made TovraTextSpace:Leaf", "made IrisView:Leaf",
                                "made TimelineView:Parent"));
}

TEST_F(ViewsTest, TextWindowsAreReusedUnlessTheyAreKeptOpen) {
  Register("TovraTextSpace", ViewFactory::kText);
  TovraViews& views = Maker();
  ListedView* first = views.TextSpace(parent_);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(views.TextSpace(parent_), first);
  // The root gets no text window, even with a maker registered and a text window open that could
  // be reused.
  EXPECT_EQ(views.TextSpace(document_->GetHypertext()->Root()), nullptr);

  // With keepWindowsOpen off, asking for another note sends the open window there, so the pointer
  // stays the same and the log gains "goes to Leaf". With it on, the same request makes a second
  // window.
  document_->GetPreferences().keepWindowsOpen = false;
  EXPECT_EQ(views.TextSpace(leaf_), first);
  document_->GetPreferences().keepWindowsOpen = true;
  ListedView* second = views.TextSpace(leaf_);
  EXPECT_NE(second, first);
  EXPECT_THAT(log_, ElementsAre("made TovraTextSpace:Parent", "TovraTextSpace:Parent goes to Leaf",
                                "made TovraTextSpace:Leaf"));
}

TEST_F(ViewsTest, ANoteInTheMapOfItsContainerIsSelectedAndShown) {
  Register("TovraMapView", ViewFactory::kMap);
  TovraViews& views = Maker();
  // Asking for the map of Leaf opens a map of Parent, its container, then selects Leaf and scrolls
  // to it. The log shows that the scrolling follows the opening.
  ListedView* map = views.MapFor(leaf_);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->Viewing(), parent_);
  EXPECT_TRUE(leaf_->IsSelected());
  EXPECT_THAT(log_, ElementsAre("made TovraMapView:Parent", "TovraMapView:Parent scrolls to Leaf"));
}

TEST_F(ViewsTest, ANewDocumentOpensItsOutlineThroughTheRegisteredWindow) {
  Register("TovraOutlineView", ViewFactory::kOutline);
  std::vector<std::string> commands;
  // Declared before the document is created and so still alive when the document, whose commander
  // it is, is deleted at the end of the test.
  TestCommander application(nullptr, "application", commands);
  TovraDoc* document = TovraDoc::Create(&application);
  // Stops the test when no view was opened, since GetView(0) is dereferenced right after.
  ASSERT_EQ(document->CountViews(), 1);
  EXPECT_EQ(document->GetView(0)->GetType(), ViewFactory::kOutline);
  EXPECT_EQ(document->GetView(0)->Viewing(), document->GetHypertext()->Root());
  EXPECT_THAT(dialogs_->Warnings(), IsEmpty());
  // Create returns a plain pointer and the document still has its view, so the test deletes it
  // here itself.
  delete document;
}

TEST_F(ViewsTest, ClosingTheLastWindowOfAModifiedDocumentAsksFirst) {
  Register("TovraOutlineView", ViewFactory::kOutline);
  std::vector<std::string> commands;
  TestCommander application(nullptr, "application", commands);
  TovraDoc* document = TovraDoc::Create(&application);
  ListedView* outline = document->GetView(0);
  // Being modified is what brings up the save question when the last view is removed.
  document->SetModified(true);

  // The answer is queued before the call that asks, since RemoveView needs it while it runs.
  questions_->AnswerSaveChanges(Questions::SaveChoice::kCancel);
  EXPECT_FALSE(document->RemoveView(outline));
  // The document stays, modified, with its default view open again.
  ASSERT_EQ(document->CountViews(), 1);
  // The closed window is still held in windows_, so its address cannot have been given to the new
  // one; different pointers do mean a different window.
  EXPECT_NE(document->GetView(0), outline);
  EXPECT_TRUE(document->IsModified());

  ListedView* reopened = document->GetView(0);
  questions_->AnswerSaveChanges(Questions::SaveChoice::kDontSave);
  // Once this returns true the test no longer touches the document and does not delete it, unlike
  // the test above; what remains to check is the application's list of commanders.
  EXPECT_TRUE(document->RemoveView(reopened));
  EXPECT_TRUE(application.GetSubCommanders().size() == 1u);  // Only the closing window.
  // The window lives on in the fixture, while application is local to this test and goes first.
  // Detaching it here keeps the window from holding a commander that no longer exists.
  reopened->GetWindow()->SetSuperCommander(nullptr);
  EXPECT_TRUE(application.GetSubCommanders().empty());
  // An answer left over would mean that a question expected above was not asked.
  EXPECT_TRUE(questions_->AllAnswered());
}

}  // namespace
