#include "mapwindow/TovraMapView.h"

#include "mapwindow/ShapeMenu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <vector>

#include "actions/edits/notes/NodeEditingActions.h"
#include "actions/edits/undo/CMultipleUndoer.h"
#include "actions/edits/notes/RenameAction.h"
#include "foundation/changes/StChanges.h"
#include "foundation/files/SFile.h"
#include "framework/controls/LBevelButton.h"
#include "framework/panes/LDragTask.h"
#include "framework/panes/SMouseDownEvent.h"
#include "language/parser/AgentActionLanguage.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LinkInfo.h"
#include "map/MapItem.h"
#include "map/PartCode.h"
#include "document/Views.h"
#include "mapwindow/CMapPane.h"
#include "mapwindow/MapCommands.h"
#include "mapwindow/MapWindowTest.h"
#include "model/adornments/Adornment.h"
#include "model/document/ShownNames.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "support/ScriptedMouse.h"
#include "textwindow/Editor.h"
#include "views/map/KeyPolicy.h"
#include "views/ViewCommands.h"
#include "views/map/SEvent.h"

using testing::ElementsAre;

namespace {

class TovraMapViewTest : public MapWindowTest {
 protected:
  TovraMapViewTest() { mouse.OnLook([this] { clock_.AdvanceTicks(1); }); }

  TovraMapView* Open(Node* parent) {
    auto* window = dynamic_cast<TovraMapView*>(document->ViewFactory(1, parent, false));
    EXPECT_NE(window, nullptr);
    if (window != nullptr) pane = dynamic_cast<CMapPane*>(window->Pane());
    return window;
  }

  const LayoutInfo& Record(const Node* note) const {
    const LayoutInfo* info = pane->FindInfoFor(note);
    if (info == nullptr) throw std::logic_error("no record for " + note->Name());
    return *info;
  }
  SPoint PortOf(SPoint local) const {
    static_cast<const LView*>(pane)->LocalToPortPoint(local);
    return local;
  }
  SPoint GlobalOf(SPoint local) const {
    SPoint global = PortOf(local);
    pane->PortToGlobalPoint(global);
    return global;
  }
  // The mouse steps, in the pane's local points (global ones with `global`).
  ScriptedMouse::Step At(SPoint local, bool down = true, bool global = false) const {
    return {global ? GlobalOf(local) : PortOf(local), down};
  }
  SEvent Event(SPoint at, int clicks = 1) const {
    SMouseDownEvent event;
    event.record.what = EventRecord::kMouseDown;
    event.record.when = STime::Ticks();
    event.whereLocal = at;
    event.wherePort = PortOf(at);
    event.clickCount = clicks;
    return SEvent(event);
  }
  // Presses at the local point; the mouse then follows the steps.
  void Press(SPoint at, std::vector<ScriptedMouse::Step> steps, int clicks = 1) {
    mouse.Script(std::move(steps));
    SMouseDownEvent event;
    event.record.what = EventRecord::kMouseDown;
    event.record.when = STime::Ticks();
    event.whereLocal = at;
    event.wherePort = PortOf(at);
    event.clickCount = clicks;
    pane->ClickSelf(event);
  }
  // A point of the map's background, far from every note.
  SPoint Background() const { return SPoint(std::int32_t(14 * Scale()), std::int32_t(9 * Scale())) + pane->GetOffset(); }
  double Scale() const { return pane->GetScale(); }
  static Node* Named(const Node* parent, const std::string& name) {
    for (Node* child = parent->Son(); child != nullptr; child = child->Brother()) {
      if (child->Name() == name) return child;
    }
    return nullptr;
  }
  // Keeps a picture of the window for the eye, when LORRIMOND_PICTURES names
  // a folder.
  void Picture(TovraMapView* window, const std::string& name) const {
    const char* folder = std::getenv("LORRIMOND_PICTURES");
    if (folder == nullptr) return;
    window->GetMacWindow()->grab().toImage().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
  }
  std::vector<std::string> LinksOf(const Node* note) const {
    std::vector<std::string> names;
    for (const Link* link : model->Links()->ListLinksFrom(note, false)) names.push_back(link->DestNode()->Name());
    return names;
  }

