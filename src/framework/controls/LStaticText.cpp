/*
 * Keeps the text in the QLabel alone, with no copy in the pane: SetText converts it from UTF-8 to
 * a QString and GetText converts the label's text back.
 */
#include "framework/controls/LStaticText.h"

#include <QLabel>

#include "platform/PlainTextQt.h"

LStaticText::LStaticText(const SPaneInfo& info, const std::string& text)
    : LControlPane(info, PlainTextQt::NewLabel(QString()), msg_Nothing, 0, 0, 0) {
  Label()->setWordWrap(true);
  Label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetText(text);
}

std::string LStaticText::GetText() const {
  return Label()->text().toStdString();
}

void LStaticText::SetText(const std::string& text) {
  Label()->setText(QString::fromStdString(text));
}

QLabel* LStaticText::Label() const {
  return static_cast<QLabel*>(GetWidget());
}
