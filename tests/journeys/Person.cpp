#include "journeys/Person.h"

#include <memory>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "app/StartupWizard.h"
#include "app/TovraApp.h"
#include "document/HypertextDoc.h"
#include "foundation/seams/Dialogs.h"
#include "foundation/seams/Questions.h"
#include "document/ListedView.h"
#include "framework/InputMethodEvents.h"
#include "framework/panes/LPane.h"
#include "framework/panes/LView.h"
#include "framework/windows/Window.h"
#include "map/LayoutInfo.h"
#include "mapwindow/MapView.h"
#include "model/document/Hypertext.h"
#include "views/map/MapPane.h"

namespace {

constexpr std::chrono::milliseconds kWatchInterval{10};
// A person reads a dialog before answering it.
constexpr std::chrono::milliseconds kReadingTime{30};
constexpr std::chrono::milliseconds kLookingTime{200};

// The program's QApplication, made once as main makes it, and gone at the end
// as main's goes: before the program's static menus, which then no longer
// hold windows of the desktop.
QApplication*& TheDesktop() {
  static QApplication* desktop = nullptr;
  return desktop;
}

QApplication& Desktop() {
  if (auto* made = qobject_cast<QApplication*>(QCoreApplication::instance())) return *made;
  static int argc = 1;
  static char name[] = "lorrimond";
  static char* argv[] = {name, nullptr};
  TheDesktop() = new QApplication(argc, argv);
  QApplication::setApplicationName("Lorrimond");
  QApplication::setDesktopFileName("lorrimond");
  return *TheDesktop();
}

class DesktopEnd : public testing::Environment {
 public:
  void TearDown() override {
    // What the program installed goes while the desktop it shows on is there.
    Dialogs::Install(nullptr);
    Questions::Install(nullptr);
    delete TheDesktop();
    TheDesktop() = nullptr;
  }
};

testing::Environment* const kDesktopEnd = testing::AddGlobalTestEnvironment(new DesktopEnd);

std::string Plain(const QString& text) {
  QString plain = text;
  plain.remove(QLatin1Char('&'));
  return plain.toStdString();
}

// A window's title as the desktop shows it, its mark of unsaved changes "*"
// where the title holds the placeholder (left out unless asked for).
std::string ShownTitle(const QWidget& window, bool marked = false) {
  QString title = window.windowTitle();
  const QString mark = marked && window.isWindowModified() ? QStringLiteral("*") : QString();
  title.replace(QStringLiteral("[*][*]"), QStringLiteral("\x01")).replace(QStringLiteral("[*]"), mark);
  return Plain(title.replace(QStringLiteral("\x01"), QStringLiteral("[*]")));
}

QAction* ActionNamed(const QList<QAction*>& actions, const std::string& text) {
  for (QAction* action : actions) {
    if (!action->isSeparator() && Plain(action->text()) == text) return action;
  }
  return nullptr;
}

// The menu a push button or a tool button pops up; null for none.
QMenu* MenuOf(const QAbstractButton& button) {
  if (const auto* push = qobject_cast<const QPushButton*>(&button)) return push->menu();
  if (const auto* tool = qobject_cast<const QToolButton*>(&button)) return tool->menu();
  return nullptr;
}

QMenuBar* MenuBarOf(QWidget* window) {
  return window != nullptr ? window->findChild<QMenuBar*>() : nullptr;
}

// The window the desktop made active, unless it is a menu that has closed:
// the offscreen desktop activates a menu that pops up and forgets to give
// the window behind it back, which no window manager does.
QWidget* ActiveWindow() {
  QWidget* active = QApplication::activeWindow();
  if (active != nullptr && active->windowType() == Qt::Popup && !active->isVisible()) return nullptr;
  return active;
}

}  // namespace

std::string Person::Shown::Text() const {
  std::string all;
  for (const std::string& text : texts) {
    if (!all.empty()) all += "\n";
    all += text;
  }
  return all;
}

namespace {

// Hands each window the program shows to a function: on an X display without
// a window manager none comes to the front by itself.
class ShownWindows : public QObject {
 public:
  ShownWindows(QObject* parent, std::function<void(QWidget*)> shown)
      : QObject(parent), shown_(std::move(shown)) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~ShownWindows() override { QCoreApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Show || !object->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(object);
    const Qt::WindowType type = widget->windowType();
    if (widget->isWindow() && !widget->isModal() && type != Qt::Popup && type != Qt::Tool &&
        type != Qt::ToolTip) {
      shown_(widget);
    }
    return false;
  }

