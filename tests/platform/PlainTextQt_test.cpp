// Labels, message texts and tooltips made plain show a text that looks like
// markup as typed.
#include "platform/PlainTextQt.h"

#include <gtest/gtest.h>

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QWidget>
#include <memory>

#include "platform/GuiApplication.h"

namespace {

const QString kMarkup = QStringLiteral("<b>bold</b> & <i>x</i>\n<img src=\"/dev/zero\">");

TEST(PlainTextQtTest, LabelsAndMessagesShowTheirTextAsTyped) {
  EnsureGuiApplication();
  const std::unique_ptr<QLabel> label(PlainTextQt::NewLabel(kMarkup));
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_EQ(label->text(), kMarkup);

  QMessageBox box;
  PlainTextQt::SetText(box, kMarkup);
  EXPECT_EQ(box.textFormat(), Qt::PlainText);
  EXPECT_EQ(box.text(), kMarkup);

  QInputDialog dialog;
  dialog.setLabelText(kMarkup);
  PlainTextQt::MakeLabelsPlain(dialog);
  for (const QLabel* made : dialog.findChildren<QLabel*>()) EXPECT_EQ(made->textFormat(), Qt::PlainText);
}

// A tooltip has no plain format: what it shows, read as Qt reads it, is the
// text as typed.
TEST(PlainTextQtTest, ATooltipShowsItsTextAsTyped) {
  EnsureGuiApplication();
  QWidget widget;
  PlainTextQt::SetToolTip(widget, kMarkup);
  ASSERT_TRUE(Qt::mightBeRichText(widget.toolTip()));
  QTextDocument shown;
  shown.setHtml(widget.toolTip());
  EXPECT_EQ(shown.toPlainText(), kMarkup);
  PlainTextQt::SetToolTip(widget, QString());
  EXPECT_TRUE(widget.toolTip().isEmpty());
}

}  // namespace
