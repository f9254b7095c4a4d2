// Lorrimond: starts the desktop, then the application with the files named on
// the command line (none: the start screen).
#include <string>
#include <vector>

#include <QApplication>

#include "app/TovraApp.h"
#include "platform/PlatformFactoryQt.h"

int main(int argc, char* argv[]) {
  QApplication desktop(argc, argv);
  QApplication::setApplicationName("Lorrimond");
  QApplication::setDesktopFileName("lorrimond");
  PlatformFactoryQt::InstallPlatform();
  std::vector<std::string> files;
  for (const QString& argument : QApplication::arguments().mid(1)) {
    files.push_back(argument.toLocal8Bit().toStdString());
  }
  TovraApp application;
  return application.Run(files);
}
