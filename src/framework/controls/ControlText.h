// Texts of Qt's buttons: "&" there marks a keyboard shortcut, so a title
// shows its ampersands doubled and reads them back single.
#pragma once

#include <QString>
#include <string>

inline QString ControlText(const std::string& text) {
  return QString::fromStdString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

inline std::string PlainControlText(const QString& text) {
  return QString(text).replace(QLatin1String("&&"), QLatin1String("&")).toStdString();
}
