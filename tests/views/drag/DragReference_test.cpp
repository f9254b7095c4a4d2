/*
 * Turns a Qt drop event into a DragReference, then passes that one reference through Drag's
 * acceptance check and its drop to a recipient.
 */
#include "views/drag/DragReference.h"

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include "framework/FrameworkTest.h"
#include "framework/commanders/EventRecord.h"
#include "views/drag/Drag.h"
#include "views/drag/DragRecipient.h"

namespace {

TEST(DragReferenceTest, ADropFromAnotherProgramAsThePaneSeesIt) {
  TestApplication();
  QWidget pane;
  pane.setGeometry(300, 400, 200, 100);
  QMimeData data;
  data.setText(QStringLiteral("dropped"));
  const QDropEvent event(QPointF(15, 25), Qt::CopyAction, &data, Qt::LeftButton,
                         Qt::AltModifier | Qt::ControlModifier);

  // The event's position is relative to the pane and the result is on the screen: (300, 400) plus
  // (15, 25) gives (315, 425).
  const DragReference drag = DragReference::FromEvent(event, pane);
  EXPECT_EQ(drag.data, &data);
  EXPECT_EQ(drag.where, SPoint(315, 425));
  EXPECT_EQ(drag.modifiers, EventRecord::kOptionKey | EventRecord::kCommandKey);
  // Qt names no source: the drag came from outside this process.
  EXPECT_EQ(drag.attributes, Drag::kLeftSenderWindow);

  // With no source attribute set, the text must still be recognised and handed over.
  DragRecipient recipient;
  EXPECT_TRUE(Drag::IsItemAcceptable(drag, 1, &recipient));
  EXPECT_TRUE(Drag::ReceiveItem(drag, 1, SRect(0, 0, 10, 10), &recipient));
  EXPECT_EQ(recipient.accepted, "text");
}

}  // namespace
