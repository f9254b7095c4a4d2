/*
 * Drives a ViewManager with windows that log the calls they get, and compares its list of views,
 * the titles in the Window menu and the log with what is expected. The list and the menu keep
 * separate orders: moving a view to the front of the list sends its menu item to the end. The
 * manager holds plain pointers, and the fixture or the test owns the windows behind them. The log
 * is shared by the views and checked in order, so a test of several steps clears it in between.
 */
#include "document/ViewManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "document/ListedView.h"
#include "document/ViewFactory.h"
#include "foundation/changes/Changeable.h"
#include "foundation/core/Failure.h"
#include "foundation/seams/SMenu.h"
#include "framework/PaneTest.h"
#include "framework/RecordingPane.h"
#include "framework/controls/LEditText.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuResource.h"
#include "framework/menus/SMacMenu.h"
#include "framework/windows/UDesktop.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowMenu.h"
#include "support/ScopedInstall.h"

class HypertextDoc;

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr ResIDT kMenuBar = 3400;

// Documents here are only told apart.
const HypertextDoc* Document(const char& tag) {
  // The address of the caller's char serves as the document, so it may be compared but never
  // followed. Two tags alive at the same time have different addresses, which is all that IsIn
  // needs.
  return reinterpret_cast<const HypertextDoc*>(&tag);
}

SWindowInfo InfoFor(const std::string& title, SWindowInfo::Layer layer) {
  SWindowInfo info;
  info.title = title;
  info.layer = layer;
  info.bounds = SRect(100, 100, 400, 300);
  return info;
}

// A view window that records what it is told, in one log shared by all views.
// The test owns it: closing only logs.
class ViewWindow : public LWindow, public ListedView, public Changeable {
 public:
  // The layer and the palette flag are independent: the flag only chooses the class of the handle,
  // so a test can make a floating view with a plain Window or a regular one with a PaletteWindow.
  ViewWindow(const std::string& name, int type, Node* note, std::vector<std::string>& log,
             SWindowInfo::Layer layer, bool palette = false)
      : LWindow(InfoFor(name, layer), nullptr),
        handle_(palette ? std::unique_ptr<Window>(std::make_unique<PaletteWindow>(this)) : std::make_unique<Window>(this)),
        name_(name),
        type_(type),
        note_(note),
        log_(log) {}
  // The Window menu's list is shared by all WindowMenu objects and holds plain pointers. A test
  // may end with its views still listed, so the handle is taken out before it dies.
  ~ViewWindow() override { WindowMenu().Remove(handle_.get()); }

  const HypertextDoc* document = nullptr;
  // Called from DoClose, as a closing window takes itself out of the list.
  ViewManager* closeFrom = nullptr;

  int GetType() const override { return type_; }
  Node* Viewing() const override { return note_; }
  Window* GetWindow() const override { return handle_.get(); }
  // A null document matches every view, which is how a count over all documents is asked for.
  bool IsIn(const HypertextDoc* d) const override { return d == nullptr || d == document; }
  Changeable* GetChangeable() override { return this; }
  void Update(const Node*) override { Log("Update"); }
  void UpdateAfterRules(const Node*) override { Log("UpdateAfterRules"); }
  void RefreshLayout(const Node*) override { Log("RefreshLayout"); }
  void LayoutIfNeeded() override { Log("LayoutIfNeeded"); }
  void Inscribe() override { Log("Inscribe"); }
  void ValidateMe() override { Log("ValidateMe"); }
  void SetPreferences(Prefs*) override { Log("SetPreferences"); }
  void ForceGoTo(bool) override { Log("ForceGoTo"); }
  void GoTo(Node*, long, bool) override { Log("GoTo"); }
  void ScrollTo(Node*) override { Log("ScrollTo"); }
  void SetModified(bool m) override { Log(m ? "Modified" : "Saved"); }
  // The call is logged before the view removes itself, and the window stays alive afterwards, so a
  // test can still ask whether it is visible.
  void DoClose() override {
    Log("DoClose");
    if (closeFrom != nullptr) closeFrom->Remove(this);
  }

  bool IgnoringChanges() override { return false; }

 private:
  void Log(const std::string& call) { log_.push_back(name_ + "." + call); }

  std::unique_ptr<Window> handle_;
  std::string name_;
  int type_;
  Node* note_;
  std::vector<std::string>& log_;
};

// Made-up addresses with no Node behind them: views hand them back and they are compared, but
// following one would be undefined.
Node* const kNote = reinterpret_cast<Node*>(0x10);
Node* const kOtherNote = reinterpret_cast<Node*>(0x20);

