/*
 * Builds windows from registered resources and checks their panes, titles, keys, activation,
 * menus, size and closing. The fixture registers one resource under kTestWindow with a builder
 * that fills the window with panes, and many tests create their windows from it with the fixture's
 * commander above them. Results are read back from three places: the shared log that commanders
 * and panes write to, the panes found by ID, and the window list of UDesktop. A class and its
 * resource have to be registered before a window is created from the number.
 */
#include "framework/windows/LWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QWidget>

#include "foundation/core/Failure.h"
#include "framework/controls/LEditText.h"
#include "framework/commanders/LListener.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuResource.h"
#include "framework/menus/Mnemonics.h"
#include "framework/panes/PaneResources.h"
#include "framework/PaneTest.h"
#include "framework/RecordingPane.h"
#include "framework/TestCommander.h"
#include "framework/windows/TitleMark.h"
#include "framework/windows/UDesktop.h"
#include "framework/commanders/UReanimator.h"
#include "framework/commanders/URegistrar.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Further resources in these tests take other numbers, such as 3101 and 3196 to 3198, so that this
// one stays as the fixture registered it. 3199 is left unregistered on purpose, for the test of a
// missing resource.
constexpr ResIDT kTestWindow = 3100;
constexpr PaneIDT kTitle = 31;
constexpr PaneIDT kCanvas = 32;
constexpr PaneIDT kField = 33;
constexpr PaneIDT kButton = 34;
constexpr MessageT kButtonMessage = 3400;

// A window class of the program, registered under its own class ID.
class NoteWindow : public LWindow {
 public:
  // The resource names its window class by this ID, and the registrar turns the ID back into a
  // constructor call. That is why the constructor takes just the info and the super commander.
  static constexpr ClassIDT class_ID = MakeFourCharCode("Tnot");
  NoteWindow(const SWindowInfo& info, LCommander* super) : LWindow(info, super) {}
  LPane* canvas = nullptr;

 protected:
  // The lookup has to wait for this step. The builder is handed a window that is already
  // constructed, so in the constructor there is no canvas to find yet.
  void FinishCreateSelf() override { canvas = FindPaneByID(kCanvas); }
};

// A window that shows a menu of its own while it is in front, as a map
// window shows the View menu.
class ViewingWindow : public LWindow {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Tvie");
  ViewingWindow(const SWindowInfo& info, LCommander* super) : LWindow(info, super) {}
  // The registrar constructs the window from the info and super commander alone, which leaves a
  // static as the way to hand the menu in. It must be set before such a window is first activated,
  // and it does not own the menu.
  static inline LMenu* own = nullptr;

 protected:
  // The base class goes first here and last in DeactivateSelf, so the extra menu is in the bar
  // only while the base class regards the window as active. With 0 as its place the menu lands
  // behind those of the bar: the test below reads File, then View.
  void ActivateSelf() override {
    LWindow::ActivateSelf();
    LMenuBar::GetCurrentMenuBar()->InstallMenu(own, 0);
  }
  void DeactivateSelf() override {
    LMenuBar::GetCurrentMenuBar()->RemoveMenu(own);
    LWindow::DeactivateSelf();
  }
};

// A pane that is a commander too, like a map or text pane: it takes the keys
// it is told to.
class KeyPane : public LView, public LCommander {
 public:
  // The info places the pane among the views and `super` places it in the chain of commanders; the
  // two are independent. The log is held by reference and has to outlive the pane.
  KeyPane(const SPaneInfo& info, LCommander* super, std::vector<std::string>& log)
      : LView(info), LCommander(super), log_(log) {}
  bool HandleKeyPress(const EventRecord& event) override {
    // Keys other than k go to the base class, which hands them up the chain. Returning false here
    // instead would stop an x at the pane, and the application would not log it.
    if (event.character != U'k') return LCommander::HandleKeyPress(event);
    log_.push_back("pane takes k");
    return true;
  }

 private:
  std::vector<std::string>& log_;
};

