#include "framework/windows/StDialogHandler.h"

#include <QEventLoop>
#include <QTimer>

#include "framework/windows/LWindow.h"
#include "framework/commanders/UReanimator.h"

namespace {
// Long enough that a dialog waiting for the user leaves the processor asleep;
// whatever ends a dialog broadcasts, which ends the wait at once.
constexpr int kTickMilliseconds = 250;
}

StDialogHandler::StDialogHandler(ResIDT dialogID, LCommander* superCommander)
    : LCommander(superCommander), dialog_(LWindow::CreateWindow(dialogID, this)) {
  UReanimator::LinkListenerToBroadcasters(this, dialog_, dialogID);
}

StDialogHandler::~StDialogHandler() {
  if (loop_ != nullptr) loop_->quit();
}

MessageT StDialogHandler::DoDialog() {
  message_ = msg_Nothing;
  QEventLoop loop;
  QTimer::singleShot(kTickMilliseconds, &loop, &QEventLoop::quit);
  loop_ = &loop;
  loop.exec();
  loop_ = nullptr;
  return message_;
}

void StDialogHandler::ListenToMessage(MessageT message, void*) {
  message_ = message;
  if (loop_ != nullptr) loop_->quit();
}

bool StDialogHandler::AllowSubRemoval(LCommander* sub) {
  if (sub != dialog_) return LCommander::AllowSubRemoval(sub);
  ListenToMessage(msg_Cancel, nullptr);
  return false;
}

bool StDialogHandler::HandleKeyPress(const EventRecord&) {
  return false;
}