// Four view windows, hidden until a test shows them, and a menu bar with a
// Window menu.
class ViewManagerTest : public PaneTest {
 protected:
  // Both resources are registered before the bar is made, since the bar is built from its number
  // and that resource names the Window menu. The four views already exist by then, as member
  // initialisers run before this body.
  ViewManagerTest() {
    MenuResource::Register(WindowMenu::kMenuID,
                           {"Window", {{"Bring All to Front", WindowMenu::kBringAllToFront}}});
    LMenuBar::RegisterResource(kMenuBar, {WindowMenu::kMenuID});
    menuBar_ = std::make_unique<LMenuBar>(kMenuBar);
  }
  // The windows go first, because their destructors still take their handles out of the Window
  // menu.
  ~ViewManagerTest() override {
    windows_.clear();
    menuBar_.reset();
  }

  // The vector holds pointers, so the reference returned stays valid when later calls make the
  // vector grow.
  ViewWindow& View(const std::string& name, int type, Node* note,
                   SWindowInfo::Layer layer = SWindowInfo::Layer::kRegular, bool palette = false) {
    windows_.push_back(std::make_unique<ViewWindow>(name, type, note, log, layer, palette));
    return *windows_.back();
  }
  // The titles of the windows the Window menu lists, in its order.
  static std::vector<std::string> Listed() {
    std::vector<std::string> titles;
    for (Window* window : WindowMenu().GetWindowList()) titles.push_back(window->GetTitle());
    return titles;
  }

 private:
  // Declared ahead of the menu bar, so that the maker is installed before any menu is made and is
  // withdrawn only after the bar is gone.
  ScopedInstall<SMenu::Maker> maker_{SMacMenu::NewMaker()};
  std::unique_ptr<LMenuBar> menuBar_;
  std::vector<std::unique_ptr<ViewWindow>> windows_;

 protected:
  // These initialisers call View, which fills windows_, so they must be declared after it. Only
  // other shows kOtherNote, and only map isn't a text view.
  ViewWindow& map = View("map", ViewFactory::kMap, kNote);
  ViewWindow& text1 = View("text1", ViewFactory::kText, kNote);
  ViewWindow& text2 = View("text2", ViewFactory::kText, kNote);
  ViewWindow& other = View("other", ViewFactory::kText, kOtherNote);
  ViewManager views;
};

TEST_F(ViewManagerTest, FindPrefersAViewBehindTheFrontOne) {
  views.Add(&text1);
  text1.Select();
  EXPECT_EQ(views.Find(ViewFactory::kText, kNote), &text1);
  views.Add(&text2);
  // text1 is first in the list but is also the front window, so the search passes it over for
  // text2. Alone, a moment ago, it was still the answer.
  EXPECT_EQ(views.Find(ViewFactory::kText, kNote), &text2);
  views.Add(&other);
  views.Add(&map);
  EXPECT_EQ(views.Find(ViewFactory::kAnyTextWindow, kOtherNote), &other);
  // A null note matches any note and kAnyTextWindow matches kText views. That leaves text2 and
  // other behind the front window, and text2 was added earlier.
  EXPECT_EQ(views.Find(ViewFactory::kAnyTextWindow, nullptr), &text2);
  EXPECT_EQ(views.Find(ViewFactory::kMap, nullptr), &map);
  EXPECT_EQ(views.Find(ViewFactory::kMap, kOtherNote), nullptr);
  EXPECT_EQ(views.Find(ViewFactory::kChart, nullptr), nullptr);
  EXPECT_FALSE(views.IsViewFor(&map, ViewFactory::kAnyTextWindow, nullptr));
}

TEST_F(ViewManagerTest, FindsTheViewThatIsAWindow) {
  views.Add(&map);
  views.Add(&text1);
  // ViewWindow has several bases, so the cast picks the overload that takes a window. A window
  // that isn't listed, isn't a view at all, or is null gives null.
  EXPECT_EQ(views.Find(static_cast<const LWindow*>(&text1)), &text1);
  EXPECT_EQ(views.Find(static_cast<const LWindow*>(&text2)), nullptr);
  LWindow* plain = MakeWindow(SRect(0, 0, 100, 100));
  EXPECT_EQ(views.Find(plain), nullptr);
  EXPECT_EQ(views.Find(static_cast<const LWindow*>(nullptr)), nullptr);
}