 private:
  std::function<void(QWidget*)> shown_;
};

}  // namespace

Person::Person() : context_((Desktop(), new QObject)) {
  if (QGuiApplication::platformName() == QLatin1String("xcb") && std::getenv("LORRIMOND_WINDOW_MANAGER") == nullptr) {
    // The window manager's part, where none runs: a window shown comes to the front.
    new ShownWindows(context_, [](QWidget* window) {
      QTimer::singleShot(0, window, [window] { window->activateWindow(); });
    });
  }
  watcher_ = new QTimer(context_);
  watcher_->setInterval(kWatchInterval);
  QObject::connect(watcher_, &QTimer::timeout, [this] { Watch(); });
  watcher_->start();
}

Person::~Person() {
  Stop();
  delete context_;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Person::Start(const std::vector<std::string>& files) {
  app_ = std::make_unique<TovraApp>();
  const bool started = app_->Start(files);
  // The desktop activates the window shown last once it gets to it.
  WaitUntil([] { return QApplication::activeWindow() != nullptr; }, std::chrono::milliseconds(500));
  KeyboardTarget();
  // The person looks for their document's window by its name and clicks on
  // it where the tip of the day came in front of it.
  if (!IsDocumentWindow(ActiveWindow())) {
    QWidget* own = IsDocumentWindow(working_) ? working_.data() : DocumentWindow();
    if (own != nullptr) WindowNamed(ShownTitle(*own));
  }
  // A person looks at what opened before reaching for the keys.
  Wait(kLookingTime);
  return started;
}

void Person::Stop() {
  if (app_ == nullptr) return;
  app_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::filesystem::path Person::Files() const {
  const std::filesystem::path folder = user_.Home() / "Documents";
  std::filesystem::create_directories(folder);
  return folder;
}

// Answering what shows modally.

void Person::WillAnswer(Answer answer) {
  answers_.push_back(std::move(answer));
}

void Person::WillClickOnStartScreen(const std::string& button) {
  WillAnswer([button](QWidget& modal) { return ClickButton(&modal, button); });
}

void Person::WillChooseFile(const std::filesystem::path& file) {
  WillAnswer([file](QWidget& modal) {
    auto* dialog = qobject_cast<QFileDialog*>(&modal);
    if (dialog == nullptr) return false;
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name == nullptr) return false;
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QString::fromStdString(file.string()));
    QTest::keyClick(name, Qt::Key_Return);
    return true;
  });
}

void Person::WillAcknowledgeMessage() {
  WillAnswer([](QWidget& modal) {
    if (qobject_cast<QFileDialog*>(&modal) != nullptr) return false;
    QWidget* focus = modal.focusWidget() != nullptr ? modal.focusWidget() : &modal;
    QTest::keyClick(focus, Qt::Key_Return);
    return true;
  });
}

void Person::WillClickButton(const std::string& button) {
  WillAnswer([button](QWidget& modal) { return ClickButton(&modal, button); });
}

std::vector<std::string> Person::Messages() const {
  std::vector<std::string> messages;
  for (const Shown& shown : shown_) {
    if (shown.message && !shown.texts.empty()) messages.push_back(shown.Text());
  }
  return messages;
}

void Person::Watch() {
  QWidget* active = QApplication::activeWindow();
  if (active != nullptr && !active->isModal() && active->windowType() != Qt::Popup) working_ = active;
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) {
    lastModal_ = nullptr;
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  if (modal != lastModal_) {
    lastModal_ = modal;
    modalSince_ = now;
    Shown shown{Plain(modal->windowTitle()), {}, qobject_cast<QFileDialog*>(modal) == nullptr && StartupWizard::Showing() == nullptr};
    for (const QLabel* label : modal->findChildren<QLabel*>()) {
      if (label->isVisible() && !label->text().isEmpty()) shown.texts.push_back(Plain(label->text()));
    }
    shown_.push_back(shown);
    return;
  }
  if (now - modalSince_ < kReadingTime) return;
  // An answer lined up for another window never keeps this one up for ever.
  if (now - modalSince_ >= kPatience) {
    CancelUnanswered(*modal);
    return;
  }
  if (!answers_.empty()) {
    // The answer runs outside this tick, so that the windows its clicks open
    // are watched and answered in turn while it waits for them.
    Answer answer = answers_.front();
    answers_.pop_front();
    QPointer<QWidget> watched(modal);
    QTimer::singleShot(0, context_, [this, answer, watched] { Run(answer, watched.data()); });
    return;
  }
}

