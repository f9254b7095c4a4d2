#include "textwindow/DropButton.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QToolButton>
#include <QWidget>
#include <map>

#include "foundation/files/SFile.h"
#include "foundation/seams/SScrap.h"
#include "framework/commanders/EntryPoint.h"
#include "views/drag/Drag.h"
#include "views/drag/DragFlavors.h"
#include "views/drag/DragKinds.h"
#include "views/drag/DragReference.h"

namespace {

constexpr std::int32_t kNarrowestTitled = 100;

// The desktop theme's icon for each of the buttons' icon suites: the normal
// look, the drop highlight and the empty look.
QIcon ThemeIcon(ResIDT icon) {
  static const std::map<ResIDT, const char*> kNames = {
      {502, "audio-x-generic"}, {503, "go-down"}, {504, "audio-volume-muted"},
      {510, "text-x-script"},   {511, "go-down"}, {512, "text-x-generic"},
      {523, "folder"},          {524, "go-down"}, {525, "folder-open"},
  };
  const auto found = kNames.find(icon);
  return found != kNames.end() ? QIcon::fromTheme(found->second) : QIcon();
}

// Turns Qt's drag events over the button into the button's drop calls.
class DropFilter : public QObject {
 public:
  explicit DropFilter(DropButton& button) : button_(button) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        bool acceptable = false;
        Guarded([&] { acceptable = AllAcceptable(*drag, *static_cast<QWidget*>(watched)); });
        if (acceptable) {
          drag->acceptProposedAction();
          if (event->type() == QEvent::DragEnter) Guarded([this] { button_.HiliteDropArea(); });
        } else {
          drag->ignore();
        }
        return true;
      }
      case QEvent::DragLeave:
        Guarded([this] { button_.UnhiliteDropArea(); });
        return true;
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        Guarded([&] { Receive(*drop, *static_cast<QWidget*>(watched)); });
        Guarded([this] { button_.UnhiliteDropArea(); });
        return true;
      }
      default:
        return false;
    }
  }

 private:
  bool AllAcceptable(const DragReference& drag) {
    const std::uint32_t items = DragFlavors::CountItems(*drag.data);
    for (std::uint32_t item = 1; item <= items; ++item) {
      if (!button_.ItemIsAcceptable(drag, item)) return false;
    }
    return true;
  }

  bool AllAcceptable(const QDropEvent& event, const QWidget& widget) {
    return event.mimeData() != nullptr && AllAcceptable(DragReference::FromEvent(event, widget));
  }

  void Receive(QDropEvent& event, const QWidget& widget) {
    bool taken = false;
    if (event.mimeData() != nullptr) {
      const DragReference drag = DragReference::FromEvent(event, widget);
      if (AllAcceptable(drag)) {
        const std::uint32_t items = DragFlavors::CountItems(*drag.data);
        for (std::uint32_t item = 1; item <= items; ++item) {
          taken = button_.ReceiveDragItem(drag, item, SRect()) || taken;
        }
      }
    }
    if (taken) {
      event.acceptProposedAction();
    } else {
      event.ignore();
    }
  }

  DropButton& button_;
};

}  // namespace

DropButton::DropButton(const SPaneInfo& info, MessageT valueMessage, ResIDT normalIcon, ResIDT dropIcon,
                       const std::string& clipboardType, const std::vector<std::string>& menuItems)
    : LBevelButton(info, valueMessage, std::string(), Behavior::kPushButton, menuItems),
      normalIcon_(normalIcon),
      dropIcon_(dropIcon),
      clipboardType_(clipboardType),
      dropFilter_(std::make_unique<DropFilter>(*this)) {
  GetWidget()->setAcceptDrops(true);
  GetWidget()->installEventFilter(dropFilter_.get());
  QObject::connect(GetMacMenuH(), &QMenu::aboutToShow, GetWidget(), [this] { Guarded([this] { PrepareMenu(); }); });
}

DropButton::~DropButton() {
  if (GetWidget() != nullptr) GetWidget()->removeEventFilter(dropFilter_.get());
}

// ---- drops

void DropButton::HiliteDropArea() { DoSetIcon(dropIcon_); }

void DropButton::UnhiliteDropArea() { SetIcon(normalIcon_); }

bool DropButton::ItemIsAcceptable(const DragReference& drag, std::uint32_t item) {
  return Drag::IsItemAcceptable(drag, item, this);
}

bool DropButton::ReceiveDragItem(const DragReference& drag, std::uint32_t item, const SRect& itemBounds) {
  return Drag::ReceiveItem(drag, item, itemBounds, this);
}

bool DropButton::IsAcceptable(FileDrag* drag) {
  std::string path;
  if (!drag->GetFileInfo(path)) return false;
  return FileIsAcceptable(SFile(path));
}

bool DropButton::ReadDroppedFile(const SFile& file, std::int64_t limit, std::string& bytes) {
  if (!file.Exists() || file.IsDirectory() || file.GetLength() > limit) return false;
  try {
    bytes = file.Read();
  } catch (const Failure&) {
    return false;
  }
  return true;
}

// ---- the look

void DropButton::SetIcon(ResIDT icon) { DoSetIcon(HasFile() ? icon : ResIDT(icon + 2)); }

void DropButton::DoSetIcon(ResIDT icon) {
  iconID_ = icon;
  if (auto* button = qobject_cast<QToolButton*>(GetWidget())) {
    button->setIcon(ThemeIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }
}

void DropButton::SetDescriptor(const std::string& title) {
  LBevelButton::SetDescriptor(GetFrame().Width() >= kNarrowestTitled ? title : std::string());
}

// ---- the menu

bool DropButton::CanPaste() {
  if (clipboardType_.empty()) return false;
  SScrap scrap;
  for (long item = 1; item <= scrap.Count(); ++item) {
    if (scrap.Item(int(item)).HasFlavor(clipboardType_)) return true;
  }
  return false;
}

void DropButton::MenuItemChosen(int item) {
  PrepareMenu();
  if (!IsMenuItemEnabled(item)) return;
  LBevelButton::MenuItemChosen(item);
  MarkCurrentMenuItem(0);
}

void DropButton::EnableMenuItem(int item, bool enabled) {
  const QList<QAction*> actions = GetMacMenuH()->actions();
  if (item >= 1 && item <= actions.size()) actions[item - 1]->setEnabled(enabled);
}

bool DropButton::IsMenuItemEnabled(int item) const {
  const QList<QAction*> actions = GetMacMenuH()->actions();
  return item >= 1 && item <= actions.size() && actions[item - 1]->isEnabled();
}

void DropButton::SetMenuItemText(int item, const std::string& text) {
  const QList<QAction*> actions = GetMacMenuH()->actions();
  if (item >= 1 && item <= actions.size()) actions[item - 1]->setText(QString::fromStdString(text));
}
