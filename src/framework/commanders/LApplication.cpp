#include "framework/commanders/LApplication.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>

#include "foundation/seams/CommandStatus.h"
#include "foundation/seams/DialogQuestions.h"
#include "foundation/core/Failure.h"
#include "foundation/time/STime.h"
#include "framework/windows/DialogsQt.h"
#include "framework/commanders/EntryPoint.h"
#include "framework/commanders/EventRecord.h"
#include "framework/menus/LMenuBar.h"
#include "framework/commanders/LPeriodical.h"
#include "framework/menus/SMacMenu.h"
#include "framework/print/PrintJob.h"

namespace {

// Tells the periodicals of the user's input, seen on its way to any widget,
// and brings the menus up to date before a command key is matched to them.
class InputWatch : public QObject {
 public:
  explicit InputWatch(std::function<void()> beforeCommandKey) : beforeCommandKey_(std::move(beforeCommandKey)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (IsInput(event->type())) LPeriodical::InputArrived();
    // Qt matches a key to the menus' items after this event: they must say
    // what the last command left, not what the last idle pass saw.
    if (event->type() == QEvent::ShortcutOverride && MayBeMenuKey(*static_cast<QKeyEvent*>(event))) {
      beforeCommandKey_();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // The menus' keys hold Ctrl, Alt or Meta, or are function keys (F1).
  static bool MayBeMenuKey(const QKeyEvent& key) {
    constexpr Qt::KeyboardModifiers kMenuModifiers =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return (key.modifiers() & kMenuModifiers) || (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F35);
  }

  static bool IsInput(QEvent::Type type) {
    switch (type) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::InputMethod:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        return true;
      default:
        return false;
    }
  }

  std::function<void()> beforeCommandKey_;
};

int MillisecondsFor(std::uint32_t ticks) {
  const std::int64_t milliseconds = (std::int64_t(ticks) * 1000 + 59) / 60;
  return int(std::clamp<std::int64_t>(milliseconds, LApplication::kIdleIntervalMilliseconds,
                                      std::numeric_limits<int>::max()));
}

}  // namespace

LApplication::LApplication()
    : idleTimer_(std::make_unique<QTimer>()),
      inputWatch_(std::make_unique<InputWatch>([this] {
        if (running_) Guarded([this] { UpdateMenusIfMarked(); });
      })) {
  ThrowIfNil(QApplication::instance(), "no QApplication");
  idleTimer_->setSingleShot(true);
  idleTimer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(idleTimer_.get(), &QTimer::timeout,
                   [this] { Guarded([this] { SpendIdleTime(); }); });
  QApplication::instance()->installEventFilter(inputWatch_.get());
  // Paste's status follows the clipboard, which other programs change
  // without any command of ours marking the menus.
  QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, inputWatch_.get(),
                   [] { LCommander::SetUpdateCommandStatus(true); });
  LPeriodical::SetScheduleObserver([this] { ScheduleIdleTime(); });
  LCommander::SetCommandStatusObserver([this] { ScheduleIdleTime(); });
}

LApplication::~LApplication() {
  LPeriodical::SetScheduleObserver(nullptr);
  LCommander::SetCommandStatusObserver(nullptr);
  if (QCoreApplication* application = QApplication::instance()) {
    application->removeEventFilter(inputWatch_.get());
  }
  idleTimer_->stop();
  // The font panel of the desktop's dialogs is a window of this QApplication.
  if (ownDialogs_ != nullptr && Dialogs::Installed() == ownDialogs_) Dialogs::Install(nullptr);
}

int LApplication::Run() {
  if (!PrepareToRun()) return 1;
  return QApplication::exec();
}

bool LApplication::PrepareToRun() {
  if (!Dialogs::Installed()) {
    auto dialogs = std::make_unique<DialogsQt>();
    ownDialogs_ = dialogs.get();
    Dialogs::Install(std::move(dialogs));
  }
  if (!Questions::Installed()) Questions::Install(std::make_unique<DialogQuestions>());
  if (!SMenu::Maker::Installed()) SMenu::Maker::Install(SMacMenu::NewMaker());
  CommandStatus::Install([] { LCommander::SetUpdateCommandStatus(true); });
  return Guarded([this] {
    MakeMenuBar();
    Initialize();
    SwitchTarget(this);
    UpdateMenus();
    running_ = true;
    ScheduleIdleTime();
  });
}

bool LApplication::IsIdleTimerActive() const {
  return idleTimer_->isActive();
}

void LApplication::ScheduleIdleTime() {
  if (inIdleTime_) return;  // The pass schedules the next when it ends.
  if (!running_ || paused_ || quitting_) return idleTimer_->stop();
  const std::uint32_t ticks = GetUpdateCommandStatus() ? 0 : LPeriodical::TicksUntilDue(STime::Ticks());
  if (ticks == LPeriodical::kNothingDue) return idleTimer_->stop();
  const int milliseconds = MillisecondsFor(ticks);
  // A pass already coming sooner stays, so a stream of input cannot put it off.
  if (idleTimer_->isActive() && idleTimer_->remainingTime() <= milliseconds) return;
  idleTimer_->start(milliseconds);
}

void LApplication::PauseIdleTime(bool paused) {
  paused_ = paused;
  ScheduleIdleTime();
}

void LApplication::SpendIdleTime() {
  if (inIdleTime_) return;
  // However the pass ends, it schedules the next.
  struct InIdleTime {
    LApplication& application;
    explicit InIdleTime(LApplication& a) : application(a) { application.inIdleTime_ = true; }
    ~InIdleTime() {
      application.inIdleTime_ = false;
      application.idleTimer_->stop();
      application.ScheduleIdleTime();
    }
  } inIdleTime(*this);
  const EventRecord event = EventRecord::Null();
  LPeriodical::DevoteTimeToRepeaters(event);
  LPeriodical::DevoteTimeToIdlers(event);
  UpdateMenusIfMarked();
}

void LApplication::UpdateMenusIfMarked() {
  if (!GetUpdateCommandStatus()) return;
  SetUpdateCommandStatus(false);
  UpdateMenus();
}

void LApplication::UpdateMenus() {
  if (menuBar_ != nullptr) menuBar_->UpdateMenus(GetTarget());
}

void LApplication::DoQuit(long saveOption) {
  if (!AttemptQuit(saveOption)) return;
  quitting_ = true;
  ScheduleIdleTime();
  // The font panel, still open, would refuse the desktop's quit.
  if (Dialogs* dialogs = Dialogs::Installed()) dialogs->ShowFontPanel(false);
  QApplication::quit();
}

bool LApplication::ObeyCommand(CommandT command, void* ioParam) {
  switch (command) {
    case cmd_About:
      ShowAboutBox();
      return true;
    case cmd_Quit:
      DoQuit(0);
      return true;
    case cmd_Preferences:
      DoPreferences();
      return true;
    case cmd_PageSetup:
      PrintJob::SetUpPage();
      return true;
    default:
      return LCommander::ObeyCommand(command, ioParam);
  }
}

void LApplication::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark,
                                     std::uint16_t& mark, std::string& name) {
  if (command == cmd_About || command == cmd_Quit || command == cmd_Preferences || command == cmd_PageSetup) {
    enabled = true;
  } else {
    LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
  }
}

void LApplication::MakeMenuBar() {
  SetMenuBar(std::make_unique<LMenuBar>(kInitialMenuBar));
}

void LApplication::SetMenuBar(std::unique_ptr<LMenuBar> menuBar) {
  menuBar_ = std::move(menuBar);
}

void LApplication::Initialize() {}

void LApplication::ShowAboutBox() {}

void LApplication::DoPreferences() {}