class WindowTest : public PaneTest {
 protected:
  // Runs before each test, so each starts with a fresh registration under the same number,
  // whatever an earlier test left there.
  WindowTest() {
    application = std::make_unique<TestCommander>(nullptr, "application", log);
    URegistrar::RegisterClass<NoteWindow>(NoteWindow::class_ID);
    WindowResource resource;
    resource.classID = NoteWindow::class_ID;
    resource.window.title = "Notes";
    resource.window.bounds = SRect(40, 60, 440, 360);
    // The builder is kept and run once per window created. It captures the fixture, so it may run
    // only while this fixture lives; the next fixture replaces it with one of its own.
    resource.build = [this](LView& window, LCommander* commander) {
      log.push_back("building");
      // The panes are not stored anywhere here: the super view in the info puts each into the
      // window, and tests get back to them by ID.
      new LStaticText(Info(kTitle, SRect(10, 10, 200, 30), &window), "Title");
      new RecordingPane(Info(kCanvas, SRect(10, 40, 390, 250), &window), "canvas", log);
      // The field also takes the commander it is given, because it has to be able to become the
      // target for typing. Its starting text matters to the typing test, which empties it first.
      new LEditText(Info(kField, SRect(10, 260, 200, 285), &window), commander, 0, "text");
      new LPushButton(Info(kButton, SRect(300, 260, 390, 285), &window), kButtonMessage, "Go");
    };
    // Two of the three entries are there to be passed over: kTitle is a static text and 99 belongs
    // to no pane of this window. Linking a listener has to cope with both and still reach the
    // button.
    resource.broadcasters = {kButton, kTitle, 99};
    WindowResource::Register(kTestWindow, resource);
  }
  ~WindowTest() override {
    // The application goes first and the log is emptied after it, so that whatever is logged while
    // the commander is torn down is dropped too.
    application.reset();
    log.clear();
  }

  std::unique_ptr<TestCommander> application;
};

TEST_F(WindowTest, AWindowIsBuiltByNumberAndItsPanesAreFoundById) {
  LWindow* window = LWindow::CreateWindow(kTestWindow, application.get());
  auto* notes = dynamic_cast<NoteWindow*>(window);
  // An assertion rather than an expectation, since the next lines dereference the pointer.
  ASSERT_NE(notes, nullptr);  // the class the resource names
  EXPECT_EQ(notes->GetDescriptor(), "Notes");
  EXPECT_EQ(notes->canvas, window->FindPaneByID(kCanvas));
  EXPECT_NE(dynamic_cast<LStaticText*>(window->FindPaneByID(kTitle)), nullptr);
  EXPECT_NE(dynamic_cast<LEditText*>(window->FindPaneByID(kField)), nullptr);
  EXPECT_EQ(window->GetSuperCommander(), application.get());
  // Creating a window does not show it; tests that need it on the screen call Show or Select.
  EXPECT_FALSE(window->IsVisible());
  SRect bounds;
  window->GetGlobalBounds(bounds);
  EXPECT_EQ(bounds, SRect(40, 60, 440, 360));
  // The order shows the two phases: the builder makes the panes, then finishing reaches the
  // canvas. The check stands before the second window is created, which would run the builder
  // again and add to the log.
  EXPECT_THAT(log, ElementsAre("building", "canvas finished"));

  // A second window from the number has the same panes.
  LWindow* second = LWindow::CreateWindow(kTestWindow, application.get());
  EXPECT_NE(second->FindPaneByID(kCanvas), nullptr);
  EXPECT_NE(second->FindPaneByID(kCanvas), window->FindPaneByID(kCanvas));
}