TEST_F(ViewManagerTest, MoveToFrontSwapsWithTheFirstAndRefreshesItsWindowsItem) {
  for (ViewWindow* view : {&map, &text1, &text2, &other}) views.Add(view);
  EXPECT_THAT(Listed(), ElementsAre("map", "text1", "text2", "other"));
  // map is first already, so nothing moves; had its menu item been refreshed, it would now be
  // listed last.
  views.MoveToFront(&map);
  EXPECT_EQ(views.GetView(0), &map);
  EXPECT_THAT(Listed(), ElementsAre("map", "text1", "text2", "other"));
  // A swap, not a rotation: other and map trade places 3 and 0, while text1 stays at 1. The
  // refreshed menu item goes to the end, where other already was.
  views.MoveToFront(&other);
  EXPECT_EQ(views.GetView(0), &other);
  EXPECT_EQ(views.GetView(3), &map);
  EXPECT_EQ(views.GetView(1), &text1);
  EXPECT_EQ(views.GetView(4), nullptr);
  EXPECT_EQ(views.GetView(-1), nullptr);
  EXPECT_THAT(Listed(), ElementsAre("map", "text1", "text2", "other"));
  // Here the refresh shows: text2 leaves third place in the menu for the last.
  views.MoveToFront(&text2);
  EXPECT_THAT(Listed(), ElementsAre("map", "text1", "other", "text2"));

  ViewWindow& stranger = View("stranger", ViewFactory::kMap, nullptr);
  // A view that was never added changes neither the list nor the menu.
  views.MoveToFront(&stranger);
  EXPECT_EQ(views.GetView(0), &text2);
  EXPECT_THAT(Listed(), ElementsAre("map", "text1", "other", "text2"));
}

TEST_F(ViewManagerTest, AnUpdatedViewsItemShowsItsNewTitleLast) {
  for (ViewWindow* view : {&map, &text1, &text2}) views.Add(view);
  map.SetDescriptor("map of notes");
  views.Update(&map);
  EXPECT_THAT(Listed(), ElementsAre("text1", "text2", "map of notes"));
  views.Update(&other);  // not listed: stays out
  EXPECT_THAT(Listed(), ElementsAre("text1", "text2", "map of notes"));
}

TEST_F(ViewManagerTest, AddRemoveAndMembershipKeepTheWindowMenuInStep) {
  ViewWindow& palette =
      View("palette", ViewFactory::kAttributePalette, nullptr, SWindowInfo::Layer::kFloating);
  views.Add(&map);
  views.Add(&text1);
  // The list accepts a view twice, giving four entries, but the menu shows map once and leaves out
  // the floating palette.
  views.Add(&map);
  views.Add(&palette);
  EXPECT_EQ(views.GetCount(), 4);
  EXPECT_THAT(Listed(), ElementsAre("map", "text1"));
  EXPECT_TRUE(views.Has(static_cast<const Changeable*>(&text1)));

  // One call removes both entries of map, so the count falls from 4 to 2.
  views.Remove(&map);
  EXPECT_EQ(views.GetCount(), 2);
  EXPECT_FALSE(views.Has(static_cast<const ListedView*>(&map)));
  EXPECT_FALSE(views.Has(static_cast<const Changeable*>(&map)));
  EXPECT_EQ(views.Changeables(), (std::vector<Changeable*>{&text1, &palette}));
  EXPECT_THAT(Listed(), ElementsAre("text1"));
  EXPECT_EQ(std::count(log.begin(), log.end(), "map.ValidateMe"), 2);
  // Add validates nothing. These four calls come from Remove, which validates each entry in list
  // order, with map at both of its places.
  EXPECT_THAT(log, ElementsAre("map.ValidateMe", "text1.ValidateMe", "map.ValidateMe",
                               "palette.ValidateMe"));
  EXPECT_THROW(views.Add(nullptr), Failure);
}

TEST_F(ViewManagerTest, TheLastWindowOfADocumentIsTheOnlyOneListed) {
  const char mineTag = 0, theirsTag = 0;
  const HypertextDoc* mine = Document(mineTag);
  const HypertextDoc* theirs = Document(theirsTag);
  ViewWindow& palette =
      View("palette", ViewFactory::kAttributePalette, nullptr, SWindowInfo::Layer::kFloating);
  map.document = text1.document = palette.document = mine;
  text2.document = theirs;
  for (ViewWindow* view : {&map, &text1, &text2, &palette}) views.Add(view);
  // The floating palette belongs to mine but isn't counted, leaving map and text1. A null document
  // counts across both documents: 2 + 1 = 3.
  EXPECT_EQ(views.CountDocumentWindows(mine), 2);
  EXPECT_EQ(views.CountDocumentWindows(theirs), 1);
  EXPECT_EQ(views.CountDocumentWindows(nullptr), 3);
  EXPECT_FALSE(views.IsLastWindow(mine, &map));
  EXPECT_TRUE(views.IsLastWindow(theirs, &text2));

  views.Remove(&text1);
  EXPECT_EQ(views.CountDocumentWindows(mine), 1);
  // To be the last window, a view must be counted itself and be the only one counted for its
  // document; the palette still listed beside map makes no difference.
  EXPECT_TRUE(views.IsLastWindow(mine, &map));
  EXPECT_FALSE(views.IsLastWindow(mine, &palette));  // never listed
  EXPECT_FALSE(views.IsLastWindow(mine, &text1));    // no longer listed
  EXPECT_FALSE(views.IsLastWindow(mine, nullptr));
}

