// The program as its own start-up wires it: the services it means to install
// are there, views open from the panes and commands, typing holds the rules
// back, Undo names the edit, and a document keeps its windows.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QMimeData>

#include "app/AppTest.h"
#include "document/ListedView.h"
#include "document/QnsFile.h"
#include "document/TovraDoc.h"
#include "document/ViewFactory.h"
#include "document/ViewWindows.h"
#include "foundation/core/InstallPoint.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/Dialogs.h"
#include "foundation/seams/Questions.h"
#include "framework/commanders/Commands.h"
#include "framework/commanders/EventRecord.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/LMenuBar.h"
#include "framework/panes/SMouseDownEvent.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/UDesktop.h"
#include "framework/windows/Window.h"
#include "map/MapItem.h"
#include "model/document/Colors.h"
#include "mapwindow/MapView.h"
#include "model/document/Hypertext.h"
#include "model/content/Bytes.h"
#include "model/records/WindowData.h"
#include "model/notes/Node.h"
#include "palettes/attributes/CAttributeList.h"
#include "palettes/info/KeywordView.h"
#include "palettes/toolbar/Toolbar.h"
#include "palettes/toolbar/TovraToolbar.h"
#include "platform/PlatformFactoryQt.h"
#include "views/HypertextView.h"
#include "views/ViewMaker.h"
#include "views/drag/DragReference.h"
#include "views/map/MapPane.h"
#include "views/map/SEvent.h"
#include "views/text/WTextView.h"

namespace fs = std::filesystem;