// Patience starts again once an answer acted, for the next answer to the same window.
void Person::Run(Answer answer, QWidget* modal) {
  if (modal == nullptr || !modal->isVisible() || !answer(*modal)) {
    answers_.push_front(answer);
    return;
  }
  modalSince_ = std::chrono::steady_clock::now();
}

void Person::CancelUnanswered(QWidget& modal) {
  ADD_FAILURE() << "nothing answered the window \"" << Plain(modal.windowTitle())
                << "\": " << shown_.back().Text();
  lastModal_ = nullptr;
  if (!ClickButton(&modal, "Cancel") && !ClickButton(&modal, "OK")) modal.close();
}

// What the windows show.

std::vector<HypertextDoc*> Person::Documents() const {
  std::vector<HypertextDoc*> documents;
  if (app_ == nullptr) return documents;
  for (HypertextDoc* document : app_->Documents()) {
    if (!document->IsTips()) documents.push_back(document);
  }
  return documents;
}

HypertextDoc* Person::OnlyDocument() const {
  const std::vector<HypertextDoc*> documents = Documents();
  EXPECT_EQ(documents.size(), 1u) << "documents open";
  return documents.size() == 1 ? documents.front() : nullptr;
}


QWidget* Person::FrontWindow() const {
  if (QWidget* active = ActiveWindow()) return active;
  return working_ != nullptr && working_->isVisible() ? working_.data() : nullptr;
}

QWidget* Person::KeyboardTarget() {
  // A window that closes leaves none active on a desktop without a window
  // manager; the person then clicks on the window they were working in.
  // When that window has closed, they click on a window of their document.
  QWidget* back = working_ != nullptr && working_->isVisible() ? working_.data() : DocumentWindow();
  if (ActiveWindow() == nullptr && back != nullptr) {
    back->activateWindow();
    WaitUntil([] { return ActiveWindow() != nullptr; }, std::chrono::milliseconds(500));
  }
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus : FrontWindow();
}

bool Person::IsDocumentWindow(const QWidget* shown) const {
  if (shown == nullptr) return false;
  for (HypertextDoc* document : Documents()) {
    for (int i = 0; i < document->CountViews(); ++i) {
      const Window* window = document->GetView(i)->GetWindow();
      if (window != nullptr && window->GetMacWindow() == shown) return true;
    }
  }
  return false;
}

QWidget* Person::DocumentWindow() const {
  for (HypertextDoc* document : Documents()) {
    for (int i = 0; i < document->CountViews(); ++i) {
      const Window* window = document->GetView(i)->GetWindow();
      QWidget* shown = window != nullptr ? window->GetMacWindow() : nullptr;
      if (shown != nullptr && shown->isVisible()) return shown;
    }
  }
  return nullptr;
}

std::string Person::FrontWindowTitle() const {
  const QWidget* front = FrontWindow();
  return front != nullptr ? ShownTitle(*front) : std::string();
}

std::string Person::FrontWindowShownTitle() const {
  const QWidget* front = FrontWindow();
  return front != nullptr ? ShownTitle(*front, true) : std::string();
}

std::string Person::TitleOf(const QWidget& window) {
  return ShownTitle(window);
}

std::vector<std::string> Person::WindowTitles() const {
  std::vector<std::string> titles;
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = widget->windowType();
    if (!widget->isVisible() || type == Qt::Tool || type == Qt::Popup || type == Qt::ToolTip) continue;
    titles.push_back(ShownTitle(*widget));
  }
  return titles;
}

MapPane* Person::FrontMapPane() const {
  return MapPaneOf(FrontWindow());
}

MapPane* Person::MapPaneOf(const QWidget* shown) const {
  if (shown == nullptr) return nullptr;
  for (HypertextDoc* document : Documents()) {
    for (int i = 0; i < document->CountViews(); ++i) {
      const Window* window = document->GetView(i)->GetWindow();
      if (window == nullptr || window->GetMacWindow() != shown) continue;
      auto* map = dynamic_cast<MapView*>(window->AsLWindow());
      return map != nullptr ? map->Pane() : nullptr;
    }
  }
  return nullptr;
}

