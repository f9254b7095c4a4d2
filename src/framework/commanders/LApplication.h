// The application object: the top of the commander chain, the owner of the
// menu bar and of the one idle timer that gives periodicals their time. It
// answers the framework's own commands (About, Quit, Preferences, Page
// Setup) and keeps the menus' command status up to date. A QApplication
// must exist first.
// The idle timer runs only while something is due (a periodical, the menus'
// status, a pass after the user's input), so an idle program sleeps.
#pragma once

#include <memory>

#include "framework/commanders/LCommander.h"

class Dialogs;
class LMenuBar;
class QObject;
class QTimer;

class LApplication : public LCommander {
 public:
  // The menu bar the application makes from the registered resources.
  static constexpr ResIDT kInitialMenuBar = 128;
  // Passes come at most once a tick of 1/60 s.
  static constexpr int kIdleIntervalMilliseconds = 16;

  LApplication();
  ~LApplication() override;

  // Runs the program: PrepareToRun, then Qt's event loop until the program
  // quits; answers the loop's exit code, or 1 when preparing failed.
  virtual int Run();
  // Makes the menu bar, initialises the program, becomes the target, brings
  // the menus up to date and schedules idle time. Installs the desktop's
  // dialogs and questions, and the maker of SMenu's menus, unless others are
  // installed already; the desktop's dialogs go with the application, so
  // that none of their windows outlives the QApplication. A failure is
  // reported and the answer is false.
  bool PrepareToRun();

  LMenuBar* GetMenuBar() const { return menuBar_.get(); }
  // Whether a pass is scheduled: something is due, and idle time runs.
  bool IsIdleTimerActive() const;
  // Sets the idle timer for the first thing due, or stops it when none is.
  void ScheduleIdleTime();
  // Holds idle time back (and lets it go again) while a long operation lets
  // the desktop's events in, so that no periodical runs in the middle of it.
  void PauseIdleTime(bool paused);

  // One idle pass, as the idle timer makes it: the repeaters, the idlers, and
  // the menus' status when it was marked for updating; then the next pass is
  // scheduled. A pass that starts inside another (a modal dialog opened from
  // idle time) does nothing.
  void SpendIdleTime();
  // Asks the current target for the status of every menu item.
  void UpdateMenus();
  // The same, when a command has marked the menus out of date since.
  void UpdateMenusIfMarked();

  // Quits when every commander agrees (AttemptQuit).
  virtual void DoQuit(long saveOption);
  bool IsQuitting() const { return quitting_; }

  bool ObeyCommand(CommandT command, void* ioParam) override;
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) override;

 protected:
  // The menu bar from resource kInitialMenuBar.
  virtual void MakeMenuBar();
  void SetMenuBar(std::unique_ptr<LMenuBar> menuBar);
  // The program's own start-up; nothing here.
  virtual void Initialize();
  virtual void ShowAboutBox();
  virtual void DoPreferences();

 private:
  std::unique_ptr<LMenuBar> menuBar_;
  std::unique_ptr<QTimer> idleTimer_;
  std::unique_ptr<QObject> inputWatch_;
  // The desktop's dialogs this application installed; null when others were.
  Dialogs* ownDialogs_ = nullptr;
  bool running_ = false;
  bool paused_ = false;
  bool inIdleTime_ = false;
  bool quitting_ = false;
};