// Qt warns on every change mark set on a title without its placeholder, and
// the desktop then shows no mark at all.
TEST_F(WindowTest, TheTitleShowsUnsavedChangesTheDesktopsWayAndKeepsItsOwnText) {
  LWindow* window = LWindow::CreateWindow(kTestWindow, application.get());
  QWidget* frame = window->GetMacWindow();
  std::vector<std::string> warnings;
  // A Qt message handler is a plain function pointer, so the lambda cannot capture the local
  // vector. It reaches it through this static pointer, which has to be set before the handler is
  // installed.
  static std::vector<std::string>* heard = nullptr;
  heard = &warnings;
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& text) { heard->push_back(text.toStdString()); });
  const struct {
    std::string title;
    bool unsaved;
  } cases[] = {{"Notes", true}, {"Notes", false}, {"odd [*] name", true}, {"", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    window->SetDescriptor(c.title);
    TitleMark::Show(*frame, c.unsaved);
    EXPECT_EQ(window->GetDescriptor(), c.title);
    EXPECT_EQ(frame->isWindowModified(), c.unsaved);
    EXPECT_TRUE(frame->windowTitle().endsWith(QStringLiteral("[*]")));
  }
  // A title set while the mark shows keeps the mark's place.
  window->SetDescriptor("Renamed");
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("Renamed[*]"));
  EXPECT_EQ(window->GetDescriptor(), "Renamed");
  // The old handler must be back before `warnings` goes out of scope; a later Qt message would
  // otherwise be written through `heard` into a dead vector.
  qInstallMessageHandler(previous);
  EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(WindowTest, MissingResourcesAndClassesAreNilFailures) {
  // EXPECT_THROW looks at the type alone. The inner handler checks the code and throws again, so
  // that the outer check still sees the failure.
  EXPECT_THROW(
      {
        try {
          LWindow::CreateWindow(3199, nullptr);
        } catch (const Failure& failure) {
          EXPECT_EQ(failure.GetCode(), kNilPointer);
          throw;
        }
      },
      Failure);
  WindowResource unknown;
  unknown.classID = MakeFourCharCode("????");
  WindowResource::Register(3198, unknown);
  EXPECT_THROW(LWindow::CreateWindow(3198, nullptr), Failure);
  WindowResource notAWindow;
  // LView is registered, so a pane can be made from this ID, but the result is no window and
  // CreateWindow has to refuse it. The case before differs in that its ID is not known at all.
  notAWindow.classID = LView::class_ID;
  WindowResource::Register(3197, notAWindow);
  EXPECT_THROW(LWindow::CreateWindow(3197, nullptr), Failure);
  // The pane path refuses a window's class ID as well; windows are made through CreateWindow.
  EXPECT_THROW(URegistrar::CreatePane(LWindow::class_ID, SPaneInfo{}), Failure);
}

TEST_F(WindowTest, AFailingBuilderLeavesNoWindowBehind) {
  WindowResource failing;
  failing.build = [](LView& window, LCommander*) {
    // A pane is added before the throw, so the failure meets a window that is partly built and
    // already linked to its commander. Both the desktop's list and the commander's list must be as
    // they were.
    new LPane(PaneTest::Info(1, SRect(0, 0, 10, 10), &window));
    throw Failure::Code(kAssertionFailed, "bad layout");
  };
  WindowResource::Register(3196, failing);
  // Counted instead of assumed to be zero, so the test holds whatever other windows are open.
  const std::size_t windows = UDesktop::GetWindows().size();
  EXPECT_THROW(LWindow::CreateWindow(3196, application.get()), Failure);
  EXPECT_EQ(UDesktop::GetWindows().size(), windows);
  EXPECT_TRUE(application->GetSubCommanders().empty());
}

TEST_F(WindowTest, TheRegistrarMakesPanesByClassIdAndTheLastRegistrationHolds) {
  // Both creators use one ID and differ just in the name they give the pane. As the pane logs its
  // name when it is finished, "second finished" tells which creator ran.
  URegistrar::RegisterPaneCreator(MakeFourCharCode("Tpan"),
                                  [this](const SPaneInfo& info, const SViewInfo&, LCommander*) {
                                    return new RecordingPane(info, "first", log);
                                  });
  URegistrar::RegisterPaneCreator(MakeFourCharCode("Tpan"),
                                  [this](const SPaneInfo& info, const SViewInfo&, LCommander*) {
                                    return new RecordingPane(info, "second", log);
                                  });
  LWindow* window = MakeWindow(SRect(0, 0, 200, 200));
  LPane* pane =
      URegistrar::CreatePane(MakeFourCharCode("Tpan"), Info(5, SRect(0, 0, 50, 50), window));
  EXPECT_EQ(window->FindPaneByID(5), pane);
  pane->FinishCreate();
  EXPECT_THAT(log, ElementsAre("second finished"));
  EXPECT_TRUE(URegistrar::IsRegistered(LView::class_ID));
  EXPECT_FALSE(URegistrar::IsRegistered(MakeFourCharCode("none")));
}

