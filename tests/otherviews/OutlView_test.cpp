#include "otherviews/OutlView.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "actions/edits/undo/ActionTexts.h"
#include "actions/edits/notes/NodeEditingActions.h"
#include "document/DocumentFormat.h"
#include "document/NoteKinds.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "document/ViewFactory.h"
#include "document/ViewWindows.h"
#include "foundation/seams/SMenu.h"
#include "framework/PaneTest.h"
#include "framework/TestCommander.h"
#include "framework/menus/SMacMenu.h"
#include "framework/panes/SMouseDownEvent.h"
#include "framework/windows/WindowPlacement.h"
#include "map/LayoutInfo.h"
#include "mapwindow/MapView.h"
#include "mapwindow/TovraMapView.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/seams/CreationDialogs.h"
#include "model/seams/EditingActions.h"
#include "palettes/toolbar/Toolbar.h"
#include "palettes/toolbar/TovraToolbar.h"
#include "prefs/preferences/Prefs.h"
#include "support/FakeActionLanguage.h"
#include "support/FakeCreationDialogs.h"
#include "support/IsolatedUser.h"
#include "support/ScopedInstall.h"
#include "views/PdfPrinting.h"
#include "views/map/MapPane.h"
#include "views/map/NameEditor.h"

namespace {

constexpr CommandT kPrint = 9;
constexpr CommandT kMagnify = 1040;

// The ratio of the lighter colour's luminance to the darker's, as the web's
// accessibility guidelines measure contrast (1 to 21).
double Luminance(const QColor& color) {
  const auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A new document with no notes at all, and its outline window shown at the
// front, as a person meets it after making a document.
class EmptyOutlineTest : public PaneTest {
 protected:
  EmptyOutlineTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    TovraFormat::Install();
    TovraMapView::Register();
    OutlView::Register();
  }
  ~EmptyOutlineTest() override {
    Close();
    for (const char* name : {"OutlView", "TovraOutlineView", "MapView", "TovraMapView"}) {
      ViewWindows::Register(name, {});
    }
    DocumentFormat::Install(nullptr);
    NoteKinds::Install(nullptr);
    Prefs::SetGlobalPrefs(nullptr);
  }

  // A new empty document in place of the last one, and the outline it opens
  // with, at the front.
  OutlView* Open() {
    Close();
    document = TovraDoc::Create(&application);
    document->Testing(true);
    model = document->GetHypertext();
    root = model->Root();
    auto* view = dynamic_cast<OutlView*>(document->ViewFactory(ViewFactory::kOutline, root, false));
    if (view != nullptr) view->Select();
    return view;
  }
  void Close() {
    LCommander::SwitchTarget(nullptr);
    if (!application.GetSubCommanders().empty()) delete document;
    document = nullptr;
  }
  static void TypeText(LWindow* window, const std::string& text) {
    for (const char c : text) Type(window, Qt::Key_A, QString(QChar(c)));
  }
  static bool Enabled(LCommander* window, CommandT command) {
    bool enabled = false;
    bool usesMark = false;
    std::uint16_t mark = 0;
    std::string name;
    window->ProcessCommandStatus(command, enabled, usesMark, mark, name);
    return enabled;
  }
  // Two clicks at the middle of the pane, as the desktop reports a double click.
  static void DoubleClickInside(MapPane* pane) {
    SMouseDownEvent event;
    event.record.what = EventRecord::kMouseDown;
    event.wherePort = MiddleOf(pane);
    event.whereLocal = event.wherePort;
    pane->PortToLocalPoint(event.whereLocal);
    event.clickCount = 2;
    pane->ClickSelf(event);
  }
  // The port point at the middle of the window's pane.
  static SPoint MiddleOf(const LPane* pane) {
    SRect frame;
    pane->CalcPortFrameRect(frame);
    return frame.Center();
  }

  IsolatedUser user;
  ScopedInstall<FakeCreationDialogs, CreationDialogs> creationDialogs;
  ScopedInstall<NodeEditingActions, EditingActions> editing;
  TestCommander application{nullptr, "application", log};
  ScopedInstall<SMenu::Maker> menus_{SMacMenu::NewMaker()};
  TovraDoc* document = nullptr;
  Hypertext* model = nullptr;
  Node* root = nullptr;
};

// Each way of making a note in the outline makes the document's first note
// and opens its name for typing; the name typed is the note's.
TEST_F(EmptyOutlineTest, TheFirstNoteIsMadeAndNamedInPlace) {
  struct Case {
    const char* what;
    std::function<void(OutlView&)> make;
  };
  const Case cases[] = {
      {"Return", [](OutlView& view) { Type(&view, Qt::Key_Return, "\r"); }},
      {"New Child",
       [](OutlView& view) {
         ASSERT_TRUE(Enabled(&view, cmd_NewChild));
         view.ProcessCommand(cmd_NewChild, nullptr);
       }},
      {"the + button",
       [](OutlView& view) { Click(&view, MiddleOf(view.FindPaneByID(MapView::secondButtonID))); }},
      {"a double click on the empty outline",
       [](OutlView& view) { DoubleClickInside(view.Pane()); }},
  };
  for (const Case& c : cases) {
    OutlView* view = Open();
    ASSERT_NE(view, nullptr) << c.what;
    ASSERT_EQ(root->Son(), nullptr) << c.what;
    c.make(*view);
    Node* made = root->Son();
    ASSERT_NE(made, nullptr) << c.what << " made no note";
    ASSERT_NE(view->Pane()->GetEditor(), nullptr) << "the outline has no name editor";
    EXPECT_EQ(view->Pane()->GetEditor()->Current(), made) << c.what << " left the name closed";
    TypeText(view, "First");
    Type(view, Qt::Key_Return, "\r");
    EXPECT_EQ(made->Name(), "First") << c.what;
    EXPECT_EQ(root->ChildCount(), 1) << c.what;
  }
}

// With the toolbar showing, the first outline opens below it and each later
// one a step down and right of the one before, so that no title is hidden.
TEST_F(EmptyOutlineTest, NewWindowsOpenBelowTheToolbarEachAStepFromTheLast) {
  TovraToolbar::Register();
  Toolbar* toolbar = TovraToolbar::Create(&application);
  ASSERT_NE(toolbar, nullptr);
  Toolbar::Show();
  OutlView* first = Open();
  ASSERT_NE(first, nullptr);
  const SRect bar = toolbar->GetWindow()->GetStructureRect();
  const auto top = [](LWindow* window) {
    SRect bounds;
    window->GetGlobalBounds(bounds);
    return SPoint(bounds.Left(), bounds.Top() - window->GetMenuBarHeight());
  };
  EXPECT_GE(top(first).v, bar.Bottom()) << "the window covers the toolbar";
  OutlView* second = OutlView::CreateOutline(model, root, document, true);
  OutlView* third = OutlView::CreateOutline(model, root, document, true);
  constexpr std::int32_t step = WindowPlacement::kStep;
  EXPECT_EQ(top(second), top(first) + SPoint(step, step));
  EXPECT_EQ(top(third), top(second) + SPoint(step, step));
  Close();
  Toolbar::Create(0, nullptr);
}

// The outline printed to PDF: the names are text a reader can find, the page
// is white where the window is beige, and a colour the user chose for the
// map prints as chosen.
TEST_F(EmptyOutlineTest, ThePrintedOutlineIsTextOnWhite) {
  PdfPrintScope print;
  OutlView* view = Open();
  ASSERT_NE(view, nullptr);
  for (const char* name : {"Groceries", "Telephone bill", "Garden"}) {
    model->MakeNode(name, root, root->YoungestSon(), 0, 0);
  }
  root->Son()->Select();
  view->Pane()->Layout(false);
  struct Case {
    const char* what;
    const char* chosen;  // the outline's own colour; none for the default
    QColor paper;
  };
  const Case cases[] = {
      {"the default colour", nullptr, QColor(Qt::white)},
      {"a colour the user chose", "#C0E0FF", QColor(0xC0, 0xE0, 0xFF)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.chosen != nullptr) root->Set("MapBackgroundColor", std::string(c.chosen));
    print.Next();
    view->ObeyCommand(kPrint, nullptr);
    const PrintedPdf pdf = print.Printed();
    ASSERT_TRUE(pdf.Exists());
    const std::string text = pdf.Text();
    for (const char* name : {"Groceries", "Telephone bill", "Garden"}) {
      EXPECT_NE(text.find(name), std::string::npos) << name << " is not text in:\n" << text;
    }
    const QImage sheet = pdf.Render(1);
    ASSERT_FALSE(sheet.isNull()) << "pdftoppm is needed";
    // Far below the last row, inside the printable area.
    EXPECT_EQ(sheet.pixelColor(300, 600), c.paper);
    // The selected first row prints as the others do, and stays selected.
    EXPECT_EQ(sheet.pixelColor(300, 25), QColor(Qt::white));
    EXPECT_TRUE(root->Son()->IsSelected());
  }
}

// The selected row of the front outline stands out from the others in the
// desktop's selection colour, and its name stays readable on it.
TEST_F(EmptyOutlineTest, TheSelectedRowStandsOutInTheSelectionColour) {
  OutlView* view = Open();
  ASSERT_NE(view, nullptr);
  Node* first = model->MakeNode("Groceries", root, nullptr, 0, 0);
  Node* second = model->MakeNode("Telephone bill", root, first, 0, 0);
  second->Select();
  view->Pane()->Layout(false);
  ASSERT_TRUE(view->Pane()->IsOnDuty());
  const QImage shot = view->GetMacWindow()->grab().toImage();
  // A blank point of each row's title, right of its name, in the window's
  // picture.
  const auto blank = [&](const Node* note) {
    const LayoutInfo* row = view->Pane()->FindInfoFor(note);
    EXPECT_NE(row, nullptr);
    SPoint point(row->titleRect.Right() - 20, (row->titleRect.Top() + row->titleRect.Bottom()) / 2);
    view->Pane()->LocalToPortPoint(point);
    return shot.pixelColor(point.h, point.v + view->GetMenuBarHeight());
  };
  const QColor selected = blank(second);
  const QColor plain = blank(first);
  EXPECT_GE(Contrast(selected, plain), 2.0) << selected.name().toStdString() << " on " << plain.name().toStdString();
  EXPECT_GE(Contrast(selected, QColor(Qt::black)), 4.5) << "dark names stay readable";
  const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
  EXPECT_NEAR(selected.hslHue(), highlight.hslHue(), 10) << "in the desktop's selection colour";
}

// A display expression waits for idle time: laying the outline out shows the
// row's name at once, and its title once idle time has worked it out, without
// marking the document changed.
TEST_F(EmptyOutlineTest, ARowShowsItsNameAtOnceAndItsTitleOnceIdleTimeWorksItOut) {
  ScopedInstall<FakeActionLanguage> language;
  std::string title;
  for (int word = 0; word < 80; ++word) title += "worked out ";
  language->answers["costly"] = title;
  OutlView* view = Open();
  ASSERT_NE(view, nullptr);
  Node* note = model->MakeNode("Short", root, nullptr, 0, 0);
  note->Set("DisplayExpression", std::string("costly"));
  view->Pane()->Layout(false);
  EXPECT_EQ(language->evaluations, 0) << "laying out evaluates no display expression";
  const LayoutInfo* row = view->Pane()->FindInfoFor(note);
  ASSERT_NE(row, nullptr);
  const int named = row->frame.Height();

  document->SetModified(false);
  ASSERT_TRUE(document->FillTitles());
  EXPECT_EQ(language->evaluations, 1);
  EXPECT_FALSE(document->FillTitles()) << "nothing waits any more";
  view->Pane()->Layout(false);
  row = view->Pane()->FindInfoFor(note);
  ASSERT_NE(row, nullptr);
  EXPECT_GT(row->frame.Height(), named) << "the long title wraps over more lines";
  EXPECT_EQ(language->evaluations, 1) << "laid out again from the title worked out";
  EXPECT_FALSE(document->IsModified());
}

// The zoom pop-up says what it chooses.
TEST_F(EmptyOutlineTest, TheZoomPopUpNamesTheZoom) {
  OutlView* view = Open();
  ASSERT_NE(view, nullptr);
  auto* zoom = qobject_cast<QAbstractButton*>(view->FindPaneByID(MapView::scaleButtonID)->GetWidget());
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(zoom->text().toStdString(), "Zoom 5");
  view->ObeyCommand(kMagnify, nullptr);
  EXPECT_EQ(zoom->text().toStdString(), "Zoom 6");
}

}  // namespace
