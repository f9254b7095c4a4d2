/*
 * Runs a button that takes dropped items, shows by its icon whether it has a file, and offers a
 * menu. An event filter on the widget passes drags to the button, which hands each item to Drag,
 * and that works out the kind of item with the button as its receiver. The filter also switches
 * the drop highlight on and off. PrepareMenu runs before the menu shows and again before a choice
 * is carried out, so both go by the current state.
 */
#include "textwindow/DropButton.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QStyle>
#include <QToolButton>
#include <QWidget>
#include <map>

#include "foundation/files/SFile.h"
#include "foundation/seams/SScrap.h"
#include "framework/commanders/EntryPoint.h"
#include "framework/controls/ControlText.h"
#include "views/drag/Drag.h"
#include "views/drag/DragKinds.h"
#include "views/drag/DragReference.h"
#include "views/drag/DropEventFilter.h"

namespace {

constexpr std::int32_t kNarrowestTitled = 100;

// The desktop theme's icon for each of the buttons' icon suites: the normal
// look, the drop highlight and the empty look; the style's own where the
// theme has none, so that no button is left blank.
QIcon ThemeIcon(ResIDT icon, const QStyle& style) {
  struct Look {
    const char* theme;
    QStyle::StandardPixmap standard;
  };
  // The ids run in threes: normal, drop highlight, empty. The empty look must stay at the normal
  // id plus 2, because SetIcon reaches it by that sum: 502 becomes 504.
  static const std::map<ResIDT, Look> kLooks = {
      {502, {"audio-x-generic", QStyle::SP_MediaVolume}},
      {503, {"go-down", QStyle::SP_ArrowDown}},
      {504, {"audio-volume-muted", QStyle::SP_MediaVolumeMuted}},
      {510, {"text-x-script", QStyle::SP_FileIcon}},
      {511, {"go-down", QStyle::SP_ArrowDown}},
      {512, {"text-x-generic", QStyle::SP_FileIcon}},
      {523, {"folder", QStyle::SP_DirIcon}},
      {524, {"go-down", QStyle::SP_ArrowDown}},
      {525, {"folder-open", QStyle::SP_DirOpenIcon}},
  };
  const auto found = kLooks.find(icon);
  // An unlisted id gives a null icon, without any fallback.
  if (found == kLooks.end()) return QIcon();
  return QIcon::fromTheme(found->second.theme, style.standardIcon(found->second.standard));
}

// The button's answers to a drag over its widget: it shows its drop highlight
// from the first look at a drag it takes until the drag leaves or drops.
class ButtonDropFilter : public ItemsDropFilter {
 public:
  explicit ButtonDropFilter(DropButton& button) : ItemsDropFilter(nullptr), button_(button) {}

 protected:
  bool Over(const DragReference& drag) override {
    if (!ItemsDropFilter::Over(drag)) return false;
    // Over can be called many times during one drag; the flag lets the icon be set once only,
    // until Forget clears it.
    if (!hilited_) button_.HiliteDropArea();
    hilited_ = true;
    return true;
  }
  bool ItemIsAcceptable(const DragReference& drag, std::uint32_t item) override {
    return button_.ItemIsAcceptable(drag, item);
  }
  bool ReceiveDragItem(const DragReference& drag, std::uint32_t item) override {
    return button_.ReceiveDragItem(drag, item, SRect());
  }
  void Forget() override {
    hilited_ = false;
    button_.UnhiliteDropArea();
  }

 private:
  DropButton& button_;
  bool hilited_ = false;
};

}  // namespace

DropButton::DropButton(const SPaneInfo& info, MessageT valueMessage, ResIDT normalIcon,
                       ResIDT dropIcon, const std::string& clipboardType,
                       const std::vector<std::string>& menuItems)
    : LBevelButton(info, valueMessage, std::string(), Behavior::kPushButton, menuItems),
      normalIcon_(normalIcon),
      dropIcon_(dropIcon),
      clipboardType_(clipboardType),
      dropFilter_(std::make_unique<ButtonDropFilter>(*this)) {
  GetWidget()->setAcceptDrops(true);
  // Qt does not take ownership of an event filter, so the button keeps it in dropFilter_ and takes
  // it off again in the destructor.
  GetWidget()->installEventFilter(dropFilter_.get());
  // The widget serves as the connection's context, so the connection ends with the widget.
  QObject::connect(GetMacMenuH(), &QMenu::aboutToShow, GetWidget(), [this] { Guarded([this] { PrepareMenu(); }); });
}