TEST_F(WindowTest, AListenerIsLinkedToTheBroadcastersTheResourceNames) {
  class Log : public LListener {
   public:
    std::vector<MessageT> heard;
    void ListenToMessage(MessageT message, void*) override { heard.push_back(message); }
  } listener;
  LWindow* window = LWindow::CreateWindow(kTestWindow, application.get());
  // The window supplies the panes and the number supplies the list of their IDs, so the window has
  // to come from that same resource.
  UReanimator::LinkListenerToBroadcasters(&listener, window, kTestWindow);
  dynamic_cast<LControl*>(window->FindPaneByID(kButton))->SimulateHotSpotClick();
  EXPECT_THAT(listener.heard, ElementsAre(kButtonMessage));
}

TEST_F(WindowTest, KeysGoToTheTargetAndUpItsChain) {
  LWindow* window = MakeWindow(SRect(0, 0, 300, 200));
  // MakeWindow is not given a commander, so the chain is completed here: pane, window,
  // application.
  window->SetSuperCommander(application.get());
  auto* pane = new KeyPane(Info(1, SRect(0, 0, 100, 100), window), window, log);
  application->keys = {U'x'};
  window->Show();
  ASSERT_TRUE(LCommander::SwitchTarget(pane));
  // Drops what showing the window and switching the target may have logged, leaving the typed keys
  // alone in the log.
  log.clear();

  Type(window, Qt::Key_K, "k");
  Type(window, Qt::Key_X, "x");
  Type(window, Qt::Key_Z, "z");
  // The pane takes k. The x passes the pane and the window and reaches the application, which logs
  // its code, 120. Nobody takes z, and it leaves no entry.
  EXPECT_THAT(log, ElementsAre("pane takes k", "application takes key 120"));
  // Unlinks the window by hand before the test ends, as it was linked by hand above.
  window->SetSuperCommander(nullptr);
}

TEST_F(WindowTest, TypingGoesIntoTheTextFieldThatIsTheTarget) {
  LWindow* window = LWindow::CreateWindow(kTestWindow, application.get());
  auto* field = dynamic_cast<LEditText*>(window->FindPaneByID(kField));
  window->Select();
  ASSERT_TRUE(LCommander::SwitchTarget(field));
  // The resource starts the field with "text"; without this line the typed letters would join it
  // and the result would not be just "ab".
  field->SetText("");
  Type(window, Qt::Key_A, "a");
  Type(window, Qt::Key_B, "b");
  EXPECT_EQ(field->GetText(), "ab");

  // The field gives the keys up when the target moves on.
  ASSERT_TRUE(LCommander::SwitchTarget(window));
  Type(window, Qt::Key_C, "c");
  EXPECT_EQ(field->GetText(), "ab");
}

TEST_F(WindowTest, CloseAsksTheSuperCommanderAndDeletesTheWindow) {
  LWindow* window = LWindow::CreateWindow(kTestWindow, application.get());
  window->Show();
  // The window is deleted by this call, so `window` may not be used afterwards. The check
  // therefore asks the commander whether it still has anything below it.
  EXPECT_TRUE(window->ProcessCommand(cmd_Close));
  EXPECT_TRUE(application->GetSubCommanders().empty());

  class Keeper : public TestCommander {
   public:
    using TestCommander::TestCommander;
    // Refusing here is what keeps the window. The close box has to ask this question just as the
    // Close command does, or it would take the window away from a commander that wants it kept.
    bool AllowSubRemoval(LCommander*) override { return false; }
  } keeper(nullptr, "keeper", log);
  LWindow* kept = LWindow::CreateWindow(kTestWindow, &keeper);
  kept->Show();
  kept->GetMacWindow()->close();  // the close box
  EXPECT_EQ(keeper.GetSubCommanders().size(), 1u);
  EXPECT_TRUE(kept->IsVisible());
}

