#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <memory>
#include <string>
#include <vector>

#include "framework/panes/LDragTask.h"
#include "support/ScriptedMouse.h"
#include "views/text/TextDropEvents.h"
#include "views/text/TextPaneWindowTest.h"
#include "views/text/WTextView.h"

namespace {

class WTextViewDropsTest : public TextPaneWindowTest {
 protected:
  ~WTextViewDropsTest() override { LDragTask::InstallRunner(nullptr); }

  // The middle of the line at the offset, in local coordinates.
  SPoint PointOf(std::int32_t offset) {
    SPoint point;
    std::int16_t height = 0;
    pane->GetPoint(offset, 0, point, height);
    return SPoint(point.h, point.v + height / 2);
  }

  bool Send(QEvent::Type type, const QMimeData& data, SPoint local, Qt::KeyboardModifiers keys = {}) {
    return text_drop_events::Send(*pane, type, data, local, keys);
  }
  bool DragAndDrop(const QMimeData& data, SPoint local, Qt::KeyboardModifiers keys = {}) {
    return text_drop_events::DragAndDrop(*pane, data, local, keys);
  }

  void SendLeave() {
    QDragLeaveEvent leave;
    QApplication::sendEvent(pane->GetWidget(), &leave);
  }

  // Presses on the selection and drags it; the runner drops it on the pane.
  void DragSelectionTo(SPoint local, Qt::KeyboardModifiers keys) {
    std::int32_t start = 0, end = 0;
    pane->GetTextSelection(start, end);
    const SPoint press = PointOf(start + 1);
    dragged.clear();
    LDragTask::InstallRunner([&](LDragTask&, const QMimeData& data) {
      dragged = data.text().toStdString();
      return DragAndDrop(data, local, keys) ? Qt::MoveAction : Qt::IgnoreAction;
    });
    ScriptedMouseScope mouse;
    mouse.Mouse().Script({{{10 + press.h + 10, 10 + press.v + 10}}, {{10 + press.h + 10, 10 + press.v + 10}, false}});
    Click(window, SPoint(10 + press.h, 10 + press.v));
  }

  static std::unique_ptr<QMimeData> TextData(const QString& text) {
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
  }

  std::string dragged;
};

// Dragging the selection within the pane moves it, with Ctrl copies it, each as
// one step that Undo takes back whole.
TEST_F(WTextViewDropsTest, DraggingTheSelectionMovesOrCopiesItAsOneStep) {
  struct Case {
    const char* text;
    std::int32_t start, end, dropAt;
    Qt::KeyboardModifiers keys;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"alpha beta gamma", 0, 6, 16, {}, "beta gammaalpha "},
      {"alpha beta gamma", 11, 16, 0, {}, "gammaalpha beta "},
      {"alpha beta gamma", 6, 11, 16, {}, "alpha gammabeta "},
      {"alpha beta gamma", 0, 6, 16, Qt::ControlModifier, "alpha beta gammaalpha "},
      {"alpha beta gamma", 6, 11, 0, Qt::ControlModifier, "beta alpha beta gamma"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << "-" << c.end << " to " << c.dropAt << " keys " << int(c.keys));
    pane->UseText(c.text);
    pane->ClearUndo();
    pane->SetTextSelection(c.start, c.end);
    DragSelectionTo(PointOf(c.dropAt), c.keys);
    EXPECT_EQ(dragged, std::string(c.text).substr(c.start, c.end - c.start));
    EXPECT_EQ(pane->GetText(), c.expected);
    EXPECT_EQ(pane->GetIndUndoInfo(1), TextUndoKind::kDrag);
    EXPECT_FALSE(pane->IsDropAreaHilited());
    EXPECT_EQ(pane->GetWEHandle()->GetDropCaret(), -1);
    EXPECT_EQ(pane->Undo(), TextError::kNoError);
    EXPECT_EQ(pane->GetText(), c.text);
  }
}

