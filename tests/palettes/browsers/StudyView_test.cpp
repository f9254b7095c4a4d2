// The study window: its pane shows the study's report of the document
// whatever note it opens on, the clipboard holds the report's row, and a
// document of one note reports as well as a larger one.
#include "palettes/browsers/StudyView.h"

#include <gtest/gtest.h>

#include "document/ViewWindows.h"

#include <QClipboard>
#include <QGuiApplication>

#include "palettes/browsers/Study.h"
#include "views/ViewsTest.h"
#include "views/text/WTextView.h"

namespace {

// Each test starts with the window's maker registered and ends with an empty one under the same
// name, so this fixture's registration does not reach later tests.
class StudyViewTest : public ViewsTest {
 protected:
  StudyViewTest() { StudyView::Register(); }
  ~StudyViewTest() override { ViewWindows::Register("StudyView", {}); }

  // Reads the whole pane as UTF-8, so the tests check what is shown and not only what the window
  // says of itself.
  std::string PaneText(StudyView* window) {
    auto* pane = dynamic_cast<WTextView*>(window->FindPaneByID(StudyView::kTextPane));
    std::string text;
    pane->StreamRange(0, pane->GetTextLength(), TextFlavor::kUTF8, text);
    return text;
  }
};

// The window opens on beta, yet its report must equal a Study of the whole model. The clipboard
// starts as "before", so finding the row there proves that opening the window put it there.
TEST_F(StudyViewTest, ThePaneShowsTheReportAndTheClipboardItsRow) {
  alpha->SetText("one two three");
  QGuiApplication::clipboard()->setText("before");
  auto* window = dynamic_cast<StudyView*>(ViewWindows::Make("StudyView", "study", *document, beta));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetType(), StudyView::kKind);
  EXPECT_EQ(window->GetDescriptor(), "Study");
  Study study;
  study.For(model);
  EXPECT_EQ(window->ReportText(), study.ViewText());
  EXPECT_NE(PaneText(window).find("4 max depth"), std::string::npos) << PaneText(window);
  EXPECT_NE(PaneText(window).find("Word count"), std::string::npos);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), study.FileText());
}

TEST_F(StudyViewTest, GoingToAnotherNoteMakesTheReportAgainInPlaceOfTheFirst) {
  StudyView* window = StudyView::Create(model, nullptr, document.get());
  const std::string first = PaneText(window);
  elsewhere->SetText("a note that nothing links to");
  window->GoTo(alpha, 0, false);
  const std::string second = PaneText(window);
  EXPECT_EQ(second.find("No quib spaces"), std::string::npos) << second;
  // The two searches agree only when the phrase occurs at most once, so a second report added
  // after the first would fail here.
  EXPECT_EQ(second.find("5 spaces"), second.rfind("5 spaces")) << second;
  EXPECT_NE(first, second);
}

}  // namespace
