// The note Info window's attribute table at the window's own size: more rows
// than it shows scroll, by the scroll bar and by the wheel, so that the last
// row can be reached; a notch of the wheel turns a few rows, as elsewhere.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

#include "document/ViewFactory.h"
#include "framework/controls/LPopupButton.h"
#include "framework/panes/LScrollerView.h"
#include "palettes/AttributePaletteTest.h"
#include "palettes/info/CInfoView.h"
#include "textwindow/AttributeTable.h"

namespace {

class InfoWindowScrollingTest : public AttributePaletteTest {
 protected:
  InfoWindowScrollingTest() { CInfoView::Register(); }

  // The category that fills the most rows.
  static void ShowLongestCategory(CInfoView* window) {
    auto* popup = window->Get<LPopupButton>(CInfoView::kCategoryPopup);
    int longest = popup->GetValue();
    std::uint32_t most = 0;
    for (int item = 1; item <= popup->CountMenuItems(); ++item) {
      popup->SetValue(item);
      if (window->GetTable()->CountRows() > most) {
        most = window->GetTable()->CountRows();
        longest = item;
      }
    }
    popup->SetValue(longest);
  }
  // Whether the row shows whole within the table's frame.
  static bool RowShows(const AttributeTable* table, std::uint32_t row) {
    SRect cell, frame;
    table->GetLocalCellRect({row, 1}, cell);
    table->CalcLocalFrameRect(frame);
    return cell.Top() >= frame.Top() && cell.Bottom() <= frame.Bottom();
  }
};

TEST_F(InfoWindowScrollingTest, EveryRowIsReachedByTheScrollBar) {
  auto* window = dynamic_cast<CInfoView*>(ViewFactory::Create(model, ViewFactory::kInfo, plans, false));
  ASSERT_NE(window, nullptr);
  window->Show();
  ShowLongestCategory(window);
  AttributeTable* table = window->GetTable();
  const std::uint32_t last = table->CountRows();
  ASSERT_FALSE(RowShows(table, last)) << "every row fits: nothing to scroll";
  auto* scroller = dynamic_cast<LScrollerView*>(table->GetSuperView());
  ASSERT_NE(scroller, nullptr) << "the table does not scroll";
  QScrollBar* bar = scroller->GetVerticalBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isEnabled());

  bar->setValue(bar->maximum());
  EXPECT_TRUE(RowShows(table, last)) << "the last row cannot be reached";
}

// A wheel turned over the table reaches its scroller, as Qt hands on what the
// table's widget does not take (a test event is not handed on, so it goes to
// the scroller's widget itself).
TEST_F(InfoWindowScrollingTest, EachNotchOfTheWheelTurnsRows) {
  auto* window = dynamic_cast<CInfoView*>(ViewFactory::Create(model, ViewFactory::kInfo, plans, false));
  ASSERT_NE(window, nullptr);
  window->Show();
  ShowLongestCategory(window);
  AttributeTable* table = window->GetTable();
  auto* scroller = dynamic_cast<LScrollerView*>(table->GetSuperView());
  ASSERT_NE(scroller, nullptr);
  QWidget* widget = scroller->GetWidget();
  const auto turn = [widget](int notches) {
    QWheelEvent wheel(QPointF(20, 20), widget->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
  };
  turn(1);
  const std::int32_t rows = table->GetScrollPosition().v / AttributeTable::kRowHeight;
  EXPECT_GE(rows, 1) << "a notch turned " << table->GetScrollPosition().v << " pixels";
  EXPECT_EQ(scroller->GetVerticalBar()->value(), table->GetScrollPosition().v) << "the bar did not follow";
  const std::uint32_t last = table->CountRows();
  for (std::uint32_t notch = 0; notch < last && !RowShows(table, last); ++notch) turn(1);
  EXPECT_TRUE(RowShows(table, last)) << "the wheel does not reach the last row";
  turn(-2 * int(last));
  EXPECT_EQ(table->GetScrollPosition().v, 0) << "the wheel does not come back to the first row";
}

}  // namespace