DropButton::~DropButton() {
  // The filter comes off while it still exists, since the members are destroyed after this body; a
  // widget that is already gone needs nothing.
  if (GetWidget() != nullptr) GetWidget()->removeEventFilter(dropFilter_.get());
}

// ---- drops

void DropButton::HiliteDropArea() { DoSetIcon(dropIcon_); }

// Goes through SetIcon, not DoSetIcon, so that a button without a file returns to its empty look.
// The drop highlight has no such variant and is set directly.
void DropButton::UnhiliteDropArea() { SetIcon(normalIcon_); }

bool DropButton::ItemIsAcceptable(const DragReference& drag, std::uint32_t item) {
  return Drag::IsItemAcceptable(drag, item, this);
}

bool DropButton::ReceiveDragItem(const DragReference& drag, std::uint32_t item, const SRect& itemBounds) {
  return Drag::ReceiveItem(drag, item, itemBounds, this);
}

bool DropButton::IsAcceptable(FileDrag* drag) {
  std::string path;
  // A drag that yields no path is refused before any file is looked at.
  if (!drag->GetFileInfo(path)) return false;
  return FileIsAcceptable(SFile(path));
}

bool DropButton::ReadDroppedFile(const SFile& file, std::int64_t limit, std::string& bytes) {
  // The length is checked before reading, so an oversized file is never loaded. A file of exactly
  // the limit passes.
  if (!file.Exists() || file.IsDirectory() || file.GetLength() > limit) return false;
  try {
    // When Read throws a Failure, the assignment does not happen and the caller's bytes keep their
    // old content.
    bytes = file.Read();
  } catch (const Failure&) {
    return false;
  }
  return true;
}

// ---- the look

void DropButton::SetIcon(ResIDT icon) { DoSetIcon(HasFile() ? icon : ResIDT(icon + 2)); }

// Shows exactly the id given, with no regard to HasFile, and records it in iconID_ even if the
// widget is not a QToolButton.
void DropButton::DoSetIcon(ResIDT icon) {
  iconID_ = icon;
  if (auto* button = qobject_cast<QToolButton*>(GetWidget())) {
    button->setIcon(ThemeIcon(icon, *button->style()));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }
}

void DropButton::SetDescriptor(const std::string& title) {
  // A button 100 wide shows its title; at 99 the title is replaced by an empty one, leaving the
  // icon.
  LBevelButton::SetDescriptor(GetFrame().Width() >= kNarrowestTitled ? title : std::string());
}

// ---- the menu

bool DropButton::CanPaste() {
  if (clipboardType_.empty()) return false;
  SScrap scrap;
  // Clipboard items count from 1, and a single item with the button's flavour is enough.
  for (long item = 1; item <= scrap.Count(); ++item) {
    if (scrap.Item(int(item)).HasFlavor(clipboardType_)) return true;
  }
  return false;
}

void DropButton::MenuItemChosen(int item) {
  // Refreshes the items' state first, so the check below also holds for a choice made without
  // opening the menu.
  PrepareMenu();
  if (!IsMenuItemEnabled(item)) return;
  LBevelButton::MenuItemChosen(item);
  // Items count from 1, so 0 stands for none: no item stays marked as the current one after a
  // choice.
  MarkCurrentMenuItem(0);
}

void DropButton::EnableMenuItem(int item, bool enabled) {
  const QList<QAction*> actions = GetMacMenuH()->actions();
  // Item 1 is action 0. Separators are actions too in Qt and take up a number; a number out of
  // range is ignored.
  if (item >= 1 && item <= actions.size()) actions[item - 1]->setEnabled(enabled);
}

bool DropButton::IsMenuItemEnabled(int item) const {
  const QList<QAction*> actions = GetMacMenuH()->actions();
  // A number out of range counts as disabled, which makes MenuItemChosen drop it.
  return item >= 1 && item <= actions.size() && actions[item - 1]->isEnabled();
}

void DropButton::SetMenuItemText(int item, const std::string& text) {
  const QList<QAction*> actions = GetMacMenuH()->actions();
  // A file's name may hold "&", which Qt would read as a mnemonic mark.
  if (item >= 1 && item <= actions.size()) actions[item - 1]->setText(ControlText(text));
}
