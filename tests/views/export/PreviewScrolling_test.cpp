// The export previews scroll: the wheel turned over the preview's text moves
// it within its text, the bar beside it following, as does the wheel command;
// at the HTML view's opening size the note's own text comes into sight by the
// wheel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>

#include "framework/panes/LScrollerView.h"
#include "views/ViewCommands.h"
#include "views/export/PreviewTest.h"
#include "views/text/HTMLPane.h"

namespace {

class PreviewScrollingTest : public PreviewTest {
 protected:
  PreviewScrollingTest() {
    std::string text = "The garden plan\n";
    for (int line = 1; line <= 150; ++line) text += "Bed " + std::to_string(line) + " holds roses\n";
    garden->SetText(text);
  }

  // Turns the wheel over the preview, downwards for positive notches. Qt hands
  // on to the scroller what the text's widget does not take; a test event is
  // not handed on, so it goes to the scroller's widget itself.
  static void Turn(HTMLPane* pane, int notches) {
    auto* scroller = dynamic_cast<LScrollerView*>(pane->GetSuperView());
    ASSERT_NE(scroller, nullptr) << "the preview has no scroller";
    QWidget* widget = scroller->GetWidget();
    QWheelEvent wheel(QPointF(20, 20), widget->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
  }
  static std::int32_t Scrolled(const HTMLPane* pane) { return pane->GetScrollPosition().v; }
  // The deepest the pane's text can be scrolled.
  static std::int32_t Deepest(const HTMLPane* pane) {
    return pane->GetImageSize().height - pane->GetFrame().Height();
  }
  // Whether the text at the offset shows in the pane's frame.
  static bool InSight(HTMLPane* pane, std::int32_t offset) {
    SPoint point;
    std::int16_t height = 0;
    pane->GetPoint(offset, 0, point, height);
    pane->LocalToPortPoint(point);
    SRect frame;
    pane->CalcPortFrameRect(frame);
    return frame.Contains(SRect(point.h, point.v, point.h + 1, point.v + height));
  }
};

// A preview window opened on the note, shown at its opening size, and its pane.
struct Preview {
  const char* name;
  std::function<std::pair<HypertextView*, HTMLPane*>(Hypertext*, Node*, TovraDoc*)> open;
};

const Preview kPreviews[] = {
    {"HTML view",
     [](Hypertext* model, Node* note, TovraDoc* document) {
       HTMLView* view = HTMLView::Create(model, note, document, true);
       return std::pair<HypertextView*, HTMLPane*>(view, view->Preview());
     }},
    {"text export preview",
     [](Hypertext* model, Node* note, TovraDoc* document) {
       SmoothTextView* view = SmoothTextView::Create(model, note, document, true);
       return std::pair<HypertextView*, HTMLPane*>(view, view->Preview());
     }},
};

TEST_F(PreviewScrollingTest, TheWheelOverEitherPreviewScrollsItsTextWithinIt) {
  for (const Preview& preview : kPreviews) {
    SCOPED_TRACE(preview.name);
    const auto [view, pane] = preview.open(model, garden, document);
    ASSERT_NE(pane, nullptr);
    ASSERT_GT(Deepest(pane), 0) << "the text fits: nothing to scroll";
    auto* scroller = dynamic_cast<LScrollerView*>(pane->GetSuperView());
    ASSERT_NE(scroller, nullptr) << "the preview has no scroll bar";
    Turn(pane, 1);
    EXPECT_GT(Scrolled(pane), 0) << "a notch down did not scroll";
    EXPECT_EQ(scroller->GetVerticalBar()->value(), Scrolled(pane)) << "the bar did not follow";
    Turn(pane, 10000);
    EXPECT_EQ(Scrolled(pane), Deepest(pane)) << "the wheel goes past the end of the text";
    Turn(pane, -10000);
    EXPECT_EQ(Scrolled(pane), 0);

    // The wheel command: a positive turn goes up.
    std::int32_t down = -3;
    EXPECT_TRUE(view->ProcessCommand(cmd_Wheel, &down));
    EXPECT_EQ(Scrolled(pane), 30);
  }
}

TEST_F(PreviewScrollingTest, AtItsOpeningSizeTheHTMLViewBringsTheNotesTextIntoSightByTheWheel) {
  HTMLView* view = HTMLView::Create(model, garden, document, true);
  HTMLPane* pane = view->Preview();
  const std::int32_t text = std::int32_t(pane->GetText().find("Bed 1 holds"));
  ASSERT_GE(text, 0);
  int notches = 0;
  for (; notches < 100 && !InSight(pane, text); ++notches) Turn(pane, 1);
  EXPECT_TRUE(InSight(pane, text)) << "scrolled to " << Scrolled(pane) << " of " << Deepest(pane);
}

}  // namespace
