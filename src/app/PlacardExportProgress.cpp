/*
 * Puts up the progress placard and an application-wide event filter as a pair: Open starts both,
 * Close ends both. In between, user input is swallowed apart from the keystroke that sets the
 * cancel flag. The export has to keep asking CancelPressed, since that question is what lets
 * pending events run, the keystroke among them.
 */
#include "app/PlacardExportProgress.h"

#include <QApplication>
#include <QKeyEvent>

#include "foundation/time/STime.h"
#include "framework/commanders/LApplication.h"
#include "framework/windows/StPlacard.h"

namespace {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Close:
    case QEvent::Drop:
    case QEvent::DragEnter:
    case QEvent::DragMove:
      return true;
    default:
      return false;
  }
}

}  // namespace

PlacardExportProgress::PlacardExportProgress(LApplication* application)
    : application_(application) {}

PlacardExportProgress::~PlacardExportProgress() {
  Close();
}

void PlacardExportProgress::Open(const std::string& title, long count) {
  // Ends an export still on show, so that each pause of idle time is matched by one release.
  Close();
  cancelled_ = false;
  lastLook_.reset();
  placard_ = std::make_unique<StPlacard>(title);
  placard_->SetRange(0, std::int32_t(count));
  if (application_ != nullptr) application_->PauseIdleTime(true);
  qApp->installEventFilter(this);
}

void PlacardExportProgress::SetSubtitle(const std::string& subtitle) {
  if (placard_ != nullptr) placard_->Subtitle(subtitle);
}

void PlacardExportProgress::Advance(long delta) {
  if (placard_ != nullptr) placard_->Bump(std::int32_t(delta));
}

void PlacardExportProgress::Close() {
  // Open and the destructor both call Close, so a second call has to do nothing.
  if (placard_ == nullptr) return;
  qApp->removeEventFilter(this);
  placard_.reset();
  if (application_ != nullptr) application_->PauseIdleTime(false);
}

bool PlacardExportProgress::CancelPressed() const {
  if (placard_ == nullptr) return cancelled_;
  const std::uint32_t now = STime::Ticks();
  // The unsigned difference survives a wrap of the counter: from 0xFFFFFFFF to 1 is 2 ticks,
  // enough for a look.
  if (!lastLook_ || now - *lastLook_ >= kTicksPerLook) {
    // Noted before the events run, so a question asked from within them does not start another
    // round at once.
    lastLook_ = now;
    QCoreApplication::processEvents();
  }
  return cancelled_;
}

bool PlacardExportProgress::IsCancelKey(int key, Qt::KeyboardModifiers modifiers) {
  return key == Qt::Key_Escape || (key == Qt::Key_Period && (modifiers & Qt::ControlModifier));
}

bool PlacardExportProgress::eventFilter(QObject*, QEvent* event) {
  if (!IsUserInput(event->type())) return false;
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (IsCancelKey(key->key(), key->modifiers())) cancelled_ = true;
  }
  return true;
}
