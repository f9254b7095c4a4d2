/*
 * Checks how a hypertext view reacts to changes, keys, selections, saved state, activation and
 * closing, largely by comparing a shared string log that recording views and policies append to.
 * Model notices run through the view's layout and redraw tests, while key presses go to the
 * command policy, the typeahead or the commander above. Set-up steps often write to the log too,
 * so tests clear it just before the step they measure. A view goes with its document; a test that
 * hangs one on a local document or commander has to close it before that local goes.
 */
#include "support/KeyDown.h"
#include "views/HypertextView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/DocumentWindows.h"
#include "document/ViewFactory.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "foundation/seams/ToolbarUpdater.h"
#include "framework/commanders/EventRecord.h"
#include "framework/commanders/URegistrar.h"
#include "framework/panes/PaneResources.h"
#include "model/document/SelectionPolicy.h"
#include "framework/TestCommander.h"
#include "support/FailureCode.h"
#include "views/MapPolicy.h"
#include "views/TextPolicy.h"
#include "views/ViewsTest.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

using HypertextViewTest = ViewsTest;

// Display and text changes to a shown note cost a redraw, while structure, links and adornment
// changes need a layout. A null note stands for the whole document and lays everything out even
// for kChangeDisplay, which for Alpha alone is just a redraw.
TEST_F(HypertextViewTest, ANoticeLaysTheViewOutOrRedrawsItAsItsBitsSay) {
  struct Case {
    const char* what;
    Node* note;
    ChangeMask mask;
    std::vector<std::string> expected;
  };
  // Each expected list is the whole log for its row, so a layout must not bring a redraw with it,
  // and an empty list means the notice left no trace.
  const std::vector<Case> cases = {
      {"a shown note's look", alpha, kChangeDisplay, {"map redraw Alpha"}},
      {"a shown note's text", alpha, kChangeText, {"map redraw Alpha"}},
      {"a note deep inside moved", task, kChangeStructure, {"map layout Task"}},
      {"a shown note's links", beta, kChangeLinks, {"map layout Beta"}},
      {"a shown note's map look", beta, kChangeAdornment, {"map layout Beta"}},
      {"the viewed note's look", projects, kChangeDisplay, {"map redraw Projects"}},
      {"the viewed note hidden", projects, kChangeHidden, {"map layout Projects"}},
      {"a note outside the view", elsewhere, 0x262, {}},
      {"a note outside the view, redrawn", elsewhere, kChangeDisplay, {}},
      {"the whole document", nullptr, kChangeDisplay, {"map layout everything"}},
  };
  View("map", projects);
  for (const Case& each : cases) {
    // One view serves every row, so lines left from the row before would be counted against this
    // one.
    log.clear();
    model->Changed(each.note, each.mask);
    EXPECT_THAT(log, ElementsAreArray(each.expected)) << each.what;
  }
}

// Asks the two predicates directly, without sending a notice. A null note answers yes to both even
// with an empty mask; since a whole-document notice logs just a layout, layout wins when both
// hold.
TEST_F(HypertextViewTest, TheChangeTestsFollowTheViewedNote) {
  RecordingView* view = View("map", projects);

  EXPECT_TRUE(view->IsLayoutNeeded(projects, kChangeHidden));
  EXPECT_FALSE(view->IsLayoutNeeded(projects, kChangeDisplay));
  EXPECT_TRUE(view->IsLayoutNeeded(alpha, kChangeAdornment));
  EXPECT_FALSE(view->IsLayoutNeeded(elsewhere, 0x262));
  EXPECT_TRUE(view->IsUpdateNeeded(projects, kChangeDisplay));
  EXPECT_FALSE(view->IsUpdateNeeded(elsewhere, kChangeDisplay));
  EXPECT_TRUE(view->IsLayoutNeeded(nullptr, 0));
  EXPECT_TRUE(view->IsUpdateNeeded(nullptr, 0));
}