namespace {

// The windows the program's classes register, by their makers' names.
const char* const kProgramWindows[] = {"TovraTextSpace", "TovraMapView", "TovraOutlineView",
                                       "TovraChartView", "CTextFind",    "Roadmap",
                                       "TipWindow",      "KeywordView"};

// The parts an outline row's name hits.
constexpr int kFirstRowTitlePart = 5;
constexpr int kLastRowTitlePart = 7;
// Note > Keywords.
constexpr CommandT kKeywordsCommand = 1078;
// More idle calls than a small document has notes.
constexpr int kIdleCallsForAPass = 40;

class WiringTest : public AppTest {
 protected:
  // Starts the program on a copy of a test document; its document.
  TovraDoc* StartWith(const std::string& name) {
    WritePreferences([](Prefs& prefs) { prefs.dailyTip = false; });
    file_ = CopyDocument(name, name);
    if (!app_->Start({file_.string()}) || Documents().size() != 1) return nullptr;
    return dynamic_cast<TovraDoc*>(Documents()[0]);
  }
  static LWindow* WindowOf(ListedView* view) { return dynamic_cast<LWindow*>(view); }
  static ListedView* Outline(HypertextDoc* document) {
    return document->FindView(ViewFactory::kOutline, nullptr);
  }
  static ListedView* TextWindow(HypertextDoc* document, const Node* note) {
    return document->FindView(ViewFactory::kText, note);
  }
  static Node* Named(HypertextDoc* document, const std::string& name) {
    return document->GetHypertext()->FindNodeNamed(name);
  }
  std::string MenuText(CommandT command) {
    app_->UpdateMenus();
    int item = 0;
    LMenu* menu = app_->GetMenuBar()->FindMenuItem(command, item);
    return menu != nullptr ? menu->GetItemText(item) : "no item for " + std::to_string(command);
  }
  // Starts on a copy of Projects.lrd with the text window of its note
  // "Projects" open in front; the failure is reported where either is missing.
  struct ProjectsText {
    TovraDoc* document = nullptr;
    HypertextView* text = nullptr;
  };
  ProjectsText StartWithProjectsText() {
    ProjectsText opened{StartWith("Projects.lrd")};
    Node* projects = opened.document != nullptr ? Named(opened.document, "Projects") : nullptr;
    if (projects == nullptr) {
      ADD_FAILURE() << "Projects.lrd opens with its note \"Projects\"";
      return opened;
    }
    opened.text = ViewMaker::OpenView(ViewFactory::kText, projects);
    if (opened.text == nullptr) ADD_FAILURE() << "the note's text window opens";
    else opened.text->Select();
    return opened;
  }
  // Closes the document and opens the file again; the document it becomes.
  TovraDoc* Reopen(TovraDoc* document, const fs::path& file) {
    if (!document->AttemptClose(false)) return nullptr;
    app_->OpenFiles({file.string()});
    return Documents().size() == 1 ? dynamic_cast<TovraDoc*>(Documents()[0]) : nullptr;
  }
  fs::path file_;
};

// Every service slot without a default is listed (RequiredService); the
// program's own start-up, as main runs it, leaves none of them empty, whatever
// earlier tests installed or took away.
TEST_F(WiringTest, StartUpFillsEveryServiceSlotThatHasNoDefault) {
  WritePreferences([](Prefs& prefs) {
    prefs.lorrimond5Wizard = false;
    prefs.dailyTip = false;
  });
  app_.reset();
  // The scripted dialogs and questions stay: the desktop's would wait for a person.
  std::unique_ptr<Dialogs> dialogs = Dialogs::Install(nullptr);
  std::unique_ptr<Questions> questions = Questions::Install(nullptr);
  for (const RequiredService* slot : RequiredService::All()) slot->Empty();
  for (const char* window : kProgramWindows) ViewWindows::Register(window, {});
  ASSERT_THAT(RequiredService::EmptyOnes(), testing::Contains("ViewMaker"));

  PlatformFactoryQt::InstallPlatform();
  Dialogs::Install(std::move(dialogs));
  Questions::Install(std::move(questions));
  app_ = std::make_unique<TovraApp>();
  ASSERT_TRUE(app_->Start({}));

  EXPECT_THAT(RequiredService::EmptyOnes(), testing::IsEmpty()) << "slots left empty";
  std::vector<std::string> listed;
  for (const RequiredService* slot : RequiredService::All()) listed.push_back(slot->Name());
  EXPECT_THAT(listed, testing::IsSupersetOf({"Platform::Factory", "ActionLanguage", "TemplateExport",
                                             "DocumentFormat", "ViewMaker", "CMapPane::MenuMaker"}))
      << "the slots of every layer are listed";
  for (const char* window : kProgramWindows) {
    EXPECT_TRUE(ViewWindows::IsRegistered(window)) << "no maker of the window " << window;
  }
}

// A colour scheme from the file manager dropped on a map is read as the
// Attributes palette's Load reads one: a damaged file is not applied halfway.
TEST_F(WiringTest, AColourSchemeDroppedOnAMapIsReadWholeOrRefusedWithTheReason) {
  TovraDoc* document = StartWith("Projects.lrd");
  ASSERT_NE(document, nullptr);
  auto* map = dynamic_cast<MapView*>(ViewMaker::OpenView(ViewFactory::kMap, document->GetHypertext()->Root()));
  ASSERT_NE(map, nullptr);
  MapPane* pane = map->Pane();
  ASSERT_NE(pane, nullptr);
  Colors* colors = document->GetHypertext()->GetColors();
  ASSERT_NE(colors, nullptr);
  const auto drop = [&](const std::string& name, const std::string& text) {
    const fs::path file = file_.parent_path() / name;
    std::ofstream(file, std::ios::binary) << text;
    QMimeData data;
    data.setData("text/uri-list", QByteArray::fromStdString("file://" + file.string() + "\r\n"));
    const DragReference drag{&data, SPoint(10, 10) + pane->LocalOriginOnScreen(), 0, 0, nullptr};
    ASSERT_TRUE(pane->ItemsAreAcceptable(drag));
    pane->ReceiveDragItems(drag);
  };
  const int size = document->GetPreferences().GetMapLabelSize();
  const std::size_t warned = dialogs_->Warnings().size();
  drop("damaged.lrc", "<colors version=\"1\" >\n<color name=\"dropped\" color=\"#112233\" />\n"
                      "<mapfontsize >\nhuge</mapfontsize>\n</colors>\n");
  EXPECT_FALSE(colors->Has("dropped")) << "nothing of a damaged scheme";
  EXPECT_EQ(document->GetPreferences().GetMapLabelSize(), size);
  ASSERT_EQ(dialogs_->Warnings().size(), warned + 1);
  EXPECT_THAT(dialogs_->Warnings().back(), testing::HasSubstr("\"damaged.lrc\" was not read: the size \"huge\""));

  drop("sound.lrc", "<colors version=\"1\" >\n<color name=\"dropped\" color=\"#112233\" />\n"
                    "<mapfontsize >\n14</mapfontsize>\n</colors>\n");
  EXPECT_TRUE(colors->Has("dropped"));
  EXPECT_EQ(document->GetPreferences().GetMapLabelSize(), 14);
  EXPECT_EQ(dialogs_->Warnings().size(), warned + 1);
}

TEST_F(WiringTest, OpenSelectedAndADoubleClickOnAnOutlineRowOpenTheNotesTextWindow) {
  TovraDoc* document = StartWith("Projects.lrd");
  ASSERT_NE(document, nullptr);
  auto* outline = dynamic_cast<MapView*>(Outline(document));
  ASSERT_NE(outline, nullptr) << "the document opens in its outline";

  Node* proto = Named(document, "Proto");
  ASSERT_NE(proto, nullptr);
  proto->Select();
  outline->ProcessCommand(cmd_OpenSelected, nullptr);
  EXPECT_NE(TextWindow(document, proto), nullptr) << "Open Selected";

  Node* projects = Named(document, "Projects");
  ASSERT_NE(projects, nullptr);
  outline->LayoutIfNeeded();
  MapPane* pane = outline->Pane();
  SRect shown;
  pane->CalcLocalFrameRect(shown);
  SPoint title;
  bool found = false;
  std::set<int> parts;
  for (std::int32_t v = shown.Top(); v < shown.Bottom() && !found; v += 2) {
    for (std::int32_t h = shown.Left(); h < shown.Right() && !found; h += 2) {
      title = SPoint(h, v);
      const MapItem item = pane->FindNodeAt(title, false);
      found = item.note == projects && item.part >= kFirstRowTitlePart && item.part <= kLastRowTitlePart;
      if (item.note == projects) parts.insert(item.part);
    }
  }
  ASSERT_TRUE(found) << "the row of Projects shows its name; parts hit: " << testing::PrintToString(parts);
  SMouseDownEvent click;
  click.record.what = EventRecord::kMouseDown;
  click.record.when = STime::Ticks();
  click.whereLocal = title;
  click.wherePort = title;
  static_cast<const LView*>(pane)->LocalToPortPoint(click.wherePort);
  click.clickCount = 2;
  pane->ClickSelf(click);
  EXPECT_NE(TextWindow(document, projects), nullptr) << "a double-click on the row";
}

TEST_F(WiringTest, TypingInADocumentsWindowHoldsItsRulesBack) {
  TovraDoc* document = StartWith("Bundles.lrd");
  ASSERT_NE(document, nullptr);
  Node* e = Named(document, "E");
  ASSERT_NE(e, nullptr);
  e->Set("Rule", std::string("$Status=\"ran\""));

  LWindow* window = WindowOf(Outline(document));
  ASSERT_NE(window, nullptr);
  // Idle calls enough for the walk to reach every rule of the document.
  const auto idleCalls = [document] {
    for (int i = 0; i < kIdleCallsForAPass; ++i) document->DoRules();
  };
  // Long enough after the document opened that only typing holds the rules.
  clock_.AdvanceTicks(TovraDoc::kRulePause);
  Type(window, Qt::Key_X, "x");
  idleCalls();
  EXPECT_EQ(e->GetString("Status"), "") << "the rule waits while the user types";

  clock_.AdvanceTicks(TovraDoc::kRulePause);
  idleCalls();
  EXPECT_EQ(e->GetString("Status"), "ran") << "the rule runs once the typing stops";
}

TEST_F(WiringTest, AfterTypingInANotesTextUndoNamesTheEdit) {
  auto [document, text] = StartWithProjectsText();
  ASSERT_NE(text, nullptr);
  ASSERT_NE(dynamic_cast<WTextView*>(LCommander::GetTarget()), nullptr) << "the text takes the keys";

  Type(text, Qt::Key_W, "w");
  EXPECT_EQ(MenuText(cmd_Undo), "Undo Typing");
}

// The earlier product's window list is kept up to date at every save, so
// that its file, written from the model, reopens the windows as they were.
TEST_F(WiringTest, TheEarlierProductsWindowListReopensTheWindowsWithTheActiveOneInFront) {
  auto [document, text] = StartWithProjectsText();
  ASSERT_NE(text, nullptr);
  ASSERT_TRUE(document->DoSave());
  EXPECT_EQ(document->GetHypertext()->GetWindowRecords().Count(), 2u) << "the outline and the text window";

  const fs::path earlier = user_.Root() / "files" / "Earlier.qns";
  const Bytes bytes = QnsFile::Write(document->GetHypertext());
  std::ofstream(earlier, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 std::streamsize(bytes.size()));
  document = Reopen(document, earlier);
  ASSERT_NE(document, nullptr);
  Node* projects = Named(document, "Projects");
  ASSERT_NE(projects, nullptr);
  ListedView* reopened = TextWindow(document, projects);
  ASSERT_NE(reopened, nullptr) << "the text window reopens";
  EXPECT_NE(Outline(document), nullptr) << "the outline reopens";
  EXPECT_TRUE(projects->IsSelected()) << "the text window's note is selected";
  EXPECT_EQ(UDesktop::FetchTopRegular(), WindowOf(reopened)) << "the window that was active is in front";
}

// A document read from one of the earlier product's files shows that
// product's toolbar, of the kind the preferences name: Yes and No alone, then
// the tools and the tunnel, then Create mode too.
TEST_F(WiringTest, AnEarlierProductsDocumentShowsThatProductsToolbarOfTheKindThePreferencesName) {
  TovraDoc* document = StartWith("Projects.lrd");
  ASSERT_NE(document, nullptr);
  EXPECT_NE(dynamic_cast<TovraToolbar*>(Toolbar::Get()), nullptr) << "the program's own documents show its own";
  const fs::path earlier = user_.Root() / "files" / "Toolbar.qns";
  const Bytes bytes = QnsFile::Write(document->GetHypertext());
  std::ofstream(earlier, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 std::streamsize(bytes.size()));
  constexpr PaneIDT kYes = 12;
  for (const int kind : {1, 2, 3}) {
    SCOPED_TRACE(kind);
    Prefs::Get().toolbarKind = kind;
    document = Reopen(document, earlier);
    ASSERT_NE(document, nullptr);
    Toolbar* toolbar = Toolbar::Get();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(dynamic_cast<TovraToolbar*>(toolbar), nullptr);
    LWindow* window = toolbar->GetWindow();
    EXPECT_NE(window->FindPaneByID(kYes), nullptr);
    EXPECT_EQ(window->FindPaneByID(Toolbar::kNoteButton) != nullptr, kind >= 2);
    EXPECT_EQ(window->FindPaneByID(Toolbar::kTunnelButton) != nullptr, kind >= 2);
    EXPECT_EQ(window->FindPaneByID(Toolbar::kCreateButton) != nullptr, kind == 3);
    EXPECT_EQ(Toolbar::ToolbarIsVisible(), document->GetPreferences().toolbarVisible);
  }
}

TEST_F(WiringTest, AnEarlierProductsDocumentListsANotesKeywordsInTheKeywordsWindow) {
  TovraDoc* document = StartWith("Projects.lrd");
  ASSERT_NE(document, nullptr);
  Named(document, "Projects")->AddKeyword("urgent");
  document->SetModified(false);
  const fs::path earlier = user_.Root() / "files" / "Keywords.qns";
  const Bytes bytes = QnsFile::Write(document->GetHypertext());
  std::ofstream(earlier, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 std::streamsize(bytes.size()));
  document = Reopen(document, earlier);
  ASSERT_NE(document, nullptr);
  Node* projects = Named(document, "Projects");
  ASSERT_NE(projects, nullptr);
  EXPECT_TRUE(projects->HasKeyword("urgent"));

  // The person selects the note and chooses Note > Keywords.
  auto* outline = dynamic_cast<MapView*>(Outline(document));
  ASSERT_NE(outline, nullptr);
  outline->Select();
  projects->Select();
  EXPECT_EQ(MenuText(kKeywordsCommand), "Keywords");
  outline->ProcessCommand(kKeywordsCommand, nullptr);
  auto* window = dynamic_cast<KeywordView*>(document->FindView(ViewFactory::kKeywords, projects));
  ASSERT_NE(window, nullptr) << "Note > Keywords opens the Keywords window on the selected note";
  std::set<std::string> own;
  auto* list = window->Get<CAttributeList>(KeywordView::kNoteList);
  for (std::uint32_t row = 1; row <= list->CountRows(); ++row) own.insert(list->GetAttribute({row, 1})->Name());
  EXPECT_TRUE(own.count("urgent") == 1) << "the note's keyword read from the file is listed";
}

}  // namespace
