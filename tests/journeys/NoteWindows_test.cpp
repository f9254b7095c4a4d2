// A note's own window: its sidebar hidden from the tool pop-up and shown
// again from the sidebar button, which takes no clicks while the window is too
// narrow for a sidebar; a link chosen from the window's link menu opening the
// destination in a window of its own while the first keeps its note; Similar
// Notes opened from the window coming in front of it on a desktop with a
// window manager.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "journeys/XInputJourney.h"
#include "journeys/XServer.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "framework/panes/LScrollerView.h"
#include "palettes/browsers/LynxView.h"
#include "textwindow/TovraTextSpace.h"
#include "views/text/QnsWTextView.h"

namespace {

class NoteWindowJourney : public Journey {
 protected:
  // Opens the document and the note's own window from the Note menu; the
  // window, or null (and a failure).
  TovraTextSpace* OpenNoteWindow(const std::string& name) {
    std::ofstream(file) << HarbourToMarket("agree");
    HypertextDoc* document = StartOnTheDocumentOf(file);
    if (document == nullptr) return nullptr;
    Hypertext& model = *document->GetHypertext();
    MapPane* map = person.FrontMapPane();
    Node* note = model.FindNodeNamed(name);
    if (map == nullptr || note == nullptr) {
      ADD_FAILURE() << "no map shows " << name << ": " << person.FrontWindowTitle();
      return nullptr;
    }
    return Journey::OpenNoteWindow(*map, note);
  }

  const std::filesystem::path file = person.Files() / "Trip.lrd";
};

}  // namespace

TEST_F(NoteWindowJourney, AHiddenSidebarIsShownAgainFromItsButton) {
  TovraTextSpace* window = OpenNoteWindow("Harbour");
  ASSERT_NE(window, nullptr);
  QWidget* shown = person.FrontWindow();
  ASSERT_TRUE(window->SidebarVisible());

  ASSERT_TRUE(Person::ChooseFromPopup(*shown, "Hide Sidebar"));
  ASSERT_TRUE(Person::WaitUntil([&] { return !window->SidebarVisible(); }));
  EXPECT_FALSE(Person::ClickButton(shown, "Info")) << "the sidebar's buttons went with it";
  ASSERT_TRUE(Person::ClickButton(shown, "\u00BB"));
  ASSERT_TRUE(window->SidebarVisible());

  // Narrowed, the window hides its sidebar, and the button waits until the
  // window is wide enough again.
  shown->resize(400, shown->height());
  ASSERT_TRUE(Person::WaitUntil([&] { return !window->SidebarVisible(); }));
  EXPECT_FALSE(Person::ClickButton(shown, "\u00BB"));
  shown->resize(620, shown->height());
  ASSERT_TRUE(Person::WaitUntil([&] { return Person::ClickButton(shown, "\u00BB"); }));
  ASSERT_TRUE(window->SidebarVisible());
  ASSERT_TRUE(Person::ClickButton(shown, "Info"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() == "Info: Harbour"; }))
      << person.FrontWindowTitle();
  person.CommandKey('w');

  person.Save();
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  const Node* harbour = reopened->GetHypertext()->FindNodeNamed("Harbour");
  ASSERT_NE(harbour, nullptr);
  EXPECT_TRUE(harbour->GetBoolean("TextSidebar"));
}

TEST_F(NoteWindowJourney, ANoteWindowsLinkOpensTheDestinationInItsOwnWindow) {
  TovraTextSpace* window = OpenNoteWindow("Harbour");
  ASSERT_NE(window, nullptr);
  QWidget* harbourWindow = person.FrontWindow();

  ASSERT_TRUE(Person::ChooseFromPopup(*harbourWindow, " -->Market"));
  ASSERT_TRUE(Person::WaitUntil([&] { return EndsWith(person.FrontWindowTitle(), "Market"); }))
      << person.FrontWindowTitle();
  EXPECT_NE(person.FrontWindow(), harbourWindow);
  EXPECT_TRUE(harbourWindow->isVisible());
  EXPECT_EQ(window->GetParentNode()->Name(), "Harbour") << "the first window kept its note";
  const std::vector<std::string> titles = person.WindowTitles();
  EXPECT_EQ(std::count_if(titles.begin(), titles.end(), [](const std::string& t) { return EndsWith(t, "Harbour"); }),
            1);

  person.Save();
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  Hypertext& again = *reopened->GetHypertext();
  for (const char* name : {"Harbour", "Market"}) {
    const Node* note = again.FindNodeNamed(name);
    ASSERT_NE(note, nullptr) << name;
    EXPECT_GE(note->GetLong("ReadCount"), 1) << name << " was read, in its own window";
  }
}