// Hiding the note a view is showing closes that view, but not in the middle of the delivery, where
// the remaining views still have to be told.
TEST_F(HypertextViewTest, AViewWhoseNoteWasHiddenClosesOnceTheDeliveryIsOver) {
  View("alpha", alpha);
  View("projects", projects);
  {
    // The notices go out when the batch leaves this inner scope, so hiding Alpha and changing Beta
    // reach the views in a single delivery.
    StChanges batch(static_cast<ChangeHolder*>(model));
    alpha->Hide(true);
    model->AddChange(beta, kChangeStructure);
  }
  // The other view was told before the closing one went.
  EXPECT_THAT(log, ElementsAre(StartsWith("projects layout"), "alpha destroyed"));
  EXPECT_EQ(document->CountViews(), 1);

  log.clear();
  // A further notice shows that delivery still works after one of its listeners went, and that it
  // reaches the remaining view alone.
  model->Changed(beta, kChangeDisplay);
  EXPECT_THAT(log, ElementsAre("projects redraw Beta"));
  delete alpha;  // out of the tree since it was hidden
}

// Being listed by the document is what lets a view hear changes. Taking it off the list silences
// it without destroying it, so no "map destroyed" line appears.
TEST_F(HypertextViewTest, AViewTheDocumentNoLongerListsHearsNothingAndStaysOpen) {
  RecordingView* view = View("map", projects);
  document->RemoveView(view);

  EXPECT_TRUE(view->IgnoringChanges());
  model->Changed(alpha, kChangeStructure);
  EXPECT_THAT(log, IsEmpty());
  view->DoClose();  // the document closes only the views it lists
}

TEST_F(HypertextViewTest, NavigationKeysGoToTheCommandPolicyAndOtherKeysToTypeToSelect) {
  RecordingView* view = View("map", projects);
  // The recorder writes the name of each command it receives into the same log, so a line there
  // proves the key reached the policy. Typed letters add no line and are checked through the
  // typeahead string.
  view->SetCommandPolicy(std::make_unique<RecordingCommands>(view, log));

  // The order of the keys matches the order of the command names expected below.
  for (char32_t key : {EventRecord::kPageUpChar, EventRecord::kPageDownChar,
                       EventRecord::kLeftArrowChar, EventRecord::kRightArrowChar,
                       EventRecord::kUpArrowChar, EventRecord::kDownArrowChar}) {
    EXPECT_TRUE(view->HandleKeyPress(KeyDown(key)));
  }
  EXPECT_TRUE(view->HandleKeyPress(KeyDown(U'b')));
  EXPECT_TRUE(view->HandleKeyPress(KeyDown(U'e')));
  // With Command held a key selects nothing, and still counts as handled.
  EXPECT_TRUE(view->HandleKeyPress(KeyDown(U'x', EventRecord::kCommandKey)));

  EXPECT_THAT(log, ElementsAre("PageUp", "PageDown", "GoLeft", "GoRight", "GoUp", "GoDown"));
  EXPECT_EQ(view->TypeaheadString(), "be");
}

// The space key has two meanings, chosen by the selection: with none it counts as a typed
// character and logs nothing, with Alpha selected it becomes command 1008.
TEST_F(HypertextViewTest, SpaceOpensTheSelectedNotesAndWithoutASelectionIsTyped) {
  RecordingView* view = View("map", projects);

  view->HandleKeyPress(KeyDown(U' '));
  EXPECT_THAT(log, IsEmpty());

  view->SetSelection(alpha);
  // Selecting Alpha may log a redraw of its own, which must not mix with the command line expected
  // next.
  log.clear();
  EXPECT_TRUE(view->HandleKeyPress(KeyDown(U' ')));
  EXPECT_THAT(log, ElementsAre("map command 1008"));
}

// Each view opens on the second press of its character. It opens on the selected note if there is
// one, giving "open 209 Alpha", and otherwise on the viewed note, giving "open 217 Projects".
TEST_F(HypertextViewTest, TypingControlETwiceOpensTheIrisViewAndControlFTheTimeline) {
  RecordingView* view = View("map", projects);
  view->SetSelection(alpha);
  view->HandleKeyPress(KeyDown(5));
  view->HandleKeyPress(KeyDown(5));
  // Emptying the typeahead keeps the first pair of characters from running into the second.
  view->ClearTypeahead();
  // Dropping the selection redraws Alpha, which accounts for the second "map redraw Alpha" in the
  // log, and leaves the viewed note as the one to open.
  model->Selection()->ClearSelection();
  view->HandleKeyPress(KeyDown(6));
  view->HandleKeyPress(KeyDown(6));

  EXPECT_THAT(log, ElementsAre("map redraw Alpha", "open 209 Alpha", "map redraw Alpha",
                               "open 217 Projects"));
}

