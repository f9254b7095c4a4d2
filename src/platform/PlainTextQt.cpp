#include "platform/PlainTextQt.h"

#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>

QLabel* PlainTextQt::NewLabel(const QString& text) {
  auto* label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

void PlainTextQt::MakeLabelsPlain(QWidget& widget) {
  for (QLabel* label : widget.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
}

void PlainTextQt::SetText(QMessageBox& box, const QString& text) {
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
}

// A tooltip has no format of its own: one that looks like markup is read as
// HTML, so the text goes as HTML of its own, escaped.
void PlainTextQt::SetToolTip(QWidget& widget, const QString& text) {
  widget.setToolTip(text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}
