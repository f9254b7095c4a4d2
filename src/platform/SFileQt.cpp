/*
 * Hands a file to the desktop as a local URL, refusing when no QGuiApplication exists.
 */
#include "platform/SFileQt.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

bool SFileQt::Open(const std::filesystem::path& file) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}
