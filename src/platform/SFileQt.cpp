#include "platform/SFileQt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace fs = std::filesystem;

namespace {
QString ToQt(const std::string& text) {
  return QString::fromStdString(text);
}

std::optional<fs::path> Run(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return fs::path(dialog.selectedFiles().front().toStdString());
}
}  // namespace

std::optional<fs::path> SFileQt::ChooseFile(const std::string& message, const fs::path& start) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return std::nullopt;
  QFileDialog dialog(nullptr, ToQt(message), ToQt(start.string()));
  dialog.setFileMode(QFileDialog::ExistingFile);
  return Run(dialog);
}

std::optional<fs::path> SFileQt::ChooseFolder(const std::string& message, const std::string& button,
                                              const fs::path& start) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return std::nullopt;
  QFileDialog dialog(nullptr, ToQt(message), ToQt(start.string()));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (!button.empty()) dialog.setLabelText(QFileDialog::Accept, ToQt(button));
  return Run(dialog);
}

bool SFileQt::Open(const fs::path& file) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQt(file.string())));
}
