// A word highlighted in a new note's text window through Text > Highlight is
// still highlighted when the window is closed and opened again, and when the
// document is saved and opened again; a font chosen from Text > Font sets the
// selected word's font.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTest>

#include <filesystem>
#include <string>

#include "document/HypertextDoc.h"
#include "framework/text/TextTags.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"
#include "views/FontMenu.h"
#include "views/map/MapPane.h"
#include "views/text/QnsWTextView.h"

namespace {

// Drives a text window's menus and keys as a person would, then reads the result back from the
// text view's attributes. Both tests create a note, open its text window, type and select with the
// keyboard, and choose from a submenu of the menu bar. The selection has to be in place before the
// menu is used, because the choice acts on it. The helpers report failure through false, null or
// an empty list, which the tests turn into assertions.
QAction* Named(QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (QString(action->text()).remove('&') == text) return action;
  }
  return nullptr;
}

// Chooses the item of the menu bar's menu's submenu with the mouse: the menu
// opened, the pointer resting on the submenu's item, then a click on the item.
bool ChooseSubmenuItem(QWidget* window, const QString& menu, const QString& submenu, const QString& item) {
  auto* bar = window != nullptr ? window->findChild<QMenuBar*>() : nullptr;
  if (bar == nullptr) return false;
  // The title stays null when no menu matches; if two match, the last one is used.
  QAction* title = nullptr;
  for (QAction* action : bar->actions()) {
    if (QString(action->text()).remove('&') == menu) title = action;
  }
  if (title == nullptr || title->menu() == nullptr) return false;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
  QMenu* opened = title->menu();
  // The menu must be showing before its item can be made active and open the submenu.
  if (!Person::WaitUntil([opened] { return opened->isVisible(); })) return false;
  QAction* holder = Named(*opened, submenu);
  if (holder == nullptr || holder->menu() == nullptr) return false;
  opened->setActiveAction(holder);
  QMenu* inner = holder->menu();
  // The submenu is a window of its own that may appear later, and the click below needs it
  // visible, with its items laid out.
  if (!Person::WaitUntil([inner] { return inner->isVisible(); })) return false;
  QAction* chosen = Named(*inner, item);
  // A disabled item counts as a failure here, since clicking it would do nothing and the caller
  // would blame the text.
  if (chosen == nullptr || !chosen->isEnabled()) return false;
  QTest::mouseClick(inner, Qt::LeftButton, {}, inner->actionGeometry(chosen).center());
  // Gives the choice time to take effect before the caller reads the text.
  Person::Wait(std::chrono::milliseconds(100));
  return true;
}

// The items of the menu bar's menu's submenu, without their letters' marks.
QStringList SubmenuItems(QWidget* window, const QString& menu, const QString& submenu) {
  // Reads the items without opening the menu. A missing bar, menu or submenu gives an empty list,
  // the same as an empty submenu.
  auto* bar = window != nullptr ? window->findChild<QMenuBar*>() : nullptr;
  QStringList items;
  if (bar == nullptr) return items;
  for (QAction* title : bar->actions()) {
    if (QString(title->text()).remove('&') != menu || title->menu() == nullptr) continue;
    QAction* holder = Named(*title->menu(), submenu);
    if (holder == nullptr || holder->menu() == nullptr) return items;
    for (QAction* action : holder->menu()->actions()) {
      if (!action->isSeparator()) items << QString(action->text()).remove('&');
    }
  }
  return items;
}

std::int16_t FontAt(QnsWTextView& pane, std::int32_t at) {
  std::int16_t font = 0;
  // The last argument is the size in bytes of the 16-bit value filled in.
  pane.GetOneAttribute(at, TextTag::kFont, &font, 2);
  return font;
}

bool Highlighted(QnsWTextView& pane, std::int32_t at) {
  // Mode 1 counts as plain text, so starting from it means a call that fills in nothing reads as
  // not highlighted.
  std::int16_t mode = 1;
  pane.GetOneAttribute(at, TextTag::kTransferMode, &mode, 2);
  return mode != 1;
}

}  // namespace