namespace {

class XInputNoteWindow : public XInputJourney {
 protected:
  // The document of Harbour and Market, open on its map; Harbour's own
  // window, opened from the Note menu and brought in front; null (and a
  // failure) when it does not open.
  TovraTextSpace* HarboursWindow(const std::string& document) {
    std::ofstream(file) << document;
    HypertextDoc* opened = OpenInFront(file);
    if (opened == nullptr) return nullptr;
    MapPane* map = person.SwitchToMap();
    Node* harbour = opened->GetHypertext()->FindNodeNamed("Harbour");
    if (map == nullptr || harbour == nullptr) {
      ADD_FAILURE() << "no map shows Harbour";
      return nullptr;
    }
    TovraTextSpace* window = OpenNoteWindow(*map, harbour);
    if (window == nullptr || !XServer::BringToFront(window->GetMacWindow())) {
      ADD_FAILURE() << "Harbour's window did not come to the front";
      return nullptr;
    }
    return window;
  }
  static std::int32_t Scrolled(const QnsWTextView* pane) { return pane->GetScrollPosition().v; }
  // The item of the window's menu, found by its title and its text.
  static QAction* MenuItem(QWidget* window, const QString& menu, const QString& item) {
    auto* bar = window->findChild<QMenuBar*>();
    if (bar == nullptr) return nullptr;
    for (QAction* title : bar->actions()) {
      if (QString(title->text()).remove(QLatin1Char('&')) != menu || title->menu() == nullptr) continue;
      for (QAction* action : title->menu()->actions()) {
        if (QString(action->text()).remove(QLatin1Char('&')) == item) return action;
      }
    }
    return nullptr;
  }

  // Harbour's text, a hundred and twenty lines.
  static std::string WithALongHarbour() {
    std::string text;
    for (int line = 1; line <= 120; ++line) text += "Quay " + std::to_string(line) + " of the harbour\n";
    std::string document = HarbourToMarket("agree");
    const std::string name = "<attribute name=\"Name\" >Harbour</attribute>\n";
    document.insert(document.find(name) + name.size(), "<text >" + text + "</text>\n");
    return document;
  }

  const std::filesystem::path file = person.Files() / "Trip.lrd";
};

}  // namespace

// Similar Notes, a floating palette, chosen from the Note menu of a note's
// window opens in front of that window, as the window manager stacks them.
TEST_F(XInputNoteWindow, SimilarNotesOpenedFromANotesWindowComesInFrontOfIt) {
  std::ofstream(file) << HarbourToMarket("agree");
  HypertextDoc* document = OpenInFront(file);
  ASSERT_NE(document, nullptr);
  MapPane* map = person.SwitchToMap();
  ASSERT_NE(map, nullptr);
  Node* harbour = document->GetHypertext()->FindNodeNamed("Harbour");
  ASSERT_NE(harbour, nullptr);
  ASSERT_NE(OpenNoteWindow(*map, harbour), nullptr);
  QWidget* noteWindow = person.FrontWindow();
  ASSERT_TRUE(XServer::BringToFront(noteWindow));
  ASSERT_TRUE(XServer::Above(noteWindow, map->GetWidget()->window()));

  ASSERT_TRUE(person.ChooseMenuItem("Note", "Similar Notes"));
  auto* similar = dynamic_cast<LynxView*>(document->FindView(LynxView::kKind, nullptr));
  ASSERT_NE(similar, nullptr);
  EXPECT_EQ(similar->GetDescriptor(), "Similar to: Harbour");
  QWidget* palette = similar->GetWidget()->window();
  EXPECT_TRUE(Person::WaitUntil([&] { return palette->isVisible() && XServer::Above(palette, noteWindow); }))
      << "Similar Notes opened behind the note's window";
  EXPECT_TRUE(Person::WaitUntil([&] { return QApplication::activeWindow() == palette; }))
      << "the note's window kept the activation";
}

