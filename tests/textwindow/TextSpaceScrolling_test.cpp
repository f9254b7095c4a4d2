// A long note's text scrolls in its window: the text pane sits in a scroller
// whose bar shows and moves the place, the wheel turned over the text scrolls
// it and stops at its ends, and the wheel command scrolls it by (0, -delta);
// in the note text window and in the earlier format's text window alike.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>
#include <functional>
#include <string>

#include "framework/panes/LScrollerView.h"
#include "textwindow/NoteWindowBase.h"
#include "textwindow/TovraTextSpace.h"
#include "views/ViewCommands.h"
#include "views/text/QnsWTextView.h"

namespace {

class TextSpaceScrollingTest : public NoteWindowBase {
 protected:
  TextSpaceScrollingTest() {
    std::string text = "The plans\r";
    for (int line = 1; line <= 150; ++line) text += "Step " + std::to_string(line) + " of the plans\r";
    plans->SetText(text);
    document->SetModified(false);
  }

  // Turns the wheel over the text, downwards for positive notches. A test
  // event is not handed on from the text's widget to the scroller's, as the
  // desktop's is, so it goes to the scroller's widget itself.
  static void Turn(LScrollerView* scroller, int notches) {
    QWidget* widget = scroller->GetWidget();
    QWheelEvent wheel(QPointF(20, 20), widget->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
  }
  static std::int32_t Scrolled(const QnsWTextView* pane) { return pane->GetScrollPosition().v; }
  static std::int32_t Deepest(const QnsWTextView* pane) {
    return pane->GetImageSize().height - pane->GetFrame().Height();
  }
};

struct Window {
  const char* name;
  std::function<TextSpace*(Hypertext*, Node*, TovraDoc*)> open;
};

const Window kWindows[] = {
    {"note text window",
     [](Hypertext* model, Node* note, TovraDoc* document) {
       return dynamic_cast<TextSpace*>(TovraTextSpace::CreateTextSpace(model, note, document, true, 0));
     }},
    {"earlier format's text window",
     [](Hypertext* model, Node* note, TovraDoc* document) {
       return dynamic_cast<TextSpace*>(TextSpace::CreateTextSpace(model, note, document, true, 0));
     }},
};

TEST_F(TextSpaceScrollingTest, ALongNotesTextScrollsByTheWheelAndTheBar) {
  for (const Window& kind : kWindows) {
    SCOPED_TRACE(kind.name);
    TextSpace* window = kind.open(model, plans, document);
    ASSERT_NE(window, nullptr);
    QnsWTextView* pane = window->GetQnsWTextView();
    ASSERT_GT(Deepest(pane), 0) << "the text fits: nothing to scroll";
    auto* scroller = dynamic_cast<LScrollerView*>(pane->GetSuperView());
    ASSERT_NE(scroller, nullptr) << "the text has no scroller";
    QScrollBar* bar = scroller->GetVerticalBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->maximum(), Deepest(pane));
    EXPECT_EQ(window->GetTextArea(), scroller) << "the window's layout no longer places the text";

    Turn(scroller, 1);
    EXPECT_GE(Scrolled(pane), 20) << "a notch moved the text less than a line";
    EXPECT_EQ(bar->value(), Scrolled(pane)) << "the bar did not follow";
    Turn(scroller, 10000);
    EXPECT_EQ(Scrolled(pane), Deepest(pane)) << "the wheel goes past the end of the text";
    Turn(scroller, -10000);
    EXPECT_EQ(Scrolled(pane), 0);

    bar->setValue(100);
    EXPECT_EQ(Scrolled(pane), 100) << "the bar does not move the text";
    // The wheel command: a positive turn goes up, ten pixels a unit.
    std::int32_t turn = 4;
    EXPECT_TRUE(window->ProcessCommand(cmd_Wheel, &turn));
    EXPECT_EQ(Scrolled(pane), 60);
    turn = -3;
    EXPECT_TRUE(window->ProcessCommand(cmd_Wheel, &turn));
    EXPECT_EQ(Scrolled(pane), 90);
    EXPECT_EQ(bar->value(), 90);

    // Going to the end of the text brings the bar along.
    window->ScrollToBottom();
    EXPECT_EQ(bar->value(), Scrolled(pane));
    EXPECT_GT(Scrolled(pane), 0);
  }
}

}  // namespace