QWidget* Person::WindowTitled(const std::function<bool(const std::string&)>& title, const std::string& what) {
  QWidget* found = nullptr;
  const auto shows = [&] {
    found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      const Qt::WindowType type = widget->windowType();
      if (!widget->isVisible() || type == Qt::Popup || type == Qt::ToolTip || !title(ShownTitle(*widget))) continue;
      found = widget;
      return true;
    }
    return false;
  };
  if (!WaitUntil(shows)) {
    ADD_FAILURE() << "no window " << what << " showed; in front: \"" << FrontWindowTitle() << "\"";
    return nullptr;
  }
  // A click on the window, which the desktop may take a while to act on.
  QPointer<QWidget> window(found);
  WaitUntil([&] {
    if (window == nullptr) return false;
    if (ActiveWindow() == window) return true;
    window->raise();
    window->activateWindow();
    return false;
  });
  if (window == nullptr) ADD_FAILURE() << "the window " << what << " closed";
  if (window != nullptr && ActiveWindow() == window) working_ = window.data();
  return window.data();
}

QWidget* Person::WindowNamed(const std::string& title) {
  return WindowTitled([&title](const std::string& shown) { return shown == title; }, "\"" + title + "\"");
}

MapPane* Person::SwitchToMap() {
  HypertextDoc* document = OnlyDocument();
  if (document == nullptr) return nullptr;
  const auto isMap = [](const std::string& title) { return title.rfind("Map: ", 0) == 0; };
  // The document's map window, by its name; a tip of the day that shows late
  // is no window of the document.
  const auto documentsMap = [&]() -> QWidget* {
    for (int i = 0; i < document->CountViews(); ++i) {
      const Window* window = document->GetView(i)->GetWindow();
      QWidget* shown = window != nullptr ? window->GetMacWindow() : nullptr;
      if (shown != nullptr && shown->isVisible() && isMap(ShownTitle(*shown))) return shown;
    }
    return nullptr;
  };
  QWidget* map = documentsMap();
  for (int attempt = 0; map == nullptr && attempt < 3; ++attempt) {
    QWidget* own = DocumentWindow();
    if (own == nullptr) break;
    WindowNamed(ShownTitle(*own));
    if (!ChooseMenuItem("View", "Map")) continue;
    WaitUntil([&] { return (map = documentsMap()) != nullptr; });
  }
  if (map == nullptr) {
    ADD_FAILURE() << "no map window of the document showed; in front: \"" << FrontWindowTitle() << "\"";
    return nullptr;
  }
  MapPane* pane = MapPaneOf(WindowNamed(ShownTitle(*map)));
  if (pane == nullptr) ADD_FAILURE() << "the window \"" << ShownTitle(*map) << "\" shows no map";
  return pane;
}

void Person::Wait(std::chrono::milliseconds time) {
  QTest::qWait(int(time.count()));
}

bool Person::WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
  return QTest::qWaitFor([&condition] { return condition(); }, int(patience.count()));
}

// The keyboard.

void Person::Type(const QString& text) {
  for (const QChar c : text) {
    QWidget* target = KeyboardTarget();
    if (target == nullptr) {
      ADD_FAILURE() << "no window takes the typing";
      return;
    }
    QTest::keyClick(target, c.toLatin1() != 0 ? c.toLatin1() : ' ');
  }
  Wait(kWatchInterval);
}

void Person::Compose(const std::vector<QString>& compositions, const QString& committed) {
  QWidget* target = KeyboardTarget();
  if (target == nullptr) {
    ADD_FAILURE() << "no window takes the input method's text";
    return;
  }
  for (const QString& shown : compositions) SendInputMethodEvent(target, Composing(shown));
  SendInputMethodEvent(target, Committing(committed));
  Wait(kWatchInterval);
}

void Person::Press(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = KeyboardTarget();
  if (target == nullptr) {
    ADD_FAILURE() << "no window takes the key";
    return;
  }
  QTest::keyClick(target, Qt::Key(key), modifiers);
  Wait(kWatchInterval);
}