// The program's palettes are regular windows of the desktop: a document whose
// last window onto its notes closes goes, whatever palettes it has.
TEST_F(ViewManagerTest, APaletteIsNoWindowOfItsDocument) {
  const char mineTag = 0;
  const HypertextDoc* mine = Document(mineTag);
  // The layer is regular here, so only the PaletteWindow handle tells this view from one that
  // counts.
  ViewWindow& palette =
      View("palette", ViewFactory::kAttributePalette, nullptr, SWindowInfo::Layer::kRegular, true);
  map.document = palette.document = mine;
  views.Add(&map);
  views.Add(&palette);
  EXPECT_EQ(views.CountDocumentWindows(mine), 1);
  EXPECT_TRUE(views.IsLastWindow(mine, &map));
  EXPECT_FALSE(views.IsLastWindow(mine, &palette));
  views.Remove(&map);
  EXPECT_EQ(views.CountDocumentWindows(mine), 0);
}

TEST_F(ViewManagerTest, TheNextViewIsTheFrontWindowUnlessItIsOnDutyAlready) {
  views.SelectNextView();  // no window in sight
  for (ViewWindow* view : {&text1, &text2}) {
    views.Add(view);
    view->Select();
  }
  ASSERT_TRUE(text2.IsOnDuty());

  // The target went with a closed window: the front window takes it back.
  ASSERT_TRUE(LCommander::SwitchTarget(nullptr));
  views.SelectNextView();
  EXPECT_TRUE(text2.IsTarget());

  // A front window that lost its activation gets it back.
  text2.Deactivate();
  // This time both the activation and the target are gone, and one call must restore both to text2
  // without waking text1.
  ASSERT_TRUE(LCommander::SwitchTarget(nullptr));
  views.SelectNextView();
  EXPECT_TRUE(text2.IsActive());
  EXPECT_TRUE(text2.IsOnDuty());
  EXPECT_FALSE(text1.IsActive());

  // On duty already: the field keeps the target.
  auto* field = new LEditText(Info(1, SRect(10, 10, 200, 30), &text2), &text2, 0, "");
  // The field's commander is text2, so the window is on duty without being the target itself.
  // Selecting it again would take the target away from the field.
  ASSERT_TRUE(LCommander::SwitchTarget(field));
  views.SelectNextView();
  EXPECT_TRUE(field->IsTarget());
}

TEST_F(ViewManagerTest, InscribingStoresTheActiveViewLastAndHoldsPreferences) {
  for (ViewWindow* view : {&map, &text1, &text2}) {
    views.Add(view);
    view->Show();
  }
  // The target decides which view is active. text1 is second in the list, yet it stores last, and
  // without the ValidateMe that the others get first.
  ASSERT_TRUE(LCommander::SwitchTarget(&text1));
  EXPECT_EQ(views.ActiveView(), &text1);
  views.InscribeAllViews();
  EXPECT_THAT(log, ElementsAre("map.ValidateMe", "map.Inscribe", "text2.ValidateMe",
                               "text2.Inscribe", "text1.Inscribe"));
  log.clear();
  text2.Hide();
  // The view named is passed over, and so is the hidden text2. With a view named, the one
  // remaining gets ForceGoTo before its preferences; the call without one below sends preferences
  // only.
  views.UpdateAfterInscribe(nullptr, &map);
  EXPECT_THAT(log, ElementsAre("text1.ForceGoTo", "text1.SetPreferences"));
  log.clear();
  views.UpdateAfterInscribe(nullptr);
  EXPECT_THAT(log, ElementsAre("map.SetPreferences", "text1.SetPreferences"));
  log.clear();
  // While this is set, both forms of UpdateAfterInscribe do nothing.
  views.DontUpdate(true);
  EXPECT_TRUE(views.DontUpdate());
  views.UpdateAfterInscribe(nullptr);
  views.UpdateAfterInscribe(nullptr, &map);
  EXPECT_THAT(log, IsEmpty());
}