// The wheel turned over a long note's text scrolls it, a notch at least a
// line, its bar following, and turned back brings the top into sight.
TEST_F(XInputNoteWindow, ALongNotesTextScrollsByTheWheel) {
  TovraTextSpace* window = HarboursWindow(WithALongHarbour());
  ASSERT_NE(window, nullptr);
  QnsWTextView* pane = window->GetQnsWTextView();
  ASSERT_GT(pane->GetImageSize().height, pane->GetFrame().Height()) << "the text fits: nothing to scroll";
  auto* scroller = dynamic_cast<LScrollerView*>(pane->GetSuperView());
  ASSERT_NE(scroller, nullptr) << "the text has no scroll bar";
  EXPECT_TRUE(scroller->GetVerticalBar()->isVisible());
  ASSERT_EQ(Scrolled(pane), 0);
  SPoint top;
  std::int16_t line = 0;
  pane->GetPoint(0, 0, top, line);
  QWidget* text = pane->GetWidget();

  XServer::Wheel(text, text->rect().center(), 1);
  EXPECT_TRUE(Person::WaitUntil([&] { return Scrolled(pane) > 0; })) << "the wheel turned down did not scroll";
  EXPECT_GE(Scrolled(pane), line) << "a notch moved the text less than a line";
  const std::int32_t down = Scrolled(pane);
  XServer::Wheel(text, text->rect().center(), 3);
  EXPECT_TRUE(Person::WaitUntil([&] { return Scrolled(pane) > down; })) << "further notches did not scroll on";
  EXPECT_EQ(scroller->GetVerticalBar()->value(), Scrolled(pane)) << "the bar did not follow";
  XServer::Wheel(text, text->rect().center(), -20);
  EXPECT_TRUE(Person::WaitUntil([&] { return Scrolled(pane) == 0; })) << "turned up, it stopped at " << Scrolled(pane);
}

// An expression typed in the note's text and selected is replaced by its
// value through Text > Evaluate, chosen with the mouse; the note keeps it.
TEST_F(XInputNoteWindow, TextEvaluateReplacesTheSelectedExpressionByItsValue) {
  TovraTextSpace* window = HarboursWindow(HarbourToMarket("agree"));
  ASSERT_NE(window, nullptr);
  QnsWTextView* pane = window->GetQnsWTextView();
  QWidget* shown = window->GetMacWindow();
  XServer::Click(pane->GetWidget(), QPoint(40, 20));
  XServer::Type(QStringLiteral("Crates: 6*7"));
  ASSERT_TRUE(Person::WaitUntil([&] { return pane->Text() == "Crates: 6*7"; })) << pane->Text();
  for (int letter = 0; letter < 3; ++letter) XServer::Key(QStringLiteral("shift+Left"));
  ASSERT_TRUE(Person::WaitUntil([&] { return pane->SelectedText() == "6*7"; })) << pane->SelectedText();

  QAction* evaluate = MenuItem(shown, QStringLiteral("Text"), QStringLiteral("Evaluate"));
  ASSERT_NE(evaluate, nullptr) << "the Text menu has no Evaluate";
  auto* bar = shown->findChild<QMenuBar*>();
  QAction* title = nullptr;
  for (QAction* each : bar->actions()) {
    if (each->menu() != nullptr && each->menu()->actions().contains(evaluate)) title = each;
  }
  ASSERT_NE(title, nullptr);
  XServer::Click(bar, bar->actionGeometry(title).center());
  QMenu* menu = title->menu();
  ASSERT_TRUE(Person::WaitUntil([&] { return menu->isVisible(); })) << "the Text menu did not open";
  EXPECT_TRUE(evaluate->isEnabled()) << "Evaluate is greyed with an expression selected";
  XServer::Click(menu, menu->actionGeometry(evaluate).center());
  EXPECT_TRUE(Person::WaitUntil([&] { return pane->Text() == "Crates: 42"; })) << pane->Text();

  person.Save();
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  const Node* harbour = reopened->GetHypertext()->FindNodeNamed("Harbour");
  ASSERT_NE(harbour, nullptr);
  EXPECT_EQ(harbour->GetText(), "Crates: 42");
}
