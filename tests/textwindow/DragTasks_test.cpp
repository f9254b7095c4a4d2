/*
 * Checks the tasks that start drags, from the data they offer to the picture under the mouse.
 * MakeData() gives what a task sends, and Received() turns it back into the drag a pane would get,
 * so each test sees both ends. Tests that look at the outline or image call MakeRegion() first.
 * Expected places are on the screen: the item's local rectangle moved by the pane's origin, (100,
 * 200).
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QMimeData>
#include <memory>
#include <string>

#include "framework/FrameworkTest.h"
#include "framework/panes/Offscreen.h"
#include "model/attributes/BasicAttribute.h"
#include "support/FakeLinks.h"
#include "platform/Port.h"
#include "textwindow/AttributeDragTask.h"
#include "textwindow/AttributeTableDragTask.h"
#include "textwindow/ColorDragTask.h"
#include "views/drag/DragKinds.h"
#include "views/drag/DragRecipient.h"
#include "textwindow/LinkDragTask.h"
#include "textwindow/MacroDragTask.h"

namespace {

// Throws on a wrong kind, so the test fails with a message instead of using a null pointer.
template <typename Kind>
Kind& As(Drag& drag) {
  auto* kind = dynamic_cast<Kind*>(&drag);
  if (kind == nullptr) throw std::runtime_error("the drag is of another kind");
  return *kind;
}

// The drag a pane of this process receives from the task's data.
std::unique_ptr<Drag> Received(const QMimeData& data,
                               std::uint32_t attributes = Drag::kInsideSenderApplication) {
  // The attributes say where the drag comes from: the default stands for this same program, 0 for
  // another one. The reference holds just a pointer to the data.
  DragReference reference;
  reference.data = &data;
  reference.attributes = attributes;
  return std::unique_ptr<Drag>(Drag::Create(reference, 1));
}

class DragTaskTest : public FrameworkTest {
 protected:
  EventRecord click;
  BasicAttribute attribute{"DueDate", nullptr, true, 0};
  // The pane clicked lies at (100, 200) on the screen.
  StPort pane{nullptr, SPoint(100, 200)};
};

TEST_F(DragTaskTest, AnAttributeListDragCarriesTheDefinitionAndItsName) {
  AttributeDragTask task(click, &attribute, SRect(0, 0, 80, 16), nullptr);
  const auto data = task.MakeData();
  const auto drag = Received(*data);
  EXPECT_EQ(DragRecipient::KindOf(*drag), "attribute");
  // Inside the program the drag leads to the very same object, not to an equal one.
  EXPECT_EQ(As<AttributeDrag>(*drag).GetAttribute(), &attribute);
  EXPECT_EQ(As<AttributeDrag>(*drag).Get(), "DueDate");
  // Another program sees the name only.
  EXPECT_EQ(As<AttributeDrag>(*Received(*data, 0)).GetAttribute(), nullptr);
  EXPECT_EQ(As<AttributeDrag>(*Received(*data, 0)).Get(), "DueDate");
}

TEST_F(DragTaskTest, AKeyAttributeTableDragCarriesTheNameForAClipping) {
  AttributeTableDragTask task(click, &attribute, SRect(0, 0, 80, 16));
  const auto data = task.MakeData();
  const auto drag = Received(*data);
  EXPECT_EQ(DragRecipient::KindOf(*drag), "attribute table");
  EXPECT_EQ(As<AttributeTableDrag>(*drag).Get(), "DueDate");
  // The name is preceded by its length in one byte: DueDate has 7 letters.
  EXPECT_EQ(drag->GetDataHandle("clnm"), std::string("\x07") + "DueDate");
}

TEST_F(DragTaskTest, AClippingNameKeepsItsFirst255Bytes) {
  // One length byte can count to 255 at most, so 45 of the 300 letters are cut off.
  BasicAttribute longName{std::string(300, 'a'), nullptr, true, 0};
  AttributeTableDragTask task(click, &longName, SRect(0, 0, 80, 16));
  const auto data = task.MakeData();
  const std::string clipping = Received(*data)->GetDataHandle("clnm");
  // Where char is signed, the byte would read as -1 without the cast.
  ASSERT_EQ(std::uint8_t(clipping[0]), 255);
  EXPECT_EQ(clipping.substr(1), std::string(255, 'a'));
}

TEST_F(DragTaskTest, AKeyAttributeTableDragShowsTheNameOverTheItem) {
  AttributeTableDragTask task(click, &attribute, SRect(10, 20, 90, 36));
  task.MakeRegion();
  // The item (10, 20, 90, 36) lies at (110, 220, 190, 236) on the screen; the outline runs one
  // pixel outside it on each side, while the image fills it exactly.
  EXPECT_EQ(task.Outline(), SRect(109, 219, 191, 237));
  ASSERT_FALSE(task.Image().isNull());
  EXPECT_EQ(task.ImageBounds(), SRect(110, 220, 190, 236));
  EXPECT_EQ(task.ImageFlags(), LDragTask::kDarkerTranslucency);
  // The name is drawn: some pixel of the image is not transparent.
  bool drawn = false;
  for (int y = 0; y < task.Image().height() && !drawn; ++y) {
    for (int x = 0; x < task.Image().width() && !drawn; ++x) {
      drawn = qAlpha(task.Image().pixel(x, y)) != 0;
    }
  }
  EXPECT_TRUE(drawn);
}

TEST_F(DragTaskTest, AColourDragCarriesItsNameAndAPatchLeftOfTheSwatch) {
  struct Case {
    int height;
    std::uint32_t flags;
  };
  // The two heights are there because the image flags depend on the height of the swatch.
  for (const Case test : {Case{20, 18u}, Case{40, 17u}}) {
    SCOPED_TRACE(test.height);
    ColorDragTask task(click, "warm red dark", PColor(0xFFFF, 0, 0), SRect(0, 0, 30, test.height));
    const auto data = task.MakeData();
    const auto drag = Received(*data);
    EXPECT_EQ(DragRecipient::KindOf(*drag), "colour");
    EXPECT_EQ(As<ColorDrag>(*drag).Get(), "warm red dark");
    task.MakeRegion();
    EXPECT_EQ(task.ImageFlags(), test.flags);
    // The swatch starts at x = 100 and the patch 20 pixels further left, with the same size.
    EXPECT_EQ(task.ImageBounds(), SRect(80, 200, 110, 200 + test.height));
    EXPECT_EQ(task.Image().pixelColor(5, 5), QColor(255, 0, 0));
    // Image and outline together make the picture that follows the mouse.
    SPoint topLeft;
    const QImage picture = task.DragPicture(topLeft);
    // The picture covers image and outline together. The image gives the left edge, 80, and the
    // outline the top, 199, and the right, 131: 131 - 80 = 51 wide, and one pixel more than the
    // swatch above and below.
    EXPECT_EQ(topLeft, SPoint(80, 199));
    EXPECT_EQ(picture.size(), QSize(51, test.height + 2));
  }
}

TEST_F(DragTaskTest, ALinkDragLeadsToTheLinkWhileTheTaskLives) {
  FakeLink link(nullptr, nullptr, "agrees");
  // Held by pointer so that the task can be destroyed while its data lives on.
  auto task = std::make_unique<LinkDragTask>(click, &link, SRect(0, 0, 10, 10));
  const auto data = task->MakeData();
  EXPECT_EQ(DragRecipient::KindOf(*Received(*data)), "link");
  EXPECT_EQ(As<LinkDrag>(*Received(*data)).GetLink(), &link);
  task->MakeRegion();
  EXPECT_TRUE(task->Image().isNull());
  EXPECT_EQ(task->Outline(), SRect(99, 199, 111, 211));
  task.reset();
  // The data outlives the task, but the link can no longer be reached through it: the drag gives
  // null instead of an old pointer.
  EXPECT_EQ(As<LinkDrag>(*Received(*data)).GetLink(), nullptr);
}

TEST_F(DragTaskTest, AMacroDragIsAMacroDragThoughItCarriesText) {
  // The task gets a plain pointer; the image is declared first and so outlives it.
  const std::unique_ptr<Offscreen> image = Offscreen::Create(SRect(0, 0, 60, 40));
  MacroDragTask task(click, "greet", "Hello ^0", SRect(0, 0, 60, 40), image.get());
  const auto data = task.MakeData();
  const auto drag = Received(*data);
  // The data also holds plain text, so the macro kind must win over the text kind.
  EXPECT_EQ(DragRecipient::KindOf(*drag), "macro");
  EXPECT_EQ(As<MacroDrag>(*drag).GetName(), "greet");
  EXPECT_EQ(As<MacroDrag>(*drag).GetValue(), "Hello ^0");
  // As text the drag gives the macro's name, not its value.
  EXPECT_EQ(drag->GetDataHandle("TEXT"), "greet");
  EXPECT_EQ(data->text(), QStringLiteral("greet"));
  task.MakeRegion();
  EXPECT_EQ(task.ImageFlags(), 17u);
  EXPECT_EQ(task.ImageBounds(), SRect(100, 200, 160, 240));
}

TEST_F(DragTaskTest, WithoutAnImageTheOutlineAloneFollowsTheMouse) {
  MacroDragTask task(click, "greet", "Hello", SRect(0, 0, 20, 10), nullptr);
  task.MakeRegion();
  EXPECT_TRUE(task.Image().isNull());
  SPoint topLeft;
  const QImage picture = task.DragPicture(topLeft);
  EXPECT_EQ(topLeft, SPoint(99, 199));
  // The item of 20 by 10 grows by one pixel on each side to 22 by 12.
  EXPECT_EQ(picture.size(), QSize(22, 12));
  // The corner lies on the outline and is drawn; inside, the picture stays transparent.
  EXPECT_NE(qAlpha(picture.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(picture.pixel(5, 5)), 0);
}

}  // namespace
