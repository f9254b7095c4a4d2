// A note's own window: its sidebar hidden from the tool pop-up and shown
// again from the sidebar button, which takes no clicks while the window is too
// narrow for a sidebar; a link chosen from the window's link menu opening the
// destination in a window of its own while the first keeps its note; Similar
// Notes opened from the window coming in front of it on a desktop with a
// window manager.
#include <QApplication>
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
#include "palettes/browsers/LynxView.h"
#include "textwindow/TovraTextSpace.h"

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

class XInputNoteWindow : public XInputJourney {};

}  // namespace

// Similar Notes, a floating palette, chosen from the Note menu of a note's
// window opens in front of that window, as the window manager stacks them.
TEST_F(XInputNoteWindow, SimilarNotesOpenedFromANotesWindowComesInFrontOfIt) {
  const std::filesystem::path file = person.Files() / "Trip.lrd";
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
