/*
 * Checks that data holding nothing but plain text becomes a text drag that gives the same text
 * back.
 */
#include "textwindow/Drag.h"

#include <gtest/gtest.h>

#include <QMimeData>
#include <memory>

#include "textwindow/DragKinds.h"

namespace {

TEST(DragTest, PlainTextIsATextDrag) {
  QMimeData data;
  data.setText(QStringLiteral("hello"));
  const std::unique_ptr<Drag> drag(Drag::Create(DragReference{&data}, 1));
  auto* text = dynamic_cast<TextDrag*>(drag.get());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Get(), "hello");
}

}  // namespace
