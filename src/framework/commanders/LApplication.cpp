#include "framework/commanders/LApplication.h"

#include <QApplication>
#include <QTimer>

#include "foundation/seams/CommandStatus.h"
#include "foundation/seams/DialogQuestions.h"
#include "foundation/core/Failure.h"
#include "framework/windows/DialogsQt.h"
#include "framework/commanders/EntryPoint.h"
#include "framework/commanders/EventRecord.h"
#include "framework/menus/LMenuBar.h"
#include "framework/commanders/LPeriodical.h"
#include "framework/menus/SMacMenu.h"

LApplication::LApplication() : idleTimer_(std::make_unique<QTimer>()) {
  ThrowIfNil(QApplication::instance(), "no QApplication");
  idleTimer_->setInterval(kIdleIntervalMilliseconds);
  idleTimer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(idleTimer_.get(), &QTimer::timeout,
                   [this] { Guarded([this] { SpendIdleTime(); }); });
}

LApplication::~LApplication() {
  idleTimer_->stop();
}

int LApplication::Run() {
  if (!PrepareToRun()) return 1;
  return QApplication::exec();
}

bool LApplication::PrepareToRun() {
  if (!Dialogs::Installed()) Dialogs::Install(std::make_unique<DialogsQt>());
  if (!Questions::Installed()) Questions::Install(std::make_unique<DialogQuestions>());
  if (!SMenu::Maker::Installed()) SMenu::Maker::Install(SMacMenu::NewMaker());
  CommandStatus::Install([] { LCommander::SetUpdateCommandStatus(true); });
  return Guarded([this] {
    MakeMenuBar();
    Initialize();
    SwitchTarget(this);
    UpdateMenus();
    idleTimer_->start();
  });
}

bool LApplication::IsIdleTimerActive() const {
  return idleTimer_->isActive();
}

void LApplication::PauseIdleTime(bool paused) {
  if (paused) {
    idleTimer_->stop();
  } else if (!quitting_) {
    idleTimer_->start();
  }
}

void LApplication::SpendIdleTime() {
  if (inIdleTime_) return;
  struct InIdleTime {
    bool& flag;
    explicit InIdleTime(bool& f) : flag(f) { flag = true; }
    ~InIdleTime() { flag = false; }
  } inIdleTime(inIdleTime_);
  const EventRecord event = EventRecord::Null();
  LPeriodical::DevoteTimeToRepeaters(event);
  LPeriodical::DevoteTimeToIdlers(event);
  if (GetUpdateCommandStatus()) {
    SetUpdateCommandStatus(false);
    UpdateMenus();
  }
}

void LApplication::UpdateMenus() {
  if (menuBar_ != nullptr) menuBar_->UpdateMenus(GetTarget());
}

void LApplication::DoQuit(long saveOption) {
  if (!AttemptQuit(saveOption)) return;
  quitting_ = true;
  idleTimer_->stop();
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
    default:
      return LCommander::ObeyCommand(command, ioParam);
  }
}

void LApplication::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark,
                                     std::uint16_t& mark, std::string& name) {
  if (command == cmd_About || command == cmd_Quit || command == cmd_Preferences) {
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
