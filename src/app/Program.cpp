#include "app/Program.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/TovraApp.h"
#include "platform/PlatformFactoryQt.h"

namespace {

// The status of an exit the desktop's library calls: Qt's and Xlib's, when
// the connection to the display breaks.
constexpr int kDisplayGone = 1;

// Watches for an exit called while the event loop runs. The destructors of the
// thread's own objects run at exit before those of any static object.
class ExitInsideTheLoop {
 public:
  ~ExitInsideTheLoop() {
    if (!running_) return;
    std::fflush(nullptr);
    std::_Exit(kDisplayGone);
  }
  void Running(bool running) { running_ = running; }

 private:
  bool running_ = false;
};

thread_local ExitInsideTheLoop exitInsideTheLoop;

}  // namespace

Program::Program(int& argc, char** argv) : desktop_(std::make_unique<QApplication>(argc, argv)) {
  QApplication::setApplicationName("Lorrimond");
  QApplication::setDesktopFileName("lorrimond");
  PlatformFactoryQt::InstallPlatform();
  for (const QString& argument : QApplication::arguments().mid(1)) {
    files_.push_back(argument.toLocal8Bit().toStdString());
  }
}

Program::~Program() {
  application_.reset();
  PlatformFactoryQt::UninstallPlatform();
  desktop_.reset();
}

int Program::Run() {
  application_ = std::make_unique<TovraApp>();
  exitInsideTheLoop.Running(true);
  const int status = application_->Run(files_);
  exitInsideTheLoop.Running(false);
  return status;
}
