#include "framework/controls/LBevelButton.h"

#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <functional>

#include "framework/controls/ControlText.h"
#include "framework/commanders/EntryPoint.h"
#include "framework/panes/SMouseDownEvent.h"
#include "foundation/seams/SMouse.h"

namespace {

// Holds back the press of a button that drags: a press that leaves the drag
// square sends the drag message; one that comes up inside it is let through
// as the click (or the menu) it would have been.
class DragWatcher : public QObject {
 public:
  DragWatcher(QToolButton* button, std::function<void()> dragged)
      : QObject(button), button_(button), dragged_(std::move(dragged)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != button_ || !button_->isEnabled()) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress: return Pressed(static_cast<QMouseEvent*>(event));
      case QEvent::MouseMove: return Moved(static_cast<QMouseEvent*>(event));
      case QEvent::MouseButtonRelease: return Released();
      default: return false;
    }
  }

 private:
  bool Pressed(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return false;
    pressed_ = true;
    start_ = event->position().toPoint();
    return true;
  }

  bool Moved(QMouseEvent* event) {
    if (!pressed_) return false;
    const QPoint where = event->position().toPoint();
    if (SMouse::MovedFrom(SPoint(start_.x(), start_.y()), SPoint(where.x(), where.y()))) {
      pressed_ = false;
      dragged_();
    }
    return true;
  }

  bool Released() {
    if (!pressed_) return false;
    pressed_ = false;
    if (button_->menu() != nullptr) {
      button_->showMenu();
    } else {
      button_->click();
    }
    return true;
  }

  QToolButton* button_;
  std::function<void()> dragged_;
  bool pressed_ = false;
  QPoint start_;
};

}  // namespace

LBevelButton::LBevelButton(const SPaneInfo& info, MessageT valueMessage, const std::string& title,
                           Behavior behavior, const std::vector<std::string>& menuItems)
    : LControlPane(info, new QToolButton, valueMessage, 0, 0, 1),
      LMenuController(menuItems),
      behavior_(behavior) {
  Button()->setText(ControlText(title));
  Button()->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // A bevel button is clicked, never given the keyboard: the window's arrows
  // and Tab stay with the pane that takes them.
  Button()->setFocusPolicy(Qt::NoFocus);
  Button()->setCheckable(behavior_ == Behavior::kToggleButton);
  MenuItemsChanged();
  QObject::connect(Button(), &QToolButton::clicked, Button(),
                   [this] { Guarded([this] { Clicked(); }); });
}

void LBevelButton::SetDragMessage(MessageT message) {
  dragMessage_ = message;
  delete dragWatcher_;
  dragWatcher_ = nullptr;
  if (message == msg_Nothing) return;
  dragWatcher_ = new DragWatcher(Button(), [this] { Guarded([this] { BroadcastMessage(dragMessage_); }); });
  Button()->installEventFilter(dragWatcher_);
}

std::string LBevelButton::GetDescriptor() const {
  return PlainControlText(Button()->text());
}

void LBevelButton::SetDescriptor(const std::string& title) {
  Button()->setText(ControlText(title));
}

void LBevelButton::SimulateHotSpotClick(std::int16_t) {
  if (Button()->isEnabled()) Clicked();
}

void LBevelButton::SetIconFile(const std::string& path) {
  iconFile_ = path;
  Button()->setIcon(path.empty() ? QIcon() : QIcon(QString::fromStdString(path)));
  Button()->setToolButtonStyle(path.empty() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
}

void LBevelButton::ShowValue() {
  const QSignalBlocker blocker(Button());
  Button()->setChecked(GetValue() != 0);
}

void LBevelButton::MenuItemChosen(int item) {
  SetCurrentMenuItem(item);
  if (GetValueMessage() == msg_Nothing) return;
  std::int32_t chosen = item;
  BroadcastMessage(GetValueMessage(), &chosen);
}

void LBevelButton::MenuItemsChanged() {
  // A button with a menu shows the menu at once; one without is a button.
  Button()->setMenu(CountMenuItems() > 0 ? GetMacMenuH() : nullptr);
  Button()->setPopupMode(QToolButton::InstantPopup);
}

void LBevelButton::Clicked() {
  SMouseDownEvent click;
  click.record = EventRecord::Null();
  click.record.what = EventRecord::kMouseDown;
  if (ExecuteAttachments(msg_Click, &click) && FindHotSpot()) HotSpotResult();
  // Qt flips a toggle button by itself; the value says what it shows.
  ShowValue();
}

void LBevelButton::HotSpotResult() {
  if (behavior_ == Behavior::kToggleButton) {
    SetValue(GetValue() != 0 ? 0 : 1);
  } else {
    BroadcastValueMessage();
  }
}

QToolButton* LBevelButton::Button() const {
  return static_cast<QToolButton*>(GetWidget());
}