TEST_F(WindowTest, AWindowMayGoWhileItsOwnButtonIsBeingClicked) {
  class Closer : public LListener {
   public:
    LWindow* window = nullptr;
    // Closes the window from inside the button's own broadcast, while the mouse event is still
    // being handled further up the call stack. Code that runs after the broadcast cannot count on
    // the button or window being there.
    void ListenToMessage(MessageT, void*) override { window->ProcessCommand(cmd_Close); }
  } closer;
  closer.window = LWindow::CreateWindow(kTestWindow, application.get());
  closer.window->Show();
  dynamic_cast<LControl*>(closer.window->FindPaneByID(kButton))->AddListener(&closer);
  // The point lies inside the button's frame, which runs from 300 to 390 across and from 260 to
  // 285 down. A real click is needed: it sends the event through Qt, where the deletion could do
  // harm.
  Click(closer.window, SPoint(340, 270));  // the button, as the user presses it
  EXPECT_TRUE(application->GetSubCommanders().empty());
  // Carries out deletions that Qt has put off, for any receiver, so that they happen inside this
  // test and not in a later one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(WindowTest, SelectingBringsAWindowToTheFrontAndMovesTheActivation) {
  LWindow* first = LWindow::CreateWindow(kTestWindow, application.get());
  LWindow* second = LWindow::CreateWindow(kTestWindow, application.get());
  first->Select();
  EXPECT_TRUE(first->IsActive());
  EXPECT_EQ(UDesktop::FetchTopRegular(), first);
  second->Select();
  EXPECT_TRUE(second->IsActive());
  EXPECT_FALSE(first->IsActive());
  // Activation reaches down to the panes: the canvas follows its window in both directions.
  EXPECT_FALSE(first->FindPaneByID(kCanvas)->IsActive());
  EXPECT_TRUE(second->FindPaneByID(kCanvas)->IsActive());
  EXPECT_EQ(UDesktop::FetchTopRegular(), second);
  EXPECT_TRUE(UDesktop::WindowIsSelected(second));
  EXPECT_FALSE(UDesktop::WindowIsSelected(first));
  // The activated window's branch takes the target.
  EXPECT_TRUE(second->IsOnDuty());

  // Closing the front window activates the next one.
  second->ProcessCommand(cmd_Close);
  EXPECT_EQ(UDesktop::FetchTopRegular(), first);
  EXPECT_TRUE(first->IsActive());
}

// Every window has a menu bar of its own: one behind keeps the menus it
// showed in front while the window in front takes its own away and adds
// others; back in front, it shows them as they are.
TEST_F(WindowTest, AWindowBehindKeepsTheMenusOfItsOwnBar) {
  constexpr ResIDT kBar = 3200, kFile = 3201, kView = 3202;
  MenuResource::Register(kFile, {"File", {{"Close", cmd_Close}}});
  MenuResource::Register(kView, {"View", {{"Outline", 1009}}});
  LMenuBar::RegisterResource(kBar, {kFile});
  LMenuBar menus(kBar);
  LMenu view(kView);
  // Must be set before map is selected, since ActivateSelf installs whatever this points to.
  ViewingWindow::own = &view;
  URegistrar::RegisterClass<ViewingWindow>(ViewingWindow::class_ID);
  constexpr ResIDT kViewingWindow = 3101;
  WindowResource resource;
  resource.classID = ViewingWindow::class_ID;
  resource.window.title = "Map";
  resource.window.bounds = SRect(40, 60, 440, 360);
  WindowResource::Register(kViewingWindow, resource);
  // Reads the titles from the Qt menu bar inside the window's frame, not from LMenuBar, because
  // what each window really shows is the question. Mnemonic marks are stripped, and a window
  // without a bar gives an empty list.
  const auto titles = [](const LWindow* window) {
    std::vector<std::string> shown;
    const auto* bar = window->GetMacWindow()->findChild<QMenuBar*>();
    if (bar == nullptr) return shown;
    for (const QAction* title : bar->actions()) shown.push_back(Mnemonics::Plain(title->text()).toStdString());
    return shown;
  };

  LWindow* map = LWindow::CreateWindow(kViewingWindow, application.get());
  LWindow* text = LWindow::CreateWindow(kTestWindow, application.get());
  map->Select();
  EXPECT_THAT(titles(map), ElementsAre("File", "View"));
  // Selecting text makes map run DeactivateSelf, which removes View from the current menu bar.
  // That removal must show in the bar of text and leave the one of map alone.
  text->Select();
  EXPECT_THAT(titles(text), ElementsAre("File"));
  EXPECT_THAT(titles(map), ElementsAre("File", "View")) << "the window behind lost its View menu";
  map->Select();
  EXPECT_THAT(titles(map), ElementsAre("File", "View"));
  EXPECT_THAT(titles(text), ElementsAre("File"));
  // Both windows close while `menus` and `view` still exist, because DeactivateSelf uses the
  // current bar and the static menu. Only then is the static cleared, before it would point to a
  // dead local.
  text->ProcessCommand(cmd_Close);
  map->ProcessCommand(cmd_Close);
  ViewingWindow::own = nullptr;
}