void Person::CommandKey(char letter, bool shift) {
  Press(Qt::Key_A + (std::toupper(letter) - 'A'),
        shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
}

bool Person::ChooseMenuItem(const std::string& menu, const std::string& item) {
  KeyboardTarget();
  QMenuBar* bar = MenuBarOf(FrontWindow());
  QAction* title = bar != nullptr ? ActionNamed(bar->actions(), menu) : nullptr;
  if (title == nullptr || title->menu() == nullptr) {
    ADD_FAILURE() << "the front window \"" << FrontWindowTitle() << "\" has no menu " << menu;
    return false;
  }
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
  QMenu* opened = title->menu();
  if (!WaitUntil([opened] { return opened->isVisible(); })) {
    ADD_FAILURE() << "the menu " << menu << " did not open";
    return false;
  }
  QAction* chosen = ActionNamed(opened->actions(), item);
  if (chosen == nullptr || !chosen->isEnabled()) {
    opened->close();
    return false;
  }
  QTest::mouseClick(opened, Qt::LeftButton, {}, opened->actionGeometry(chosen).center());
  Wait(kWatchInterval);
  return true;
}

bool Person::MenuItemEnabled(const std::string& menu, const std::string& item) {
  KeyboardTarget();
  QMenuBar* bar = MenuBarOf(FrontWindow());
  QAction* title = bar != nullptr ? ActionNamed(bar->actions(), menu) : nullptr;
  if (title == nullptr || title->menu() == nullptr) return false;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
  QMenu* opened = title->menu();
  WaitUntil([opened] { return opened->isVisible(); });
  const QAction* found = ActionNamed(opened->actions(), item);
  const bool enabled = found != nullptr && found->isEnabled();
  opened->close();
  Wait(kWatchInterval);
  return enabled;
}

// The mouse.

namespace {

// Runs the steps in turn, each queued before the one before it runs: a press
// on a pane tracks the mouse in a loop of its own, in which the next step
// (the moves, the release) must come as the desktop's would.
void InTurn(std::shared_ptr<std::vector<std::function<void()>>> steps, std::size_t next = 0) {
  if (next == steps->size()) return;
  QTimer::singleShot(1, [steps, next] {
    InTurn(steps, next + 1);
    (*steps)[next]();
  });
}

// The mouse's path over the widget's window: presses, moves and releases at
// points of the widget.
class Gesture {
 public:
  explicit Gesture(QWidget* widget)
      : widget_(widget),
        handle_(widget->window()->windowHandle()),
        steps_(std::make_shared<std::vector<std::function<void()>>>()) {}

  Gesture& Press(QPoint at, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint point = InWindow(at);
    QWindow* handle = handle_;
    steps_->push_back([handle, point, modifiers, button] { QTest::mousePress(handle, button, modifiers, point); });
    return *this;
  }
  Gesture& Move(QPoint to) {
    const QPoint point = InWindow(to);
    QWindow* handle = handle_;
    steps_->push_back([handle, point] { QTest::mouseMove(handle, point); });
    return *this;
  }
  // The next press follows the release before at once, as the second press
  // of a double click does; the test library otherwise stamps presses a
  // double-click interval apart.
  Gesture& AtOnce() {
    steps_->push_back([] { QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval; });
    return *this;
  }
  Gesture& Release(QPoint at, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint point = InWindow(at);
    QWindow* handle = handle_;
    steps_->push_back([handle, point, modifiers, button] { QTest::mouseRelease(handle, button, modifiers, point); });
    return *this;
  }
  // Runs the gesture and waits until the mouse is up again and the program
  // has dealt with it.
  void Do() {
    if (handle_ == nullptr) {
      ADD_FAILURE() << "the window is not shown";
      return;
    }
    // A press on a window behind brings it to the front, as the window
    // manager's click to focus does.
    QWidget* window = widget_->window();
    if (!window->isActiveWindow() && QApplication::activeModalWidget() == nullptr) {
      window->activateWindow();
      Person::WaitUntil([window] { return window->isActiveWindow(); }, std::chrono::milliseconds(500));
    }
    const std::size_t count = steps_->size();
    auto done = std::make_shared<std::size_t>(0);
    auto counted = std::make_shared<std::vector<std::function<void()>>>();
    for (const auto& step : *steps_) counted->push_back([step, done] { step(); ++*done; });
    InTurn(counted);
    Person::WaitUntil([done, count] { return *done == count; });
    Person::Wait(std::chrono::milliseconds(30));
  }

 private:
  QPoint InWindow(QPoint at) const { return widget_->mapTo(widget_->window(), at); }

  QWidget* widget_;
  QWindow* handle_;
  std::shared_ptr<std::vector<std::function<void()>>> steps_;
};

}  // namespace

void Person::Click(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers) {
  // Two clicks a person means apart are never as quick as a double click.
  static std::chrono::steady_clock::time_point last;
  const std::chrono::milliseconds apart(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
  const auto since = std::chrono::steady_clock::now() - last;
  if (since < apart) Wait(std::chrono::duration_cast<std::chrono::milliseconds>(apart - since));
  Gesture(widget).Press(at, modifiers).Release(at, modifiers).Do();
  last = std::chrono::steady_clock::now();
}

void Person::DoubleClick(QWidget* widget, QPoint at) {
  Gesture(widget).Press(at).Release(at).AtOnce().Press(at).Release(at).Do();
}

void Person::Drag(QWidget* widget, QPoint from, QPoint to) {
  Gesture(widget).Press(from).Move(from + QPoint(6, 6)).Move((from + to) / 2).Move(to).Release(to).Do();
}

void Person::DropFromElsewhere(QWidget* widget, QPoint at, const std::vector<std::string>& addresses) {
  std::string list;
  for (const std::string& address : addresses) list += address + "\r\n";
  QMimeData data;
  data.setData("text/uri-list", QByteArray::fromStdString(list));
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &move);
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &drop);
}