// Control with E must act like the typed character 5. One lower-case and one upper-case press make
// up the pair here, and the bare Control press between them, which carries character 0, must not
// break it.
TEST_F(HypertextViewTest, ControlWithTheLetterTypesItsControlCharacter) {
  RecordingView* view = View("map", projects);
  view->SetSelection(alpha);
  // The Control key itself comes first each time, typing nothing.
  view->HandleKeyPress(KeyDown(0, EventRecord::kControlKey));
  view->HandleKeyPress(KeyDown(U'e', EventRecord::kControlKey));
  view->HandleKeyPress(KeyDown(0, EventRecord::kControlKey));
  view->HandleKeyPress(KeyDown(U'E', EventRecord::kControlKey));

  EXPECT_THAT(log, ElementsAre("map redraw Alpha", "open 209 Alpha"));
}

// This view gets no model, so there is neither a selection nor a viewed note to fall back on, and
// the key pair that opens a view elsewhere has to end quietly.
TEST_F(HypertextViewTest, TheEasterEggsOpenNothingWithoutASelectionOrViewedNote) {
  auto* view = new RecordingView("bare", log, document.get());
  view->HandleKeyPress(KeyDown(5));
  view->HandleKeyPress(KeyDown(5));

  EXPECT_THAT(log, IsEmpty());
}

// The setters take ownership and delete the policy they replace, except when handed the very
// object they already hold.
TEST_F(HypertextViewTest, ReplacingAPolicyDeletesTheOldOneAndTheSameOneStays) {
  RecordingView* view = View("map", projects);
  auto first = std::make_unique<MapMapPolicy>(view);
  MapPolicy* kept = first.get();
  view->SetMapPolicy(std::move(first));
  // The view already owns this object, so for a moment two owners hold it. The setter has to
  // notice that the pointers match and must not delete it, or the view would be left with a
  // dangling policy.
  view->SetMapPolicy(std::unique_ptr<MapPolicy>(kept));  // the same: kept alive
  EXPECT_EQ(view->GetMapPolicy(), kept);
  // Calls into the policy instead of just comparing its address, so a policy that had been freed
  // would actually be touched.
  EXPECT_EQ(view->GetMapPolicy()->GetTextSize(), view->GetMapPolicy()->GetTextSize());

  // Replaced: ASan reports the old object if it were used or leaked.
  view->SetMapPolicy(std::make_unique<HMapPolicy>(view));
  EXPECT_NE(dynamic_cast<HMapPolicy*>(view->GetMapPolicy()), nullptr);
  view->SetTextPolicy(std::make_unique<QuennscapeTextPolicy>(view));
  EXPECT_NE(dynamic_cast<QuennscapeTextPolicy*>(view->GetTextPolicy()), nullptr);
}

// A map policy that keeps what a file records of it and logs what it is told.
class KeptMapPolicy : public MapPolicy {
 public:
  // The log is held by reference and must outlive the policy, which goes with its view.
  KeptMapPolicy(HypertextView* view, std::vector<std::string>& log) : MapPolicy(view), log_(log) {}
  int GetScale() const override { return scale; }
  // Logs without storing, so restoring a window leaves the scale field at the value the test gave
  // it.
  void SetScale(int setting) override { log_.push_back("scale " + std::to_string(setting)); }
  void SetMapScrollPosition(const SPoint& position) override {
    log_.push_back("scroll " + std::to_string(position.h) + "," + std::to_string(position.v));
  }
  void DontRecordScroll(bool dontRecord) override {
    log_.push_back(dontRecord ? "scroll unrecorded" : "scroll recorded");
  }
  void ExpandNode(Node* note, bool expand) override {
    log_.push_back((expand ? "expand " : "collapse ") + note->Name());
  }
  // Appends to the caller's vector and returns how many notes it added.
  int ExpandedNodes(NodeVector& out) const override {
    for (Node* note : expanded) out.Add(note);
    return int(expanded.size());
  }

