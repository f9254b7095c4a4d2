#include "framework/controls/LStaticText.h"

#include <QLabel>

LStaticText::LStaticText(const SPaneInfo& info, const std::string& text)
    : LControlPane(info, new QLabel, msg_Nothing, 0, 0, 0) {
  Label()->setTextFormat(Qt::PlainText);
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