// A view that asks for preferences while the views store their edits.
class EagerView : public ViewWindow {
 public:
  using ViewWindow::ViewWindow;
  ViewManager* manager = nullptr;
  void Inscribe() override {
    ViewWindow::Inscribe();
    // Runs inside InscribeAllViews, so the manager is called again in the middle of its own pass.
    // It must hold the update back, or text1 would get preferences before storing its edits.
    manager->UpdateAfterInscribe(nullptr, this);
  }
};

TEST_F(ViewManagerTest, NoPreferencesWhileTheViewsStoreTheirEdits) {
  EagerView eager{"eager", ViewFactory::kMap, nullptr, log, SWindowInfo::Layer::kRegular};
  eager.manager = &views;
  views.Add(&eager);
  views.Add(&text1);
  eager.Show();
  text1.Show();
  views.InscribeAllViews();
  EXPECT_THAT(
      log, ElementsAre("eager.ValidateMe", "eager.Inscribe", "text1.ValidateMe", "text1.Inscribe"));
  log.clear();
  // The hold ends with the pass: the same call now reaches text1.
  views.UpdateAfterInscribe(nullptr, &eager);
  EXPECT_THAT(log, ElementsAre("text1.ForceGoTo", "text1.SetPreferences"));
  // eager is a local and dies before the fixture's manager, so its pointer must leave the list
  // first.
  views.Remove(&eager);
}

TEST_F(ViewManagerTest, ClosingTheViewsOfADocumentHidesAndUnlistsThem) {
  const char mineTag = 0, theirsTag = 0;
  const HypertextDoc* mine = Document(mineTag);
  const HypertextDoc* theirs = Document(theirsTag);
  map.document = text1.document = mine;
  text2.document = theirs;
  for (ViewWindow* view : {&map, &text1, &text2}) {
    view->closeFrom = &views;
    views.Add(view);
    view->Show();
  }
  // Each view removes itself during DoClose, so the list shrinks under the loop. Once map is gone,
  // text1 moves from index 1 to 0, and a loop that simply stepped on would miss it. The counts
  // below also demand that neither is closed twice.
  views.CloseViews(mine);
  EXPECT_EQ(views.GetCount(), 1);
  EXPECT_EQ(views.GetView(0), &text2);
  EXPECT_FALSE(map.IsVisible());
  EXPECT_FALSE(text1.IsVisible());
  EXPECT_TRUE(text2.IsVisible());
  EXPECT_THAT(Listed(), ElementsAre("text2"));
  EXPECT_EQ(std::count(log.begin(), log.end(), "map.DoClose"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "text1.DoClose"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "text2.DoClose"), 0);
}

// None of these windows is shown, so broadcasts reach hidden views too. RedrawAllViews arrives as
// RefreshLayout and DoDeferredLayouts as LayoutIfNeeded, each going through the list in order.
TEST_F(ViewManagerTest, BroadcastsReachEveryView) {
  views.Add(&map);
  views.Add(&text1);
  views.UpdateAllViews();
  views.UpdateAfterRules();
  views.RedrawAllViews();
  views.SetModified(true);
  views.DoDeferredLayouts();
  EXPECT_THAT(log, ElementsAre("map.Update", "text1.Update", "map.UpdateAfterRules",
                               "text1.UpdateAfterRules", "map.RefreshLayout", "text1.RefreshLayout",
                               "map.Modified", "text1.Modified", "map.LayoutIfNeeded",
                               "text1.LayoutIfNeeded"));
}

TEST_F(ViewManagerTest, UpdatingNowDrawsWhatWaitsInTheShownWindows) {
  std::vector<std::string> drawn;
  auto* shown = new RecordingPane(Info(1, SRect(0, 0, 50, 50), &map), "shown", drawn);
  auto* hidden = new RecordingPane(Info(1, SRect(0, 0, 50, 50), &text1), "hidden", drawn);
  views.Add(&map);
  views.Add(&text1);
  map.Show();
  views.UpdateNow();
  // The first UpdateNow has dealt with whatever showing the window left to draw, so a rise above
  // this count comes from the area invalidated next.
  const int before = shown->draws;
  map.InvalPortRect(SRect(0, 0, 50, 50));
  text1.InvalPortRect(SRect(0, 0, 50, 50));
  views.UpdateNow();
  EXPECT_GT(shown->draws, before);
  // text1 is listed and was invalidated like map, but it was never shown, so its pane must not
  // draw even once.
  EXPECT_EQ(hidden->draws, 0);
}

}  // namespace