// The keyboard goes with the activation: after the front window closes the
// desktop's keys reach the next one, with or without a window manager.
TEST_F(WindowTest, ClosingTheFrontWindowGivesTheKeyboardToTheNextOne) {
  // The desktop activates windows when it gets to its events.
  const auto active = [](const LWindow* window) {
    QElapsedTimer waited;
    waited.start();
    while (QApplication::activeWindow() != window->GetMacWindow() && waited.elapsed() < 2000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return QApplication::activeWindow() == window->GetMacWindow();
  };
  LWindow* first = LWindow::CreateWindow(kTestWindow, application.get());
  LWindow* second = LWindow::CreateWindow(kTestWindow, application.get());
  first->Select();
  second->Select();
  ASSERT_TRUE(active(second));
  second->ProcessCommand(cmd_Close);
  EXPECT_TRUE(active(first)) << "the keyboard is not in the window left in front";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(WindowTest, WindowsAreMovedAndResizedByTheirContentArea) {
  LWindow* window = MakeWindow(SRect(50, 40, 350, 240));
  window->MoveWindowTo(120, 90);
  window->ResizeWindowTo(320, 210);
  SRect bounds;
  window->GetGlobalBounds(bounds);
  // Moving sets the top left corner and resizing keeps it: 120 + 320 gives 440 and 90 + 210 gives
  // 300. The frame is in the window's own coordinates and therefore starts at 0, 0.
  EXPECT_EQ(bounds, SRect(120, 90, 440, 300));
  EXPECT_EQ(window->GetFrame(), SRect(0, 0, 320, 210));
  EXPECT_EQ(window->GetImageSize(), (SDimension32{320, 210}));
  EXPECT_EQ(window->PortOriginOnScreen(), SPoint(120, 90));
  // Below the smallest size the window stays at it.
  window->ResizeWindowTo(20, 20);
  // Each side is held at its own minimum: the 20 asked for becomes 100 across and 60 down.
  EXPECT_EQ(window->GetFrame(), SRect(0, 0, 100, 60));
}

TEST_F(WindowTest, ViewsAreBuiltByNumber) {
  ViewResource panel;
  panel.pane.paneID = 600;
  panel.pane.frame = SRect(0, 0, 120, 80);
  panel.build = [this](LView& view, LCommander*) {
    new RecordingPane(Info(601, SRect(5, 5, 50, 50), &view), "panel pane", log);
  };
  ViewResource::Register(3600, panel);
  LWindow* window = MakeWindow(SRect(0, 0, 200, 200));
  // The window is passed twice, once as the super view and once as the super commander. The log
  // check below shows that CreateView also finishes the panes it builds.
  LView* view = UReanimator::CreateView(3600, window, window);
  EXPECT_EQ(view->GetSuperView(), window);
  EXPECT_EQ(window->FindPaneByID(600), view);
  EXPECT_NE(view->FindPaneByID(601), nullptr);
  EXPECT_THAT(log, ElementsAre("panel pane finished"));
  EXPECT_THROW(UReanimator::CreateView(3699, window, window), Failure);
}

}  // namespace