bool Person::ClickTab(QWidget& window, const QString& title) {
  auto* tabs = window.findChild<QTabBar*>();
  if (tabs == nullptr) return false;
  for (int tab = 0; tab < tabs->count(); ++tab) {
    if (tabs->tabText(tab) != title) continue;
    for (int scroll = 0; scroll < tabs->count() && !tabs->rect().contains(tabs->tabRect(tab)); ++scroll) {
      for (QToolButton* arrow : tabs->findChildren<QToolButton*>()) {
        if (arrow->arrowType() == Qt::RightArrow && arrow->isEnabled()) {
          Click(arrow, arrow->rect().center());
        }
      }
    }
    Click(tabs, tabs->tabRect(tab).center());
    return tabs->currentIndex() == tab;
  }
  return false;
}

bool Person::ClickButton(QWidget* window, const std::string& text) {
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->isVisible() && button->isEnabled() && Plain(button->text()) == text) {
      QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
      return true;
    }
  }
  return false;
}

bool Person::ClickButtonAnywhere(const std::string& text) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && ClickButton(window, text)) return true;
  }
  return false;
}

bool Person::FillField(QWidget& window, const std::string& label, const QString& text) {
  for (const QLabel* name : window.findChildren<QLabel*>()) {
    if (!name->isVisible() || Plain(name->text()) != label) continue;
    const QPoint at = name->mapTo(&window, name->rect().center());
    QLineEdit* nearest = nullptr;
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
      const QPoint centre = field->mapTo(&window, field->rect().center());
      if (!field->isVisible() || centre.x() < at.x() || std::abs(centre.y() - at.y()) > 12) continue;
      if (nearest == nullptr || centre.x() < nearest->mapTo(&window, nearest->rect().center()).x()) {
        nearest = field;
      }
    }
    if (nearest == nullptr) continue;
    QTest::mouseClick(nearest, Qt::LeftButton, {}, nearest->rect().center());
    QTest::keyClick(nearest, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(nearest, text);
    return true;
  }
  return false;
}

bool Person::ChooseFromPopup(QWidget& window, const std::string& item) {
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    QMenu* menu = MenuOf(*button);
    QAction* chosen = menu != nullptr ? ActionNamed(menu->actions(), item) : nullptr;
    if (!button->isVisible() || chosen == nullptr) continue;
    // The menu runs a loop of its own once the button is pressed.
    auto* picker = new QTimer(menu);
    picker->setInterval(kWatchInterval);
    QObject::connect(picker, &QTimer::timeout, [menu, chosen, picker] {
      if (!menu->isVisible()) return;
      picker->stop();
      picker->deleteLater();
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    });
    picker->start();
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    Wait(kWatchInterval);
    return true;
  }
  return false;
}

bool Person::ChooseFromContextMenu(QWidget* widget, QPoint at, const std::string& item) {
  return ChooseFromContextMenu(widget, at, std::vector<std::string>{item});
}