  ScriptedMouseScope mouseScope;
  ScriptedMouse& mouse = mouseScope.Mouse();
  CMapPane* pane = nullptr;
};

TEST_F(TovraMapViewTest, TheDocumentOpensItsMapWindowForTheMapKind) {
  EXPECT_TRUE(document->GetViewMaker().CanMake(1));
  document->Testing(false);
  document->OpenDefaultView();
  document->Testing(true);
  EXPECT_NE(document->FindView(1, nullptr), nullptr) << "the default view is the map while no outline is built";
  desk->SetName("");
  TovraMapView* window = Open(nullptr);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(window->GetParentNode(), desk);
  EXPECT_EQ(window->WindowTitle(), "Map: <entire document>");
  EXPECT_NE(dynamic_cast<TovraMapKeyPolicy*>(pane->GetKeyPolicy()), nullptr);
  EXPECT_NE(dynamic_cast<Editor*>(pane->GetEditor()), nullptr);
  EXPECT_EQ(document->ViewFactory(1, desk, false), window) << "asked again, the open one comes forward";
  desk->SetName("Desk");
  window->GoTo(draft, 0, false);
  EXPECT_EQ(window->WindowTitle(), "Map: Plans");
}

// The menu keys and items act on the target, most often the map pane: its
// commands and their status go up through its window to the document.
TEST_F(TovraMapViewTest, ThePanesCommandsAndTheirMenuStatusReachItsWindowAndDocument) {
  TovraMapView* window = Open(desk);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(StatusOf(pane, cmd_Close).enabled);
  EXPECT_FALSE(StatusOf(pane, cmd_Undo).enabled);
  pane->PostAction(std::make_unique<RenameAction>(plans, "Ideas"));
  EXPECT_EQ(plans->Name(), "Ideas");
  EXPECT_TRUE(StatusOf(pane, cmd_Undo).enabled);
  EXPECT_TRUE(pane->ProcessCommand(cmd_Undo));
  EXPECT_EQ(plans->Name(), "Plans");
  EXPECT_TRUE(StatusOf(pane, cmd_Redo).enabled);
  EXPECT_TRUE(pane->ProcessCommand(cmd_Redo));
  EXPECT_EQ(plans->Name(), "Ideas");
}

TEST_F(TovraMapViewTest, ANoteMadeNamedLinkedResizedAndMovedOnTheMapIsSavedAsMade) {
  TovraMapView* window = Open(nullptr);
  ASSERT_NE(pane, nullptr);
  Picture(window, "1-opened");

  // A double click on the background makes a note there and opens its name.
  const SPoint at = Background();
  Press(at, {At(at, false)}, 2);
  ASSERT_EQ(ChildNames(desk).size(), 4u);
  Node* made = Named(desk, "");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(pane->GetSelectedCell(), made);
  ASSERT_EQ(pane->GetEditor()->Current(), made);
  EXPECT_NEAR(made->GetDouble("Xpos"), 14, 1);
  EXPECT_NEAR(made->GetDouble("Ypos"), 9, 1);
  for (const char c : std::string("Omega")) Type(window, Qt::Key_A, QString(QChar(c)));
  Type(window, Qt::Key_Return, "\r");
  EXPECT_EQ(made->Name(), "Omega");
  Picture(window, "2-named");

  // A link from the note released over Market.
  questions_->AnswerEditLink(Questions::LinkChoice::kOK);
  pane->Select(made, false, false);
  pane->ScrollTopLeftTo(SPoint(0, 0));
  pane->Layout(false);
  LinkRecord record;
  record.source = made;
  const SPoint target = GlobalOf(Record(market).frame.Center());
  EXPECT_TRUE(window->TrackingLink(target, record));
  window->MakeLink(target, record);
  EXPECT_THAT(LinksOf(made), ElementsAre("Market"));
  Picture(window, "3-linked");

  // The bottom-right handle drags 1.3 units right and down: a quarter-unit size.
  const double width = made->GetDouble("Width");
  const double height = made->GetDouble("Height");
  const SRect frame = Record(made).frame;
  const SPoint to = frame.BotRight() + SPoint(std::int32_t(1.3 * Scale()), std::int32_t(1.3 * Scale()));
  mouse.Script({At(to), At(to, false)});
  pane->ClickOnResizeHandle(Event(frame.BotRight()), const_cast<LayoutInfo*>(&Record(made)), 5);
  EXPECT_DOUBLE_EQ(made->GetDouble("Width"), width + 1.25);
  EXPECT_DOUBLE_EQ(made->GetDouble("Height"), height + 1.25);
  EXPECT_NEAR(made->GetDouble("Xpos"), 14, 1);
  Picture(window, "4-resized");
  EXPECT_TRUE(Undo());
  EXPECT_DOUBLE_EQ(made->GetDouble("Width"), width);
  EXPECT_TRUE(Redo());
  EXPECT_DOUBLE_EQ(made->GetDouble("Width"), width + 1.25);

  // Dropped two units to the left, as a drag of the note ends.
  const double x = made->GetDouble("Xpos");
  pane->Layout(false);
  const SRect before = Record(made).frame;
  SRect dropped = before;
  dropped.Offset(-std::int32_t(2 * Scale()), 0);
  NodeVector dragged;
  dragged.Add(made);
  pane->DoDrop(made, {nullptr, PartCode::kBackground}, dropped.TopLeft(), dropped, false, false, dragged);
  EXPECT_NEAR(made->GetDouble("Xpos"), x - 2, 0.5);
  Picture(window, "5-moved");
  EXPECT_TRUE(Undo());
  EXPECT_NEAR(made->GetDouble("Xpos"), x, 0.01);
  EXPECT_TRUE(Redo());

  const std::string saved = Saved();
  ASSERT_FALSE(saved.empty());
  const std::filesystem::path path = user.Home() / "Saved.lrd";
  SFile file = SFile::At(path);
  TovraDoc* reopened = TovraDoc::Create(&application, file, false);
  ASSERT_NE(reopened, nullptr);
  Node* again = Named(reopened->GetHypertext()->Root(), "Omega");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Name(), "Omega");
  EXPECT_DOUBLE_EQ(again->GetDouble("Width"), width + 1.25);
  EXPECT_NEAR(again->GetDouble("Xpos"), x - 2, 0.5);
  std::vector<std::string> links;
  for (const Link* link : reopened->GetHypertext()->Links()->ListLinksFrom(again, false)) {
    links.push_back(link->DestNode()->Name());
  }
  EXPECT_THAT(links, ElementsAre("Market"));
  delete reopened;
}