TEST_F(Journey, AHighlightedWordIsKeptWhenTheWindowClosesAndTheDocumentIsSavedAndReopened) {
  HypertextDoc* document = StartOnANewDocument();
  ASSERT_NE(document, nullptr);
  Hypertext& model = *document->GetHypertext();
  MapPane* outline = person.FrontMapPane();
  ASSERT_NE(outline, nullptr) << "the window in front: " << person.FrontWindowTitle();
  person.Press(Qt::Key_Return);
  person.Type("Errands");
  person.Press(Qt::Key_Return);
  Node* errands = model.Root()->Son();
  ASSERT_NE(errands, nullptr);

  TovraTextSpace* window = OpenNoteWindow(*outline, errands);
  ASSERT_NE(window, nullptr);
  person.Type("buy bread today");
  person.Press(Qt::Key_Home, Qt::ControlModifier);
  // Four steps from the start put the caret before "bread"; five more with Shift select offsets 4
  // to 8.
  for (int i = 0; i < 4; ++i) person.Press(Qt::Key_Right);
  for (int i = 0; i < 5; ++i) person.Press(Qt::Key_Right, Qt::ShiftModifier);
  ASSERT_TRUE(ChooseSubmenuItem(person.FrontWindow(), "Text", "Highlight", "Yellow"));
  // Checked before closing, so that a highlight never applied is not mistaken for one that was
  // lost.
  ASSERT_TRUE(Highlighted(*window->GetQnsWTextView(), 5));
  person.CommandKey('w');
  ASSERT_TRUE(Person::WaitUntil([&] { return !EndsWith(person.FrontWindowTitle(), "Errands"); }))
      << "the text window did not close";
  EXPECT_EQ(errands->GetText(), "buy bread today");

  // The earlier window has closed, so the pointer is replaced before it is used again.
  window = OpenNoteWindow(*outline, errands);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Highlighted(*window->GetQnsWTextView(), 5)) << "lost when the window closed";
  // Offset 1 lies in "buy", which shows that the highlight did not spread over the whole text.
  EXPECT_FALSE(Highlighted(*window->GetQnsWTextView(), 1));
  person.CommandKey('w');
  ASSERT_TRUE(Person::WaitUntil([&] { return !EndsWith(person.FrontWindowTitle(), "Errands"); }));

  const std::filesystem::path file = person.Files() / "Errands.lrd";
  person.Save(file);
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  // Note, outline and window are all fetched afresh from the reopened document, so the checks read
  // what came from the file.
  Node* again = reopened->GetHypertext()->Root()->Son();
  ASSERT_NE(again, nullptr);
  MapPane* reopenedOutline = person.FrontMapPane();
  ASSERT_NE(reopenedOutline, nullptr);
  window = OpenNoteWindow(*reopenedOutline, again);
  ASSERT_NE(window, nullptr);
  QnsWTextView& pane = *window->GetQnsWTextView();
  EXPECT_EQ(pane.GetText(), "buy bread today");
  // Offsets 4 and 8 are the first and last letters of "bread"; 3 and 9, checked next, are the
  // spaces around it.
  EXPECT_TRUE(Highlighted(pane, 4) && Highlighted(pane, 8)) << "lost when the document was saved";
  EXPECT_FALSE(Highlighted(pane, 3) || Highlighted(pane, 9));
  // The streamed text is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(person.Messages().empty()) << person.Messages().front();
}

TEST_F(Journey, AFontChosenFromTheTextMenuSetsTheSelectedWordsFont) {
  HypertextDoc* document = StartOnANewDocument();
  ASSERT_NE(document, nullptr);
  MapPane* outline = person.FrontMapPane();
  ASSERT_NE(outline, nullptr) << "the window in front: " << person.FrontWindowTitle();
  person.Press(Qt::Key_Return);
  person.Type("Letters");
  person.Press(Qt::Key_Return);
  Node* letters = document->GetHypertext()->Root()->Son();
  ASSERT_NE(letters, nullptr);
  TovraTextSpace* window = OpenNoteWindow(*outline, letters);
  ASSERT_NE(window, nullptr);
  person.Type("dear sir");
  person.Press(Qt::Key_Home, Qt::ControlModifier);
  // Selects "dear", offsets 0 to 3, leaving offset 6, in "sir", as the unselected sample.
  for (int i = 0; i < 4; ++i) person.Press(Qt::Key_Right, Qt::ShiftModifier);
  QnsWTextView& pane = *window->GetQnsWTextView();
  const std::int16_t before = FontAt(pane, 6);

  const QStringList fonts = SubmenuItems(person.FrontWindow(), "Text", "Font");
  ASSERT_FALSE(fonts.isEmpty()) << "Text > Font lists no fonts";
  QString other;
  for (const QString& font : fonts) {
    // The choice must differ from the text's present font, or the test would pass without any
    // change. The last such font in the menu is taken.
    if (FontMenu::GetFNum(font.toStdString()) != before) other = font;
  }
  ASSERT_FALSE(other.isEmpty()) << "every font of the menu is the text's own";
  ASSERT_TRUE(ChooseSubmenuItem(person.FrontWindow(), "Text", "Font", other));
  EXPECT_EQ(FontAt(pane, 1), FontMenu::GetFNum(other.toStdString())) << "the chosen font: " << other.toStdString();
  EXPECT_EQ(FontAt(pane, 6), before) << "the words not selected changed font";
  EXPECT_TRUE(person.Messages().empty()) << person.Messages().front();
}