// A press on the selection starts a drag only when the mouse leaves the slop
// around the press before release, whether or not the pane is the target;
// the mouse is followed in the pane's own coordinates, away from the port's
// origin. The dragged outline is the selection's on the screen.
TEST_F(WTextViewDropsTest, APressOnTheSelectionDragsItWhenTheMouseMoves) {
  struct Case {
    const char* what;
    bool target;
    std::int32_t pressAt;  // apart, so that no two clicks make a double click
    int moveBy;
    bool drags;
    std::int32_t start, end;  // the selection afterwards; -1: a caret
  };
  const std::vector<Case> cases = {
      {"target, released where pressed", true, 7, 0, false, -1, -1},
      {"target, moved within the slop", true, 10, 3, false, -1, -1},
      {"target, moved", true, 8, 10, true, 6, 11},
      {"not the target, released where pressed", false, 8, 0, false, 6, 11},
      {"not the target, moved", false, 8, 10, true, 6, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pane->UseText("alpha beta gamma");
    pane->SetTextSelection(6, 11);
    LCommander::SwitchTarget(c.target ? static_cast<LCommander*>(pane) : window);
    SRect expectedOutline;
    for (const SRect& rect : pane->GetHiliteRgn(6, 11)) {
      expectedOutline = expectedOutline.IsEmpty() ? rect : expectedOutline.Union(rect);
    }
    expectedOutline.Offset(pane->LocalOriginOnScreen());
    expectedOutline.Inflate(1, 1);
    int drags = 0;
    SRect outline;
    LDragTask::InstallRunner([&](LDragTask& task, const QMimeData& data) {
      ++drags;
      dragged = data.text().toStdString();
      outline = task.Outline();
      return Qt::IgnoreAction;
    });
    const SPoint press = PointOf(c.pressAt);
    SPoint port = press;
    pane->LocalToPortPoint(port);
    ScriptedMouseScope mouse;
    const SPoint moved(press.h + c.moveBy, press.v);
    mouse.Mouse().Script({{moved}, {moved, false}});
    Click(window, port);
    EXPECT_EQ(drags, c.drags ? 1 : 0);
    if (c.drags) {
      EXPECT_EQ(dragged, "beta ");
      EXPECT_EQ(outline, expectedOutline);
    }
    EXPECT_TRUE(pane->IsTarget());
    std::int32_t start = 0, end = 0;
    pane->GetTextSelection(start, end);
    if (c.start < 0) {
      EXPECT_EQ(start, end);
    } else {
      EXPECT_EQ(start, c.start);
      EXPECT_EQ(end, c.end);
    }
    EXPECT_EQ(pane->GetText(), "alpha beta gamma");
  }
}

// Moving the selection onto itself is refused and changes nothing.
TEST_F(WTextViewDropsTest, MovingTheSelectionOntoItselfChangesNothing) {
  pane->UseText("alpha beta gamma");
  pane->ClearUndo();
  pane->SetTextSelection(6, 11);
  DragSelectionTo(PointOf(8), {});
  EXPECT_EQ(dragged, "beta ");
  EXPECT_EQ(pane->GetText(), "alpha beta gamma");
  EXPECT_EQ(pane->GetIndUndoInfo(1), TextUndoKind::kNone);
}

// Text from elsewhere is inserted where it is dropped, selected, and never
// takes the pane's own selection with it.
TEST_F(WTextViewDropsTest, DroppedTextIsInsertedAtTheDropPoint) {
  pane->UseText("alpha beta");
  pane->SetTextSelection(0, 5);
  const auto data = TextData("new ");
  EXPECT_TRUE(DragAndDrop(*data, PointOf(6)));
  EXPECT_EQ(pane->GetText(), "alpha new beta");
  std::int32_t start = 0, end = 0;
  pane->GetTextSelection(start, end);
  EXPECT_EQ(start, 6);
  EXPECT_EQ(end, 10);
  EXPECT_EQ(pane->Undo(), TextError::kNoError);
  EXPECT_EQ(pane->GetText(), "alpha beta");
}

// A read-only pane, or one with drag and drop off, refuses text drags whole.
TEST_F(WTextViewDropsTest, PanesThatTakeNoDragsRefuseThem) {
  const std::vector<std::pair<std::int16_t, std::int16_t>> settings = {
      {TextFeature::kReadOnly, TextFeature::kSet}, {TextFeature::kDragAndDrop, TextFeature::kClear}};
  for (const auto& [feature, action] : settings) {
    SCOPED_TRACE(feature);
    pane->FeatureFlag(TextFeature::kReadOnly, TextFeature::kClear);
    pane->FeatureFlag(TextFeature::kDragAndDrop, TextFeature::kSet);
    pane->UseText("fixed");
    pane->FeatureFlag(feature, action);
    const auto data = TextData("more");
    EXPECT_FALSE(Send(QEvent::DragEnter, *data, PointOf(2)));
    EXPECT_FALSE(pane->IsDropAreaHilited());
    EXPECT_EQ(pane->GetWEHandle()->GetDropCaret(), -1);
    EXPECT_FALSE(Send(QEvent::Drop, *data, PointOf(2)));
    EXPECT_EQ(pane->GetText(), "fixed");
  }
}

// While a drag passes the frame shows the highlight and the caret where the
// text would go; leaving takes both away.
TEST_F(WTextViewDropsTest, TheDropHighlightShowsWhileTheDragPasses) {
  pane->UseText("alpha beta");
  const QRgb background = Render().pixel(1, 150);
  const QRgb hilite = QApplication::palette().color(QPalette::Highlight).rgb();
  ASSERT_NE(background, hilite);
  const auto data = TextData("x");
  EXPECT_TRUE(Send(QEvent::DragEnter, *data, PointOf(6)));
  EXPECT_TRUE(Send(QEvent::DragMove, *data, PointOf(6)));
  EXPECT_EQ(pane->GetWEHandle()->GetDropCaret(), 6);
  const QImage during = Render();
  for (const QPoint& p : {QPoint(1, 150), QPoint(298, 100), QPoint(150, 1), QPoint(150, 198)}) {
    EXPECT_EQ(during.pixel(p), hilite) << p.x() << "," << p.y();
  }
  EXPECT_EQ(during.pixel(150, 150), background);
  SendLeave();
  EXPECT_FALSE(pane->IsDropAreaHilited());
  EXPECT_EQ(pane->GetWEHandle()->GetDropCaret(), -1);
  EXPECT_EQ(Render().pixel(1, 150), background);
  EXPECT_EQ(pane->GetText(), "alpha beta");
}

}  // namespace