  // The test fills in these two fields before the view records its state; they are what the saved
  // window should end up holding.
  int scale = 1;
  std::vector<Node*> expanded;

 private:
  std::vector<std::string>& log_;
};

// Recording reads the scale and expanded notes out of the policy; restoring plays them back
// through its setters, where the log shows their order.
TEST_F(HypertextViewTest, TheViewKeepsItsScaleScrollAndExpandedNotesInItsSavedWindow) {
  RecordingView* view = View("outline", projects);
  auto policy = std::make_unique<KeptMapPolicy>(view, log);
  policy->scale = 4;
  policy->expanded = {alpha};
  policy->SetMapScrollPosition(SPoint(15, 40));
  KeptMapPolicy* kept = policy.get();
  view->SetMapPolicy(std::move(policy));
  SavedWindow saved;
  view->RecordState(saved);
  EXPECT_EQ(saved.scale, 4);
  ASSERT_EQ(saved.expanded.size(), 1u);
  EXPECT_EQ(saved.expanded[0], alpha);
  EXPECT_TRUE(saved.collapsed.empty());

  // Scale and scroll come back only with the window's place, the scroll last.
  saved.x = 15;
  saved.y = 40;
  saved.collapsed.Add(beta);
  log.clear();
  // No frame has been set in the saved window yet, so the scale, the layout and the scroll are
  // left out. Collapsing and expanding still happen, in that order, between turning scroll
  // recording off and on again.
  view->RestoreState(saved);
  EXPECT_THAT(log, ElementsAre("scroll unrecorded", "collapse Beta", "expand Alpha",
                               "scroll recorded"));
  // With a frame present the scale is set before the notes open and close, and the scroll follows
  // the layout, when the notes are in their restored places.
  saved.frame = SRect(40, 60, 340, 260);
  log.clear();
  view->RestoreState(saved);
  EXPECT_THAT(log, ElementsAre("scroll unrecorded", "scale 4", "collapse Beta", "expand Alpha",
                               "scroll recorded", "outline layout everything", "scroll 15,40"));
  EXPECT_EQ(view->GetMapPolicy(), kept);
}

