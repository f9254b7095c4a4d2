/*
 * Checks a two-column table that groups attribute rows under category rows which open and close.
 * The fixture builds the category General with two attributes below it and fills the cells by hand
 * from the note "plans". Colours are checked by grabbing the widget and searching a cell's pixels,
 * and clicks are sent through the viewer that holds the table.
 */
#include "textwindow/AttributeTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "textwindow/NoteDocumentTest.h"
#include "views/HypertextView.h"

namespace {

class AttributeTableTest : public NoteDocumentTest {
 protected:
  AttributeTableTest() {
    SWindowInfo info;
    info.bounds = SRect(100, 100, 400, 300);
    viewer = new HypertextView(info, document);
    viewer->ForHypertext(model);
    viewer->SetParent(plans);
    table = new AttributeTable(Info(82, SRect(0, 0, 300, 200), viewer), SViewInfo{});
    table->FinishCreate();
    table->SetViewer(viewer);
    table->InsertCols(2, 0);
    table->SetColWidth(150, 1, 2);
    table->SetFirstIndent(0);
    Props& props = *model->Attributes();
    // The returned rows are kept for Set() and ExpandRow(). Cells in the tests count the rows on
    // show: with General expanded, 1 is General, 2 Badge and 3 ReadCount.
    general = table->InsertSiblingRows(1, 0, true);
    // The value text is given to show that a category row drops it.
    table->Set(general, props.GetAttribute("General"), "ignored");
    badge = table->AddLastChildRow(general, false);
    table->Set(badge, props.GetAttribute("Badge"), plans->GetShortString("Badge"));
    readCount = table->AddLastChildRow(general, false);
    table->Set(readCount, props.GetAttribute("ReadCount"), "0");
    table->ExpandRow(general);
    viewer->Show();
  }
  QImage Render() const { return table->GetWidget()->grab().toImage(); }
  // Whether any pixel of the row's value cell is the colour.
  bool RowHasColor(const QImage& image, std::uint32_t row, QRgb colour) const {
    SRect cell;
    table->GetLocalCellRect({row, 2}, cell);
    // The mask leaves alpha out of the comparison. The match is exact, so blended edge pixels of
    // the text do not count.
    for (int y = cell.Top(); y < cell.Bottom(); ++y)
      for (int x = cell.Left(); x < cell.Right(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    return false;
  }

  HypertextView* viewer;
  AttributeTable* table;
  std::uint32_t general, badge, readCount;
};

TEST_F(AttributeTableTest, CategoryRowsShowTheirNameAndNoValue) {
  EXPECT_EQ(table->GetString({1, 1}), "General");
  EXPECT_EQ(table->GetString({1, 2}), "");
  EXPECT_EQ(table->GetString({2, 1}), "Badge");
  EXPECT_EQ(table->GetString({2, 2}), "Apple");
  EXPECT_EQ(table->GetAttribute(2)->Name(), "Badge");
  EXPECT_FALSE(table->CalcCellFlagRect({1, 1}).IsEmpty());
  EXPECT_TRUE(table->CalcCellFlagRect({1, 2}).IsEmpty()) << "no triangle in the value column";
  // The attribute is found through the viewer, so without one the result is null.
  table->SetViewer(nullptr);
  EXPECT_EQ(table->GetAttribute(2), nullptr);
}

TEST_F(AttributeTableTest, OwnValuesAreBlackAndInheritedOnesGrey) {
  Node* prototype = model->MakeNode("Prototype", desk, market, 0, 0);
  prototype->Set("Badge", std::string("Inherited"));
  draft->SetPrototype(prototype, false);
  viewer->SetParent(draft);
  table->Set(badge, model->Attributes()->GetAttribute("Badge"), draft->GetShortString("Badge"));
  // With its own value gone, draft takes Badge from the prototype. The cell is then set again with
  // the inherited text.
  draft->Remove("Badge");
  table->Set(badge, model->Attributes()->GetAttribute("Badge"), draft->GetShortString("Badge"));
  ASSERT_EQ(table->GetString({2, 2}), "Inherited");
  QImage image = Render();
  EXPECT_TRUE(RowHasColor(image, 2, qRgb(0x66, 0x66, 0x66)));
  EXPECT_FALSE(RowHasColor(image, 2, qRgb(0, 0, 0)));

  draft->Set("Badge", std::string("Mine"));
  table->Set(badge, model->Attributes()->GetAttribute("Badge"), "Mine");
  image = Render();
  EXPECT_TRUE(RowHasColor(image, 2, qRgb(0, 0, 0)));
}

TEST_F(AttributeTableTest, ClicksInTheValueColumnNeverCloseACategoryAndSelectTheCell) {
  // Columns are 150 wide, so x = 200 lies in the value column of row 1.
  Click(viewer, SPoint(200, 5));
  EXPECT_TRUE(table->IsExpanded(general));
  EXPECT_EQ(table->GetFirstSelectedCell(), (STableCell{1, 2}));
  // A click on the triangle does close the category, which hides both attribute rows and leaves
  // one.
  const SRect flag = table->CalcCellFlagRect({1, 1});
  Click(viewer, flag.Center());
  EXPECT_FALSE(table->IsExpanded(general));
  EXPECT_EQ(table->CountRows(), 1u);
  table->MouseWheel(-30);
  EXPECT_EQ(table->GetScrollPosition(), SPoint(0, 0)) << "the image is smaller than the frame";
}

}  // namespace
