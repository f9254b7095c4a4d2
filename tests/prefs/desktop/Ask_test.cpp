/*
 * Runs a question dialog and checks which answer each button gives. The fixture registers a dialog
 * with the three answer buttons and one other; AskPressing sets up timed clicks and then calls
 * Ask::Do, during which they fire.
 */
#include "prefs/desktop/Ask.h"

#include <gtest/gtest.h>

#include <QTimer>

#include "framework/windows/LDialogBox.h"
#include "framework/controls/LPushButton.h"
#include "framework/windows/PDialog.h"
#include "framework/panes/PaneResources.h"
#include "framework/PaneTest.h"
#include "framework/windows/StandardWindows.h"
#include "support/FailureCode.h"

namespace {

constexpr ResIDT kQuestion = 3310;
constexpr PaneIDT kOther = 7;

// The buttons of the question dialog on the screen now, by the message each sends.
LControl* Button(PaneIDT id) {
  // The dialog is looked up at the moment of the click. With no modal window up the result is
  // null, and the press is dropped.
  LWindow* dialog = LWindow::FetchWindowObject(QApplication::activeModalWidget());
  return dialog != nullptr ? dynamic_cast<LControl*>(dialog->FindPaneByID(id)) : nullptr;
}

class AskTest : public PaneTest {
 protected:
  AskTest() {
    WindowResource resource;
    resource.classID = LDialogBox::class_ID;
    resource.window.title = "Question";
    resource.window.bounds = SRect(100, 100, 400, 220);
    resource.window.layer = SWindowInfo::Layer::kModal;
    resource.build = [](LView& window, LCommander* commander) {
      new LPushButton(Info(msg_OK, SRect(200, 80, 290, 105), &window), msg_OK, "Save");
      new LPushButton(Info(msg_Cancel, SRect(100, 80, 190, 105), &window), msg_Cancel, "Cancel");
      new LPushButton(Info(msg_AnswerNo, SRect(10, 80, 90, 105), &window), msg_AnswerNo,
                      "Don't Save");
      new LPushButton(Info(kOther, SRect(10, 10, 90, 35), &window), kOther, "Help");
    };
    resource.broadcasters = {msg_OK, msg_Cancel, msg_AnswerNo, kOther};
    WindowResource::Register(kQuestion, resource);
  }

  // Asks, pressing the buttons one after another while the dialog runs;
  // presses not made by the time it closes go with it.
  static int AskPressing(std::vector<PaneIDT> presses) {
    // The timers have this object as their context, so its destruction on return cancels those
    // still waiting.
    QObject asking;
    int delay = 0;
    for (PaneIDT id : presses) {
      // Clicks are 50 ms apart: two presses come at 0 and 50 ms, counted from before the dialog
      // opens.
      QTimer::singleShot(delay, &asking, [id] {
        if (LControl* button = Button(id)) button->SimulateHotSpotClick();
      });
      delay += 50;
    }
    return Ask::Do(kQuestion);
  }
};

TEST_F(AskTest, EachOfTheThreeButtonsGivesItsAnswer) {
  EXPECT_EQ(AskPressing({msg_OK}), Ask::kYes);
  EXPECT_EQ(AskPressing({msg_Cancel}), Ask::kCancel);
  EXPECT_EQ(AskPressing({msg_AnswerNo}), Ask::kNo);
}

TEST_F(AskTest, AnyOtherItemKeepsTheQuestionOpen) {
  // The answer No can come only from the second press, so the first must have left the dialog
  // open.
  EXPECT_EQ(AskPressing({kOther, msg_AnswerNo}), Ask::kNo);
}

TEST_F(AskTest, ADialogNobodyRegisteredIsMissing) {
  // The fixture registers 3310 alone, so this number finds no dialog and Ask::Do fails instead of
  // returning an answer.
  EXPECT_EQ(CodeOf([] { Ask::Do(3311); }), kNilPointer);
}

}  // namespace
