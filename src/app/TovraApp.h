// The application object: the top of the commander chain over the framework's
// LApplication. It starts the program in a fixed order (classes, configuration,
// preferences, recent files, toolbar, Window and Help menus, the tip of the
// day, the user folders), shows the start screen or opens a document, routes
// every file to be opened (an open document comes forward, a tutorial plays,
// an assistant runs, anything else becomes a document), plays the tutorials
// of the Help menu, keeps the recent-files menu, answers the application's
// own commands and, on quitting, asks each modified document to be saved.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/AppMessages.h"
#include "framework/commanders/LApplication.h"
#include "framework/commanders/LBroadcaster.h"
#include "framework/panes/LHintMouseTracker.h"
#include "framework/windows/WindowMenu.h"

class CHelpMenuAttachment;
class Config;
class FileList;
class HypertextDoc;
class Prefs;
class QObject;
class SFile;
class TovraDoc;

class TovraApp : public LApplication, public LBroadcaster {
 public:
  // Menus whose items carry no command of their own.
  static constexpr ResIDT kTutorialMenuID = 135;
  static constexpr ResIDT kRecentFilesMenuID = 201;

  // Results of the start screen.
  static constexpr int kStartAsPreferred = 100;
  static constexpr int kStartTutorial = 101;
  static constexpr int kStartChoose = 103;
  static constexpr int kStartLastDocument = 104;
  static constexpr int kStartQuit = 1;

  static constexpr const char* kConfigurationMissing =
      "Lorrimond cannot find its configuration files. You may need to reinstall Lorrimond.";
  static constexpr const char* kManualName = "Lorrimond User Guide.html";
  static constexpr const char* kReleaseNotesName = "Lorrimond release notes.lrd";

  // A QApplication must exist.
  TovraApp();
  ~TovraApp() override;

  static TovraApp* TheApplication() { return sTheApplication; }
  // The configuration ("config.xml"); null before start-up reads it.
  static Config* Configuration();

  // The string list whose first text is the program's name in questions.
  static constexpr ResIDT kApplicationNameList = 200;

  // Start, then the event loop until the program quits; answers its exit code.
  int Run(const std::vector<std::string>& files);
  // Prepares the program and opens the files given, or runs the start screen
  // when there are none; false when preparing failed. The program may be
  // quitting afterwards (the start screen's Quit, or nothing left on screen).
  bool Start(const std::vector<std::string>& files);
  // Opens each file as the desktop's open-documents request would.
  void OpenFiles(const std::vector<std::string>& files);
  // The open-application request: the start screen, then what it chose.
  void StartUp();
  // Runs the start screen and answers its result (0 when it is switched off).
  virtual int StartScreen();

  // Start-up steps.
  virtual void Register();
  // False, after the warning, when the configuration folder lacks "colors.xml".
  virtual bool CheckForConfigFiles();
  virtual void InitializePreferences();
  virtual Prefs& GetGlobalPrefs();
  virtual void ShowDailyTips();
  // Makes the user folders "favorites", "badges" and "backups" when missing.
  static void MakeUserFolders();

  // Opening and making documents.
  //
  // Routes the file: an open document comes forward; a tutorial plays and an
  // assistant script runs; anything else becomes a document and
  // goes into the recent files. When the file could not be opened and no
  // document of the user's is left, the start screen shows again.
  virtual void OpenDocument(SFile& file);
  virtual TovraDoc* Create(SFile& file);
  virtual TovraDoc* MakeNewDocument();
  virtual void ChooseDocument();
  virtual void OpenLastDocument();
  // The open document of that file; null when none has it.
  HypertextDoc* FindDocument(const SFile& file) const;
  std::vector<HypertextDoc*> Documents() const;
  virtual bool CanEdit() const { return true; }

  // Recent files.
  virtual void UpdateRecentFiles();
  virtual void UpdateRecentFiles(const SFile& file);
  const FileList* RecentFiles() const { return recentFiles_.get(); }

  // Toolbar, manual, release notes.
  virtual void ShowToolbar();
  virtual void ToggleToolbar();
  virtual void ShowManual();
  virtual TovraDoc* ShowReleaseNotes();

  CHelpMenuAttachment* GetHelpMenuAttachment() const { return helpMenu_; }

  bool ObeyCommand(CommandT command, void* ioParam) override;
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) override;
  // Remembers the toolbar's place, then asks each document to close.
  bool AttemptQuitSelf(long saveOption) override;

 protected:
  void MakeMenuBar() override;
  void Initialize() override;
  void ShowAboutBox() override;
  void DoPreferences() override;

 private:
  // What the start screen chose (0: it is switched off).
  void Begin(int choice);
  // OpenDocument without the start screen: whether the file's document is open.
  bool Route(SFile& file);
  // After an open that failed: the start screen when no document of the
  // user's is left, so that there is a window to go on from (a new document
  // when the start screen is switched off).
  void StartAgainWhenNothingIsOpen();
  bool HasUsersDocument() const;
  bool ObeyMenuItem(CommandT command);
  void PlayTutorialItem(int item);
  void AppendFavorites();
  void QuitWhenNoWindowIsLeft();
  static void WireServices();
  static void RegisterClasses();

  static TovraApp* sTheApplication;
  static std::unique_ptr<Config> sConfiguration;

  WindowMenu windowMenu_;
  std::unique_ptr<FileList> recentFiles_;
  CHelpMenuAttachment* helpMenu_ = nullptr;
  // The context of the application's connections to Qt's signals.
  std::unique_ptr<QObject> connections_;
  bool startingUp_ = true;
  // Tells panes with hints where the mouse is.
  std::unique_ptr<LHintMouseTracker> hintTracker_;
};