// A policy that says when it goes.
class WatchedCommands : public CommandPolicy {
 public:
  WatchedCommands(HypertextView* view, std::vector<std::string>& log, std::string name)
      : CommandPolicy(view), log_(log), name_(std::move(name)) {}
  // The name tells which of two otherwise equal policies went, and when.
  ~WatchedCommands() override { log_.push_back(name_ + " deleted"); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

// The getters create a default policy on first request and return the same object afterwards, so
// callers never have to check for null or keep a copy.
TEST_F(HypertextViewTest, ThePoliciesAreMadeOnFirstUseAndGoWithTheView) {
  RecordingView* view = View("map", projects);
  EXPECT_NE(dynamic_cast<NoTextPolicy*>(view->GetTextPolicy()), nullptr);
  EXPECT_NE(view->GetMapPolicy(), nullptr);
  CommandPolicy* made = view->GetCommands();
  EXPECT_EQ(view->GetCommands(), made);

  // This replaces the default made above, whose end is not logged. Setting the second then deletes
  // the first, while the second stays alive inside the view.
  view->SetCommandPolicy(std::make_unique<WatchedCommands>(view, log, "first"));
  view->SetCommandPolicy(std::make_unique<WatchedCommands>(view, log, "second"));
  EXPECT_THAT(log, ElementsAre("first deleted"));
  log.clear();
  // Destroying the document takes its view along. The view logs its own end before it lets go of
  // its policy, hence the order of the two lines.
  document.reset();
  EXPECT_THAT(log, ElementsAre("map destroyed", "second deleted"));
}

// The preferences must allow views before activation, since that is when the menu goes in. An
// install count back at zero shows that the installation was undone and nothing is carried into a
// later test.
TEST_F(HypertextViewTest, ActivationInstallsTheViewMenuAndDeactivationTakesItOut) {
  Prefs::Get().allowViews = true;
  RecordingView* view = View("map", projects);
  view->SetPreferences(&Prefs::Get());

  view->Activate();
  EXPECT_NE(MenuBar().FetchMenu(ViewMenu::kMenuId), nullptr);
  view->Deactivate();
  EXPECT_EQ(MenuBar().FetchMenu(ViewMenu::kMenuId), nullptr);
  EXPECT_EQ(ViewMenu::InstallCount(), 0);
}

// A view may take out just the menu it installed itself. The plain view's preferences forbid
// views, so its activation adds nothing, and its deactivation must leave the menu of the shown
// view alone.
TEST_F(HypertextViewTest, AViewThatInstalledNoViewMenuLeavesAnothersInPlace) {
  Prefs::Get().allowViews = true;
  RecordingView* shown = View("shown", projects);
  shown->Activate();
  auto noViews = Prefs::Create(nullptr);
  noViews->allowViews = false;
  RecordingView* plain = View("plain", alpha);
  plain->SetPreferences(noViews.get());

  plain->Activate();
  plain->Deactivate();
  EXPECT_NE(MenuBar().FetchMenu(ViewMenu::kMenuId), nullptr);
  shown->Deactivate();
  EXPECT_EQ(MenuBar().FetchMenu(ViewMenu::kMenuId), nullptr);
  // The preferences made above end with this test body, but the view lives on in the fixture's
  // document, so it is pointed back at the shared ones first.
  plain->SetPreferences(&Prefs::Get());
}

TEST_F(HypertextViewTest, AViewIsListedOnceFromItsModelOnAndALeftViewGoesBackOnSelecting) {
  RecordingView* view = View("map", projects);
  EXPECT_TRUE(document->HasView(static_cast<ListedView*>(view)));
  EXPECT_EQ(document->CountViews(), 1);
  // The view already has its model. Giving it one again fails with kAssertionFailed and leaves
  // both the model and the single listing as they were.
  EXPECT_EQ(CodeOf([&] { view->ForHypertext(model); }), kAssertionFailed);
  EXPECT_EQ(view->GetHypertext(), model);

  document->RemoveView(view);
  // Selecting a note puts the view back on its document's list, once, before the selection is made
  // in it.
  view->DoSelect(beta, false);
  EXPECT_EQ(document->CountViews(), 1);
  EXPECT_EQ(view->GetSelectedCell(), beta);
}

TEST_F(HypertextViewTest, SelectingANoteOfAnotherDocumentMovesTheViewThere) {
  HypertextDoc other(nullptr);
  Hypertext* otherModel = other.GetHypertext();
  Node* stranger = otherModel->MakeNode("Stranger", otherModel->Root(), nullptr, 0, 0);
  RecordingView* view = View("map", projects);

  // One selection carries the view across: its model, its preferences and its place in a
  // document's list all change to those of the stranger's document.
  view->DoSelect(stranger, false);
  EXPECT_EQ(view->GetHypertext(), otherModel);
  EXPECT_EQ(view->GetPreferences(), &other.GetPreferences());
  EXPECT_EQ(document->CountViews(), 0);
  EXPECT_EQ(other.CountViews(), 1);
  EXPECT_EQ(view->GetSelectedCell(), stranger);
  view->DoClose();  // before its new document goes
}

// With an empty typeahead there is nothing for Backspace to erase, so the key climbs to the
// commander above, which claims it. Its character code is the 8 in the log line.
TEST_F(HypertextViewTest, ABackspaceTheTypeaheadDoesNotTakeGoesToTheCommanders) {
  TestCommander keys(nullptr, "keys", log);
  auto* view = new RecordingView("bare", log, &keys);
  keys.keys.insert(EventRecord::kBackspaceChar);

  EXPECT_TRUE(view->HandleKeyPress(KeyDown(EventRecord::kBackspaceChar)));
  EXPECT_THAT(log, ElementsAre("keys takes key 8"));
  // The commander above this view is a local of the test, so the view has to close before it goes.
  view->DoClose();
}

// A view opened on no note reports the root as its parent node. Changing the parent is followed by
// SetWindowTitle, which takes the title from the note now viewed.
TEST_F(HypertextViewTest, TheViewedNoteIsTheRootForNoneAndTheTitleFollowsIt) {
  RecordingView* view = View("map", nullptr);
  EXPECT_EQ(view->GetParentNode(), root);
  view->SetParent(projects);
  view->SetWindowTitle();
  EXPECT_EQ(view->GetDescriptor(), "Projects");
  EXPECT_EQ(view->Viewing(), projects);
}

// OpenOn does in one call what other tests set up by steps: it lists the view, sets the viewed
// note, selects Alpha as its first child, shows the window and enables layout in the model.
TEST_F(HypertextViewTest, OpeningOnANoteShowsItsFirstChildSelectedWithTheDocumentsPreferences) {
  auto* view = new RecordingView("map", log, document.get());
  view->OpenOn(model, projects);

  EXPECT_TRUE(document->HasView(static_cast<ListedView*>(view)));
  EXPECT_EQ(view->GetParentNode(), projects);
  EXPECT_EQ(view->GetSelectedCell(), alpha);
  EXPECT_EQ(view->GetPreferences(), &document->GetPreferences());
  EXPECT_TRUE(view->IsVisible());
  EXPECT_TRUE(model->GetLayoutIsEnabled());
}

// Queries on a view without a model give a usable default instead of failing. Setting a selection
// has nowhere to store it and fails with kNilPointer.
TEST_F(HypertextViewTest, AViewWithoutAModelAnswersWithoutOne) {
  auto* view = new RecordingView("bare", log, document.get());

  EXPECT_EQ(view->GetSelectedCell(), nullptr);
  EXPECT_TRUE(view->GetSelectedCells().empty());
  EXPECT_FALSE(view->LayoutIsEnabled());
  EXPECT_TRUE(view->CanEdit());
  EXPECT_TRUE(view->IgnoringChanges());
  EXPECT_EQ(CodeOf([&] { view->SetSelection(alpha); }), kNilPointer);
  EXPECT_EQ(view->GetType(), 0);
  EXPECT_EQ(view->PrintResolution(), 72);
}

// A single DoUnhoist takes the view from Task, which lies inside Alpha, right up to the root and
// not just one level. There is nothing above the root, so CanUnhoist then turns false.
TEST_F(HypertextViewTest, UnhoistingWalksUpToTheRootAndStops) {
  RecordingView* view = View("map", task);
  EXPECT_TRUE(view->CanUnhoist());
  view->DoUnhoist();
  EXPECT_EQ(view->GetParentNode(), root);
  EXPECT_FALSE(view->CanUnhoist());
}

// A document that closes with its last window.
class ClosingDocument : public HypertextDoc {
 public:
  using HypertextDoc::HypertextDoc;
  // The base class has to unlist the view first, or the one being removed would still be counted.
  // The result is true once no view is left.
  bool RemoveView(ListedView* view) override {
    HypertextDoc::RemoveView(view);
    return CountViews() == 0;
  }
};

TEST_F(HypertextViewTest, ClosingTheLastWindowLetsGoOfTheModelAndDeliversNothingMore) {
  TestCommander application(nullptr, "application", log);
  // Declared after its commander, so it is destroyed before it. The test owns the document, which
  // is why its model can still be asked questions after the last window has closed.
  auto closing = std::make_unique<ClosingDocument>(&application);
  Hypertext* closingModel = closing->GetHypertext();
  Node* note = closingModel->MakeNode("Note", closingModel->Root(), nullptr, 0, 0);
  auto* view = new RecordingView("last", log, closing.get());
  view->ForHypertext(closingModel);
  view->SetParent(closingModel->Root());
  // This notice is merely queued. Its layout line appears after the log is cleared, when closing
  // sends out what was waiting.
  closingModel->AddChange(note, kChangeStructure);
  log.clear();

  view->AttemptClose();
  // What was pending went out before the close; the close's own batch was
  // dropped, so the closing document holds its notices back.
  EXPECT_THAT(log, ElementsAre("last layout Note", "last destroyed"));
  EXPECT_TRUE(closingModel->AccumulatingChanges());
  EXPECT_EQ(closing->CountViews(), 0);
}

}  // namespace

// The given rectangle supplies the width, 350 - 100 = 250, while top and bottom still come from
// the bounds calculated before the switch.
TEST_F(HypertextViewTest, ZoomingOnlyVerticallyKeepsTheWidthAndPlace) {
  RecordingView* view = View("map", projects);
  const SRect screenWide = view->CalcStandardBounds();
  view->OnlyZoomVertically(SRect(100, 100, 350, 300));
  const SRect zoomed = view->CalcStandardBounds();
  EXPECT_EQ(zoomed.Width(), 250);
  EXPECT_EQ(zoomed.Top(), screenWide.Top());
  EXPECT_EQ(zoomed.Bottom(), screenWide.Bottom());
}

namespace {

// A toolbar window as views see it: an updater that broadcasts its tools.
// Installed for its life.
class BroadcastingToolbar : public ToolbarUpdater, public LBroadcaster {
 public:
  // Install returns the updater it displaces. The destructor puts that one back, so toolbars that
  // overlap in life have to be destroyed in the reverse order of their making.
  BroadcastingToolbar() : previous_(ToolbarUpdater::Install(this)) {}
  ~BroadcastingToolbar() override { ToolbarUpdater::Install(previous_); }
  void UpdateSelf(const Node*) override {}

