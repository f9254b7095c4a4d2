// The tutorial taken with the X server's own pointer and keys: each page's
// Next clicked, the map and the tutorial's window opening clear of the
// toolbar, "Ideas" found by the letters the page says are typed (its text
// window opening at the end), and the window closed by Ctrl+W as its last page
// asks, the map staying.
#include <QAbstractButton>
#include <QApplication>
#include <QWidget>
#include <string>

#include "app/tutorials/TutorialWindow.h"
#include "document/HypertextDoc.h"
#include "document/ViewFactory.h"
#include "framework/panes/LPane.h"
#include "framework/windows/LWindow.h"
#include "journeys/XInputJourney.h"
#include "journeys/XServer.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "palettes/toolbar/Toolbar.h"
#include "views/HypertextView.h"

namespace {

using XInputTutorial = XInputJourney;

QWidget* TutorialShown() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowTitle() == QStringLiteral("tutorial.tut")) return window;
  }
  return nullptr;
}

QAbstractButton* NextButton() {
  QWidget* window = TutorialShown();
  if (window == nullptr) return nullptr;
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->text() == QStringLiteral("Next")) return button;
  }
  return nullptr;
}

// Waits for Next to come back once the scene has played.
bool SceneDone() {
  return Person::WaitUntil([] { return NextButton() != nullptr && NextButton()->isEnabled(); },
                           std::chrono::milliseconds(8000));
}

QWidget* ToolbarShown() {
  Toolbar* toolbar = Toolbar::Get();
  QWidget* window = toolbar != nullptr && toolbar->GetWindow() != nullptr ? toolbar->GetWindow()->GetMacWindow() : nullptr;
  return window != nullptr && window->isVisible() ? window : nullptr;
}

std::string SelectedName(Hypertext& model) {
  const Node* selected = model.Selection() != nullptr ? model.Selection()->GetSelectedCell() : nullptr;
  return selected != nullptr ? selected->Name() : std::string("(none)");
}

}  // namespace

TEST_F(XInputTutorial, ThePagesDoWhatTheySayAndCtrlWClosesTheWindow) {
  person.WillClickOnStartScreen("Take the Tutorial");
  ASSERT_TRUE(person.Start());
  ASSERT_TRUE(SceneDone());

  // The new map, the notes, their look, the link and the note moved inside.
  for (int scene = 0; scene < 4; ++scene) {
    SCOPED_TRACE(scene);
    QAbstractButton* next = NextButton();
    ASSERT_NE(next, nullptr);
    XServer::Click(next, next->rect().center());
    ASSERT_TRUE(SceneDone());
  }
  HypertextDoc* document = person.OnlyDocument();
  ASSERT_NE(document, nullptr);
  Hypertext& model = *document->GetHypertext();
  ListedView* map = document->FindView(ViewFactory::kMap, nullptr);
  ASSERT_NE(map, nullptr);
  QWidget* mapWindow = map->GetWindow()->GetMacWindow();
  if (QWidget* toolbar = ToolbarShown()) {
    EXPECT_FALSE(mapWindow->frameGeometry().intersects(toolbar->frameGeometry()))
        << "the tutorial's map opened under the toolbar";
    EXPECT_FALSE(TutorialShown()->frameGeometry().intersects(toolbar->frameGeometry()))
        << "the tutorial's window opened under the toolbar";
  }

  // "Ideas is found by typing Id".
  QAbstractButton* next = NextButton();
  XServer::Click(next, next->rect().center());
  ASSERT_TRUE(SceneDone());
  EXPECT_EQ(SelectedName(model), "Ideas") << "typing \"Id\" did not find Ideas";

  // The last page opens the text window of the note found.
  next = NextButton();
  XServer::Click(next, next->rect().center());
  ASSERT_TRUE(SceneDone());
  const Node* ideas = model.FindNodeNamed("Ideas");
  const Node* readingList = model.FindNodeNamed("Reading list");
  EXPECT_TRUE(Person::WaitUntil([&] { return document->FindView(ViewFactory::kText, ideas) != nullptr; }))
      << "the text window of Ideas did not open";
  EXPECT_EQ(document->FindView(ViewFactory::kText, readingList), nullptr) << "Reading list's text window opened";

  // The note's window has the keys; where it overlaps the page, the page
  // shows in front.
  QWidget* tutorial = TutorialShown();
  ASSERT_NE(tutorial, nullptr);
  auto* shown = dynamic_cast<TutorialWindow*>(LWindow::FetchWindowObject(tutorial));
  ASSERT_NE(shown, nullptr);
  QWidget* page = shown->FindPaneByID(TutorialWindow::kTextPane)->GetWidget();
  auto* noteWindow = dynamic_cast<LWindow*>(document->FindView(ViewFactory::kText, ideas));
  ASSERT_NE(noteWindow, nullptr);
  QWidget* noteShown = noteWindow->GetMacWindow();
  ASSERT_TRUE(Person::WaitUntil([&] { return QApplication::activeWindow() == noteShown; }))
      << "the note's text window is not in front";
  const QRect overlap = QRect(page->mapToGlobal(QPoint(0, 0)), page->size()) & noteShown->frameGeometry();
  QWidget* atPage = nullptr;
  EXPECT_TRUE(overlap.isEmpty() || Person::WaitUntil([&] {
    atPage = QApplication::widgetAt(overlap.center());
    return atPage != nullptr && atPage->window() == tutorial;
  })) << "the last page is behind " << (atPage != nullptr ? atPage->window()->windowTitle().toStdString() : "nothing");

  // "Close this window when you are done": from the note's text, a click on
  // the window beside Next (where a desktop that raises a window on a click
  // leaves it in sight of a click on the note's window), then Ctrl+W.
  const QAbstractButton* last = NextButton();
  ASSERT_NE(last, nullptr);
  const QPoint besideNext = last->mapToGlobal(QPoint(-30, last->height() / 2));
  ASSERT_FALSE(noteShown->frameGeometry().contains(besideNext));
  XServer::Click(noteShown, QPoint(noteShown->width() / 2, noteShown->height() / 2));
  XServer::Click(tutorial, tutorial->mapFromGlobal(besideNext));
  ASSERT_TRUE(Person::WaitUntil([&] { return QApplication::activeWindow() == tutorial; }))
      << "a click did not bring the tutorial's window in front";
  XServer::Key("ctrl+w");
  EXPECT_TRUE(Person::WaitUntil([] { return TutorialShown() == nullptr; })) << "Ctrl+W left the tutorial open";
  EXPECT_NE(document->FindView(ViewFactory::kMap, nullptr), nullptr) << "Ctrl+W closed the map";
  EXPECT_NE(document->FindView(ViewFactory::kText, nullptr), nullptr) << "Ctrl+W closed the note's text window";
  EXPECT_TRUE(person.Messages().empty());
}