namespace {

// Closes the pop-up menus that are open, submenus first.
void ClosePopups() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// Right-clicks the widget at the point and hands the menu that pops up to the
// function, once, while the menu's own loop runs.
void OnContextMenu(QWidget* widget, QPoint at, std::function<void(QMenu&)> use) {
  auto* picker = new QTimer(widget);
  picker->setInterval(kWatchInterval);
  QObject::connect(picker, &QTimer::timeout, [picker, use] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible()) return;
    picker->stop();
    picker->deleteLater();
    use(*menu);
  });
  picker->start();
  const QPointer<QTimer> left(picker);
  Gesture(widget).Press(at, {}, Qt::RightButton).Release(at, {}, Qt::RightButton).Do();
  if (left != nullptr) left->deleteLater();
}

// The items of the menu that are dimmed or open a submenu, and those dimmed
// in its submenus, each submenu brought up to date as it opens.
void Dimmed(QMenu& menu, const std::string& path, bool inSubmenu, std::vector<std::string>& dimmed) {
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    const std::string at = path.empty() ? Plain(action->text()) : path + " > " + Plain(action->text());
    if (action->menu() != nullptr) {
      emit action->menu()->aboutToShow();
      if (!action->isEnabled()) dimmed.push_back(at);
      Dimmed(*action->menu(), at, true, dimmed);
    } else if (inSubmenu && !action->isEnabled()) {
      dimmed.push_back(at);
    }
  }
}

}  // namespace

bool Person::ChooseFromContextMenu(QWidget* widget, QPoint at, const std::vector<std::string>& path) {
  auto chosen = std::make_shared<bool>(false);
  OnContextMenu(widget, at, [path, chosen](QMenu& top) {
    QMenu* menu = &top;
    for (std::size_t step = 0; step < path.size(); ++step) {
      QAction* action = ActionNamed(menu->actions(), path[step]);
      const bool last = step + 1 == path.size();
      if (action == nullptr || !action->isEnabled() || (!last && action->menu() == nullptr)) {
        ClosePopups();
        return;
      }
      if (last) {
        *chosen = true;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        return;
      }
      // The submenu opens as the right arrow on its item opens it.
      menu->setActiveAction(action);
      QTest::keyClick(menu, Qt::Key_Right);
      QMenu* submenu = action->menu();
      if (!WaitUntil([submenu] { return submenu->isVisible(); })) {
        ClosePopups();
        return;
      }
      menu = submenu;
    }
  });
  return *chosen;
}

std::optional<std::vector<std::string>> Person::SubmenuItemsDimmedInContextMenu(QWidget* widget, QPoint at) {
  auto dimmed = std::make_shared<std::optional<std::vector<std::string>>>();
  OnContextMenu(widget, at, [dimmed](QMenu& menu) {
    std::vector<std::string> found;
    Dimmed(menu, "", false, found);
    *dimmed = found;
    ClosePopups();
  });
  return *dimmed;
}

QPoint Person::OnWidget(const LPane& pane, int h, int v) {
  SPoint point(h, v);
  pane.LocalToPortPoint(point);
  pane.PortToGlobalPoint(point);
  return pane.GetWidget()->mapFromGlobal(QPoint(point.h, point.v));
}

QPoint Person::NoteOnMap(const MapPane& pane, const Node* note) {
  const LayoutInfo* info = pane.FindInfoFor(note);
  if (info == nullptr) return {-1, -1};
  const SPoint centre = info->frame.Center();
  return OnWidget(pane, centre.h, centre.v);
}

Node* Person::MakeNoteOnMap(MapPane& map, QPoint at, const std::string& name) {
  DoubleClick(map.GetWidget(), at);
  Type(QString::fromStdString(name));
  Press(Qt::Key_Return);
  Hypertext* model = map.GetHypertext();
  return model != nullptr ? model->FindNodeNamed(name) : nullptr;
}

// Files.

void Person::Save(const std::filesystem::path& as) {
  if (!as.empty()) WillChooseFile(as);
  CommandKey('s');
  WaitUntil([this] { return answers_.empty() && QApplication::activeModalWidget() == nullptr; });
  Wait(std::chrono::milliseconds(50));
}

HypertextDoc* Person::Reopen(const std::filesystem::path& file) {
  Stop();
  if (!Start({file.string()})) return nullptr;
  return OnlyDocument();
}