 private:
  ToolbarUpdater* previous_;
};

}  // namespace

// Activating the view adds it to the installed toolbar's listeners and deactivating removes it, so
// the toolbar must be installed before Activate.
TEST_F(HypertextViewTest, OnlyTheActiveViewHearsTheToolbar) {
  BroadcastingToolbar toolbar;
  RecordingView* view = View("map", projects);

  view->Activate();
  EXPECT_TRUE(toolbar.HasListener(view));
  view->Deactivate();
  EXPECT_FALSE(toolbar.HasListener(view));
}

namespace {

// A view window class as the registrar makes it from a window resource.
class ResourceView : public HypertextView {
 public:
  ResourceView(const SWindowInfo& info, LCommander* super) : HypertextView(info, super) {}
};

// The first resource names a registered view class; the second is left at its defaults, so no
// hypertext view can come of it.
constexpr ResIDT kViewWindow = 3601;
constexpr ResIDT kPlainWindow = 3602;

}  // namespace

TEST_F(HypertextViewTest, AViewIsMadeFromItsWindowResourceOrNotAtAll) {
  // The class has to be registered under the same code that the resource carries, since that code
  // is what links a window resource to the class to build.
  URegistrar::RegisterClass<ResourceView>(MakeFourCharCode("Tvw1"));
  WindowResource viewWindow;
  viewWindow.classID = MakeFourCharCode("Tvw1");
  viewWindow.window.bounds = SRect(50, 50, 350, 250);
  WindowResource::Register(kViewWindow, viewWindow);
  WindowResource::Register(kPlainWindow, WindowResource());

  HypertextView* view = HypertextView::CreateFromResource(kViewWindow, document.get(), model, alpha);
  ASSERT_NE(dynamic_cast<ResourceView*>(view), nullptr);
  EXPECT_EQ(view->GetHypertext(), model);
  EXPECT_EQ(view->GetParentNode(), alpha);
  EXPECT_EQ(view->GetSelectedCell(), task);
  EXPECT_TRUE(document->HasView(static_cast<ListedView*>(view)));
  EXPECT_TRUE(view->IsVisible());
  EXPECT_TRUE(model->GetLayoutIsEnabled());

  // Both failing calls below, one with the default resource and one with an ID this test never
  // registers, must leave no half-made view on the document's list.
  const int views = document->CountViews();
  EXPECT_EQ(CodeOf([&] { HypertextView::CreateFromResource(kPlainWindow, document.get(), model, alpha); }),
            kNilPointer);
  EXPECT_EQ(CodeOf([&] { HypertextView::CreateFromResource(3699, document.get(), model, alpha); }),
            kNilPointer);
  EXPECT_EQ(document->CountViews(), views);
}