// A map, never scrolled or scrolled, opens again showing what it showed when
// it was saved.
TEST_F(TovraMapViewTest, AReopenedMapShowsThePartItShowedWhenSaved) {
  TovraMapView* window = Open(nullptr);
  ASSERT_NE(window, nullptr);
  window->Show();
  pane->Layout(false);
  for (const SPoint scroll : {SPoint(0, 0), SPoint(-60, -40)}) {
    SCOPED_TRACE(testing::Message() << "scrolled by " << scroll.h << "," << scroll.v);
    pane->ScrollPinnedImageBy(scroll.h, scroll.v, false);
    const SPoint scrolled = pane->GetScrollPosition();
    const SRect plansFrame = Record(plans).frame;
    ASSERT_FALSE(Saved().empty());
    SFile file = SFile::At(user.Home() / "Saved.lrd");
    TovraDoc* reopened = TovraDoc::Create(&application, file, true);
    ASSERT_NE(reopened, nullptr);
    auto* again = dynamic_cast<TovraMapView*>(reopened->FindView(1, nullptr));
    ASSERT_NE(again, nullptr);
    MapPane* againPane = again->Pane();
    againPane->Layout(false);
    const LayoutInfo* info = againPane->FindInfoFor(Named(reopened->GetHypertext()->Root(), "Plans"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(againPane->GetScrollPosition(), scrolled);
    EXPECT_EQ(info->frame, plansFrame);
    delete reopened;
  }
}

TEST_F(TovraMapViewTest, BorderWidthItemsAreCheckedOnlyWhenEverySelectedNoteSharesTheWidth) {
  TovraMapView* window = Open(nullptr);
  ASSERT_NE(window, nullptr);
  plans->SetLong("Border", 2);
  market->SetLong("Border", 2);
  stock->SetLong("Border", 4);
  struct Case {
    std::vector<Node*> selected;
    std::uint16_t one, two, four;
  };
  const Case cases[] = {
      {{plans, market}, 0, kCheckMark, 0},
      {{plans, stock}, 0, 0, 0},
      {{stock}, 0, 0, kCheckMark},
  };
  for (const Case& c : cases) {
    pane->Select(nullptr, false, false);
    for (Node* note : c.selected) pane->Select(note, false, true);
    EXPECT_EQ(StatusOf(window, 1530).mark, c.one);
    EXPECT_EQ(StatusOf(window, 1531).mark, c.two);
    EXPECT_EQ(StatusOf(window, 1532).mark, c.four);
    EXPECT_TRUE(StatusOf(window, 1531).enabled);
  }
  pane->Select(nullptr, false, false);
  EXPECT_FALSE(StatusOf(window, 1531).enabled);
}

TEST_F(TovraMapViewTest, StyleCommandsChangeTheSelectionAndReportThemselvesHandled) {
  TovraMapView* window = Open(nullptr);
  ASSERT_NE(window, nullptr);
  pane->Select(market, false, false);
  struct Case {
    CommandT command;
    std::string attribute;
    std::string value;
  };
  const Case cases[] = {
      {1523, "BorderBevel", "raised"}, {1525, "BorderBevel", "none"}, {1531, "Border", "2"},
      {1532, "Border", "4"},           {1542, "Pattern", "lines"},   {1546, "Pattern", "radial"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(window->ProcessCommand(c.command)) << c.command;
    EXPECT_EQ(market->GetString(c.attribute), c.value) << c.command;
  }
  EXPECT_EQ(StatusOf(window, 1525).mark, kCheckMark);
  EXPECT_EQ(StatusOf(window, 1208).name, "Create Adornment\u2026");
}

TEST_F(TovraMapViewTest, NotesAreMadeNextToTheSelectionAsReturnMakesThem) {
  TovraMapView* window = Open(nullptr);
  ASSERT_NE(window, nullptr);
  // A note selected: a sibling right after it.
  window->CreateNear(plans);
  EXPECT_EQ(ChildNames(desk).size(), 4u);
  EXPECT_EQ(plans->Brother()->Name(), "");
  EXPECT_EQ(pane->GetEditor()->Current(), plans->Brother());
  pane->CancelEditor();
  // Nothing selected: after the last note.
  window->CreateNear(nullptr);
  EXPECT_EQ(ChildNames(desk).size(), 5u);
  EXPECT_EQ(desk->YoungestSon()->ElderBrother(), stock);
  pane->CancelEditor();
  // An empty map: its first note.
  window->SetParent(draft);
  window->CreateNear(nullptr);
  EXPECT_EQ(ChildNames(draft).size(), 1u);
  pane->CancelEditor();
  // Command 1210 makes a note in the viewed note through the document's dialog.
  window->SetParent(desk);
  pane->Select(market, false, false);
  EXPECT_TRUE(window->ProcessCommand(1210));
  ASSERT_EQ(creationDialogs->shown.size(), 1u);
  EXPECT_EQ(creationDialogs->shown.front().substr(0, 5), "note ");
}

// Rules end their passes from idle time while a person may be naming a note:
// the views redraw what the rules changed and leave the name open, so every
// key typed arrives in it.
TEST_F(TovraMapViewTest, KeysTypedIntoANewNotesNameAllArriveWhileRulesEndTheirPasses) {
  TovraMapView* window = Open(nullptr);
  ASSERT_NE(window, nullptr);
  window->CreateNear(plans);
  Node* made = plans->Brother();
  ASSERT_EQ(pane->GetEditor()->Current(), made);
  for (const char* part : {"Hal", "f mo", "on"}) {
    for (const char c : std::string(part)) Type(window, Qt::Key_A, QString(QChar(c)));
    document->RulesHaveBeenUpdated();
  }
  Type(window, Qt::Key_Return, "\r");
  EXPECT_EQ(made->Name(), "Half moon");
  EXPECT_EQ(ChildNames(desk).size(), 4u) << "no key reached the map";
}

// The shape submenu of the menu bar reaches the map window, which shapes the
// selected notes as one undoable edit.
TEST_F(TovraMapViewTest, AShapeChosenFromTheMenuBarShapesTheSelectionUndoably) {
  TovraMapView* window = Open(nullptr);
  ASSERT_NE(window, nullptr);
  const std::string before = plans->GetString("Shape");
  const std::string shape = ShapeMenu::Choice(3);
  ASSERT_NE(shape, before);
  pane->Select(plans, false, false);
  EXPECT_TRUE(window->ObeyCommand(LCommander::SyntheticCommandForMenuItem(ShapeMenu::kMenuID, 3), nullptr));
  EXPECT_EQ(plans->GetString("Shape"), shape);
  EXPECT_TRUE(Undo());
  EXPECT_EQ(plans->GetString("Shape"), before);
}

TEST_F(TovraMapViewTest, AnArrangementChosenFromTheCleanUpMenuTidiesTheMapAsOneUndoableEdit) {
  TovraMapView* window = Open(nullptr);
  ASSERT_NE(window, nullptr);
  auto* cleanup = dynamic_cast<LBevelButton*>(window->FindPaneByID(MapView::secondButtonID));
  ASSERT_NE(cleanup, nullptr);
  ASSERT_GE(cleanup->CountMenuItems(), 6) << "the button at the map's foot offers the arrangements";
  struct Case {
    int item;
    const char* name;
    std::function<void()> check;
  };
  const std::vector<Case> cases = {
      {5, "Row", [&] {
         EXPECT_DOUBLE_EQ(market->GetDouble("Ypos"), plans->GetDouble("Ypos"));
         EXPECT_DOUBLE_EQ(stock->GetDouble("Ypos"), plans->GetDouble("Ypos"));
         EXPECT_LT(market->GetDouble("Xpos"), stock->GetDouble("Xpos"));
       }},
      {6, "Column", [&] {
         EXPECT_DOUBLE_EQ(market->GetDouble("Xpos"), plans->GetDouble("Xpos"));
         EXPECT_DOUBLE_EQ(stock->GetDouble("Xpos"), plans->GetDouble("Xpos"));
         EXPECT_LT(market->GetDouble("Ypos"), stock->GetDouble("Ypos"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cleanup->GetMenuItemText(c.item), c.name);
    cleanup->GetMacMenuH()->actions().at(c.item - 1)->trigger();
    c.check();
    EXPECT_TRUE(Undo());
    EXPECT_EQ(std::vector<double>({plans->GetDouble("Xpos"), plans->GetDouble("Ypos"), market->GetDouble("Xpos"),
                                   market->GetDouble("Ypos"), stock->GetDouble("Xpos"), stock->GetDouble("Ypos")}),
              std::vector<double>({2, 2, 10, 2, 2, 8}))
        << "undo puts every note back";
  }
}

}  // namespace

namespace {

// Runs every note drag in place of the desktop as a display without drag and
// drop does: given back at once, the pane follows the mouse itself.
class DisplayWithoutDrags {
 public:
  DisplayWithoutDrags() : previous_(LDragTask::InstallRunner([](LDragTask&, const QMimeData&) { return Qt::IgnoreAction; })) {}
  ~DisplayWithoutDrags() { LDragTask::InstallRunner(previous_); }

 private:
  LDragTask::Runner previous_;
};

// In the band along a link a press does first what it does anywhere: a double
// click makes a note, an Option-press draws a marquee, an adornment under the
// line is chosen and dragged. Only a single click nothing else takes chooses
// the link, until the link is deleted.
TEST_F(TovraMapViewTest, InALinksBandTheLinkIsChosenOnlyByAClickNothingElseTakes) {
  LinkRecord record;
  record.source = plans;
  record.dest = market;
  Link* link = model->Links()->Add(model->CreateLink(record));
  TovraMapView* window = Open(desk);
  ASSERT_NE(window, nullptr);
  const auto onTheLine = [this, &link] {
    for (const LinkInfo* info : pane->GetLinks()) {
      if (info->link != link || info->path.Count() < 2) continue;
      const int middle = (info->path.Count() - 1) / 2;
      const SPoint a = info->path[middle], b = info->path[middle + 1];
      return SPoint((a.h + b.h) / 2, (a.v + b.v) / 2);
    }
    ADD_FAILURE() << "the link is not drawn";
    return SPoint();
  };
  const SPoint on = onTheLine();
  ASSERT_EQ(pane->FindNodeAt(on, true).record, nullptr) << "a note lies on the line";

  // A double click makes a note there.
  Press(on, {At(on, false)}, 2);
  EXPECT_EQ(ChildNames(desk).size(), 4u) << "the double click made no note";
  EXPECT_EQ(pane->SelectedLink(), nullptr);
  pane->CancelEditor();
  EXPECT_TRUE(Undo());
  ASSERT_EQ(ChildNames(desk).size(), 3u);

  // An Option-press draws a marquee.
  const SPoint corner = Record(plans).frame.TopLeft() + SPoint(10, 10);
  mouse.Script({At(corner), At(corner, false)});
  SMouseDownEvent optionPress;
  optionPress.record.what = EventRecord::kMouseDown;
  optionPress.record.modifiers = EventRecord::kOptionKey;
  optionPress.whereLocal = on;
  optionPress.wherePort = PortOf(on);
  optionPress.clickCount = 1;
  pane->ClickSelf(optionPress);
  EXPECT_EQ(pane->SelectedLink(), nullptr) << "the marquee chose the link";

  // A single click chooses the link; deleted, it is chosen no more.
  Press(on, {At(on, false)});
  EXPECT_EQ(pane->SelectedLink(), link);
  {
    StChanges batch(model);
    model->Links()->Delete(link);
  }
  EXPECT_EQ(pane->SelectedLink(), nullptr) << "the deleted link stayed chosen";
  link = model->Links()->Add(model->CreateLink(record));
  pane->Layout(false);

  // An adornment under the line is chosen by a click and dragged by a press.
  Node* area = Adornment::Create(desk, desk->YoungestSon(), 0, 0, false);
  area->SetDouble("Xpos", 5);
  area->SetDouble("Ypos", 1);
  area->SetDouble("Width", 6);
  area->SetDouble("Height", 4);
  pane->Layout(false);
  ASSERT_EQ(pane->FindNodeAt(on, true).note, area) << "the adornment is not under the line";
  Press(on, {At(on, false)});
  EXPECT_EQ(pane->SelectedLink(), nullptr);
  EXPECT_EQ(pane->GetSelectedCell(), area) << "the adornment under the line was not chosen";
  const DisplayWithoutDrags display;
  const SPoint to = on + SPoint(std::int32_t(2 * Scale()), 0);
  Press(on, {At(on + SPoint(8, 0)), At(to), At(to, false)});
  EXPECT_NEAR(area->GetDouble("Xpos"), 7, 0.1) << "the adornment under the line was not dragged";
  EXPECT_EQ(pane->SelectedLink(), nullptr);
}

}  // namespace

namespace {

// Map > Align, its row and its items, are for the one selected note: dimmed
// with two notes selected or none.
TEST_F(TovraMapViewTest, AlignIsForTheOneSelectedNote) {
  ASSERT_NE(Open(desk), nullptr);
  const std::vector<std::pair<CommandT, std::string>> aligns = {
      {cmd_AlignLeft, "Left"}, {cmd_AlignCenter, "Center"}, {cmd_AlignRight, "Right"}};
  pane->Select(plans, false, false);
  EXPECT_TRUE(StatusOf(pane, cmd_OtherMenuBarSubmenu).enabled) << "the Align row";
  for (const auto& [command, alignment] : aligns) {
    EXPECT_TRUE(StatusOf(pane, command).enabled) << alignment;
    EXPECT_TRUE(pane->ProcessCommand(command)) << alignment;
    EXPECT_EQ(plans->GetString("NameAlignment"), alignment);
  }
  for (const bool two : {true, false}) {
    SCOPED_TRACE(two ? "two notes selected" : "none selected");
    pane->Select(two ? plans : nullptr, false, false);
    if (two) pane->Select(market, false, true);
    ASSERT_EQ(pane->GetSelectedCells().size(), two ? 2u : 0u);
    EXPECT_FALSE(StatusOf(pane, cmd_OtherMenuBarSubmenu).enabled) << "the Align row";
    for (const auto& [command, alignment] : aligns) EXPECT_FALSE(StatusOf(pane, command).enabled) << alignment;
  }
}

// Grow to Fit sizes a note to its name: a note too narrow for it widens, one
// too short for it lengthens, one edit each. A container is sized across to
// its name alone, however its children lie, and never down, so that it does
// not spread over its neighbours; a size that stays makes no edit.
TEST_F(TovraMapViewTest, GrowToFitSizesANoteToItsNameAndMakesNoEditWhereTheSizeStays) {
  // Draft lies beyond Plans' right and bottom edges.
  draft->SetDouble("Xpos", 5);
  draft->SetDouble("Ypos", 3);
  draft->SetDouble("Width", 2);
  draft->SetDouble("Height", 1);
  market->SetName("Market with a name far too long for so narrow a note");
  market->SetDouble("Width", 2);
  stock->SetName("Stock with a name far too long for so short a note");
  stock->SetDouble("Height", 0.5);
  ASSERT_NE(Open(desk), nullptr);
  const SRect body = pane->GetDrawingPolicy()->BodyRect(&Record(plans), Record(plans).frame);
  ASSERT_FALSE(body.Contains(Record(draft).frame)) << "Draft is not cut";
  const std::size_t before = document->GetUndoer()->Count();

  pane->Select(market, false, false);
  EXPECT_TRUE(pane->ProcessCommand(cmd_ExpandHorizontal));
  EXPECT_GT(market->GetWidth(), 2);
  pane->Select(stock, false, false);
  EXPECT_TRUE(pane->ProcessCommand(cmd_ExpandVertical));
  EXPECT_GT(stock->GetHeight(), 0.5);
  EXPECT_EQ(document->GetUndoer()->Count(), before + 2);

  const double width = plans->GetWidth(), height = plans->GetHeight();
  for (Node* stays : {plans, market}) {
    pane->Select(stays, false, false);
    pane->ProcessCommand(cmd_ExpandHorizontal);
    if (stays == plans) pane->ProcessCommand(cmd_ExpandVertical);
    EXPECT_EQ(document->GetUndoer()->Count(), before + 2) << stays->Name() << " keeps its size, yet an edit was made";
  }
  EXPECT_EQ(plans->GetWidth(), width);
  EXPECT_EQ(plans->GetHeight(), height);
}

// Grow to Fit measures the display name, worked out at once, whether or not
// idle time has worked the titles out: right after opening, and on a rename
// with "ExpandMode" 2 (across) or 3 (down), where the title shown is still the
// one of the old name. A twin note named with the whole title is the measure.
TEST_F(TovraMapViewTest, GrowingToFitMeasuresTheDisplayNameNotTheTitleShownWhileItWaits) {
  ScopedInstall<AgentActionLanguage, ActionLanguage> language;
  const std::string tail = " with a title far too long for so narrow a note";
  market->Set("DisplayExpression", "$Name+\"" + tail + "\"");
  market->SetDouble("Width", 2);
  Node* twin = Note("Market" + tail, stock, 2, 14);
  twin->SetDouble("Width", 2);
  ASSERT_NE(Open(desk), nullptr);
  for (Node* note : {market, twin}) {
    pane->Select(note, false, false);
    pane->ProcessCommand(cmd_ExpandHorizontal);
  }
  EXPECT_GT(twin->GetWidth(), 2);
  EXPECT_EQ(market->GetWidth(), twin->GetWidth()) << "grown right after opening";

  for (const long mode : {2, 3}) {
    pane->GetViewer()->GetPreferences()->expandMode = int(mode);
    for (Node* note : {market, twin}) {
      note->SetName(note == market ? "M" : "M" + tail);
      // Across needs a line's height, down a narrow note.
      note->SetDouble("Width", 2);
      note->SetDouble("Height", mode == 2 ? 1 : 0.5);
    }
    pane->Layout(false);
    ShownNames::Of(*market);
    while (document->FillTitles()) {
    }
    ASSERT_EQ(ShownNames::Of(*market), "M" + tail);
    for (Node* note : {market, twin}) {
      pane->EditName(note, 0, "Name");
      pane->GetEditor()->SetText((note == market ? "Bazaar" : "Bazaar" + tail));
      pane->CloseEditor(false);
    }
    ASSERT_EQ(market->Name(), "Bazaar");
    EXPECT_EQ(market->GetWidth(), twin->GetWidth()) << "ExpandMode " << mode;
    EXPECT_EQ(market->GetHeight(), twin->GetHeight()) << "ExpandMode " << mode;
    EXPECT_NE(twin->GetWidth() * twin->GetHeight(), mode == 2 ? 2 : 1) << "ExpandMode " << mode << " grew nothing";
  }
}

// The width a double click on the name column's header chooses measures the
// display names worked out, not what the views show while idle time waits.
TEST_F(TovraMapViewTest, TheNameColumnsWidthMeasuresTheDisplayNames) {
  ScopedInstall<AgentActionLanguage, ActionLanguage> language;
  ASSERT_NE(Open(desk), nullptr);
  const int named = pane->ChooseColumnWidth("");
  market->Set("DisplayExpression", "$Name+\" and a longer title\"");
  pane->Layout(false);
  const int chosen = pane->ChooseColumnWidth("");
  EXPECT_GT(chosen, named);
  while (document->FillTitles()) {
  }
  EXPECT_EQ(pane->ChooseColumnWidth(""), chosen) << "the same before and after idle time";
}

// Titles that draw a random number change at every working out, and the map
// draws again the titles it is told of. Idle time still rests: the drawings
// showing new titles start no new work, and a drawing a second later has the
// titles worked out once again.
TEST_F(TovraMapViewTest, AMapOfTitlesThatReadOutsideRestsWhenIdle) {
  ScopedInstall<AgentActionLanguage, ActionLanguage> language;
  for (int i = 0; i < 5; ++i) {
    Node* note = Note("Draw " + std::to_string(i), stock, 2 + 3 * i, 5);
    note->SetDouble("Width", 2.5);
    note->Set("DisplayExpression", "rand()");
  }
  const Node* draw = Named(desk, "Draw 0");
  ASSERT_NE(Open(desk), nullptr);
  // An idle pass of a tenth of a second, the map drawn again where it found a
  // title waiting; whether it found one.
  const auto pass = [this] {
    clock_.AdvanceTicks(6);
    if (!document->FillTitles()) return false;
    pane->DrawOffscreen();
    return true;
  };
  // Passes until one finds no title waiting; how many found one.
  const auto settle = [&pass] {
    int worked = 0;
    while (worked < 50 && pass()) ++worked;
    return worked;
  };
  // Whether five seconds of passes find no title waiting.
  const auto rests = [&pass] {
    for (int passes = 0; passes < 50; ++passes) {
      if (pass()) return false;
    }
    return true;
  };
  pane->DrawOffscreen();
  EXPECT_GT(settle(), 0);
  const std::string drawn = ShownNames::Of(*draw);
  EXPECT_TRUE(rests());
  pane->DrawOffscreen();
  EXPECT_GT(settle(), 0) << "drawn a second later";
  EXPECT_NE(ShownNames::Of(*draw), drawn);
  EXPECT_TRUE(rests());
}

}  // namespace
