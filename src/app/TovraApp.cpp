// The application's construction, start-up and quitting.
#include "app/TovraApp.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "actions/edits/undo/ActionTexts.h"
#include "actions/menus/ApplicationColorMenus.h"
#include "actions/creation/CreationForms.h"
#include "app/ApplicationMenus.h"
#include "app/CFontPopupMenu.h"
#include "app/CHelpMenuAttachment.h"
#include "app/HypertextTips.h"
#include "app/PlacardExportProgress.h"
#include "app/StartupWizard.h"
#include "app/TipWindow.h"
#include "app/TransparentCicnButton.h"
#include "app/UserGuide.h"
#include "app/assistants/WizView.h"
#include "app/tutorials/Tutorial.h"
#include "app/tutorials/TutorialWindow.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "export/exporters/ExportProgress.h"
#include "export/templates/TemplateExportService.h"
#include "net/notes/NoteServices.h"
#include "net/xmlrpc/Ping.h"
#include "net/xmlrpc/RemoteWeblog.h"
#include "foundation/files/FileList.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/Warn.h"
#include "foundation/time/STime.h"
#include "framework/commanders/EntryPoint.h"
#include "framework/commanders/StringLists.h"
#include "language/parser/ActionErrors.h"
#include "language/parser/AgentActionLanguage.h"
#include "palettes/inspector/BadgeMenu.h"
#include "mapwindow/CMapPane.h"
#include "mapwindow/MapPaneMenus.h"
#include "mapwindow/ShapeMenu.h"
#include "mapwindow/TovraMapView.h"
#include "model/profiles/LynxProfiles.h"
#include "otherviews/Explorer.h"
#include "otherviews/ChartView.h"
#include "otherviews/OutlView.h"
#include "otherviews/CloudView.h"
#include "otherviews/IrisView.h"
#include "otherviews/TreemapView.h"
#include "otherviews/timeline/TimelineView.h"
#include "model/seams/NoteConfiguration.h"
#include "palettes/toolbar/Toolbar.h"
#include "palettes/attributes/AttributeView.h"
#include "palettes/info/NetStatus.h"
#include "palettes/toolbar/CTextFind.h"
#include "palettes/info/KeywordView.h"
#include "palettes/info/CInfoView.h"
#include "palettes/info/DocInfoView.h"
#include "palettes/browsers/LinkView.h"
#include "palettes/browsers/LocateView.h"
#include "palettes/browsers/PathView.h"
#include "palettes/toolbar/TovraToolbar.h"
#include "palettes/browsers/HistoryView.h"
#include "palettes/browsers/LynxView.h"
#include "palettes/browsers/StudyView.h"
#include "palettes/inspector/InspectorView.h"
#include "palettes/inspector/QuickStamp.h"
#include "palettes/inspector/FillMenu.h"
#include "textwindow/FontWindowStyle.h"
#include "prefs/desktop/About.h"
#include "prefs/desktop/Config.h"
#include "prefs/preferences/Prefs.h"
#include "prefs/preferences/TovraPrefs.h"
#include "views/DocumentViewMaker.h"
#include "views/Roadmap.h"
#include "views/export/DialogTemplateMenu.h"
#include "views/export/HTMLView.h"
#include "views/export/SmoothTextView.h"
#include "textwindow/FontWindow.h"
#include "textwindow/TovraTextSpace.h"
#include "views/map/ColumnHeader.h"
#include "views/text/WTextView.h"
#include "views/text/TextMenu.h"

// Set at the end of the constructor and cleared by the destructor of the same object, so it is
// null outside an application's life.
TovraApp* TovraApp::sTheApplication = nullptr;
// Static, so it outlasts the application object; Initialize fills it only when it is still empty.
std::unique_ptr<Config> TovraApp::sConfiguration;

TovraApp::TovraApp()
    : recentFiles_(std::make_unique<FileList>()), connections_(std::make_unique<QObject>()) {
  FontWindow::Get();
  // The low 16 bits of the ticks, reduced to 0 to 32766: ticks of 0x18000 give 0x8000, which is
  // 32768, and so a seed of 1.
  std::srand(unsigned((STime::Ticks() & 0xFFFF) % 32767));
  // A program without windows has no menus left to quit from. The check waits
  // until the window that closed is gone; it goes with the application.
  QApplication::setQuitOnLastWindowClosed(false);
  // Serves as context for both the connection and the zero timer, so deleting this one object
  // drops the connection and any check still pending.
  QObject* context = connections_.get();
  QObject::connect(qApp, &QGuiApplication::lastWindowClosed, context, [this, context] {
    QTimer::singleShot(0, context, [this] { Guarded([this] { QuitWhenNoWindowIsLeft(); }); });
  });
  sTheApplication = this;
}

TovraApp::~TovraApp() {
  // Goes first, so that windows closing with the documents below can't call back into an
  // application being destroyed.
  connections_.reset();
  // Documents go before the objects they may still reach.
  const std::vector<LCommander*> subs = GetSubCommanders();
  // Runs over a copy, as a commander may leave the application's list while it is deleted. The
  // last in the list go first.
  for (auto sub = subs.rbegin(); sub != subs.rend(); ++sub) delete *sub;
  recentFiles_.reset();
  // The placard's progress holds back this application's idle time.
  ExportProgress::Install(nullptr);
  if (sTheApplication == this) sTheApplication = nullptr;
}

// Null until Initialize has run.
Config* TovraApp::Configuration() {
  return sConfiguration.get();
}

// Status 1 means that the preparation failed. Start-up may itself have quit, for instance through
// the start screen's Quit button; the event loop is then not entered and the status is 0.
int TovraApp::Run(const std::vector<std::string>& files) {
  if (!Start(files)) return 1;
  if (IsQuitting()) return 0;
  return QApplication::exec();
}

bool TovraApp::Start(const std::vector<std::string>& files) {
  if (!PrepareToRun()) return false;
  Guarded([&] {
    if (files.empty()) {
      StartUp();
    } else {
      OpenFiles(files);
    }
  });
  // Until here the flag holds back the check for a last window, so that the start screen's closing
  // does not end the program. The check is then made once by hand for whatever closed in the
  // meantime.
  startingUp_ = false;
  QuitWhenNoWindowIsLeft();
  return true;
}

void TovraApp::OpenFiles(const std::vector<std::string>& files) {
  bool failed = false;
  for (const std::string& path : files) {
    bool opened = false;
    // Each file is guarded on its own, so trouble with one still leaves the next its turn. The
    // opened flag changes only on Route's answer; a missing file or an error leaves it false. With
    // the second of three files missing, the first and third are still routed and the restart
    // question is asked once, after the loop.
    Guarded([&] {
      std::error_code error;
      if (!std::filesystem::exists(path, error)) {
        warn("Lorrimond cannot find the file \u201C" +
             std::filesystem::path(path).filename().string() + "\u201D.");
        return;
      }
      SFile file = SFile::FromPath(path);
      opened = Route(file);
    });
    failed = failed || !opened;
  }
  // Once every file had its turn, so that one start screen answers them all.
  if (failed) Guarded([this] { StartAgainWhenNothingIsOpen(); });
}

void TovraApp::StartUp() {
  Begin(StartScreen());
}

// Carries out the start screen's answer. A 0, meaning that the screen is switched off, acts like
// the preferred start: reopen the last document or make a new one, as the preference says. An
// answer without a case, such as a dismissal because a document was opened meanwhile, needs
// nothing more.
void TovraApp::Begin(int choice) {
  switch (choice) {
    case 0:
    case kStartAsPreferred:
      if (GetGlobalPrefs().reopenLastDocument) {
        OpenLastDocument();
      } else {
        MakeNewDocument();
      }
      break;
    case kStartLastDocument:
      OpenLastDocument();
      break;
    case kStartQuit:
      DoQuit(0);
      break;
    case kStartTutorial:
      Tutorial::Create(Tutorial::kStartTutorial, this);
      break;
    case kStartChoose:
      ChooseDocument();
      break;
    default:
      break;
  }
}

int TovraApp::StartScreen() {
  // The application is passed twice, as the dialog's commander and as the source whose dismissal
  // message it hears. The wizard lives for this call only and stops listening when it returns.
  StartupWizard wizard(this, this);
  return wizard.Do();
}

void TovraApp::MakeMenuBar() {
  // The menus are registered before the base class builds the bar.
  ApplicationMenus::Register();
  LApplication::MakeMenuBar();
}

// The order matters. Services and window classes come first, since the toolbar and the daily tip
// open windows. The configuration has to exist before its limit is read, and the preferences
// object before its file is loaded into it; the toolbar, the daily tip and their places all depend
// on those loaded values.
void TovraApp::Initialize() {
  Register();
  CheckForConfigFiles();
  if (sConfiguration == nullptr) sConfiguration = std::make_unique<Config>();
  NoteConfiguration::SetUniqueValueLimit(sConfiguration->uniqueValueLimit);
  InitializePreferences();
  GetGlobalPrefs().FromPreferencesFile();
  UpdateRecentFiles();
  Prefs& prefs = GetGlobalPrefs();
  if (prefs.toolbarVisible) {
    ShowToolbar();
    Toolbar::MoveTo(std::int16_t(prefs.toolbarX), std::int16_t(prefs.toolbarY));
  }
  windowMenu_.Initialize();
  helpMenu_ = new CHelpMenuAttachment(kTutorialMenuID);
  AddAttachment(helpMenu_, nullptr, true);
  BadgeMenu::Initialize();
  BadgeMenu::Install();
  FillMenu::Install();
  // Comes after the toolbar is shown, because an opening tip window is placed clear of it.
  ShowDailyTips();
  ShapeMenu::Install();
  MakeUserFolders();
  hintTracker_ = std::make_unique<LHintMouseTracker>();
  hintTracker_->StartIdling();
}

void TovraApp::Register() {
  WireServices();
  RegisterClasses();
}

// The seams the lower libraries ask through, filled with the program's own.
void TovraApp::WireServices() {
  TovraFormat::Install();
  AgentActionLanguage::Install();
  // Profiles installed earlier are kept; the program's own only fill the gap.
  if (WordProfiles::Installed() == nullptr) WordProfiles::Install(std::make_unique<LynxProfiles>());
  ApplicationColorMenus::Install();
  CreationForms::Install();
  // The progress keeps a bare pointer to the application, so it must not outlive it; the
  // destructor takes it out by installing null.
  ExportProgress::Install(std::make_unique<PlacardExportProgress>(TheApplication()));
  TemplateExportService::Install();
  // The message is an argument and not the format, so a percent sign in it is printed as it
  // stands.
  ActionErrors::Install([](const std::string& message) { qWarning("%s", message.c_str()); });
  FontWindowStyle::Install();
  TovraToolbar::InstallMaker();
  DocumentViewMaker::Install();
  DialogTemplateMenu::Install();
  // The maker runs per pane, giving each map pane a menus object bound to it.
  CMapPane::SetMenuMaker([](CMapPane& pane) { return std::make_unique<TovraMapPaneMenus>(pane); });
  // A function and not a pointer, because Initialize registers the services before it makes the
  // configuration: a pointer taken now could be null for good.
  Config::InstallSource([]() -> const Config* { return TovraApp::Configuration(); });
  RemoteWeblog::Install();
  Ping::Install();
  NoteServices::Install();
}

void TovraApp::RegisterClasses() {
  StringLists::Register(kApplicationNameList, {"Lorrimond"});
  ActionTexts::Register();
  TextMenu::Register();
  WTextView::RegisterTexts();
  ColumnHeader::Register();
  TovraTextSpace::Register();
  TovraMapView::Register();
  OutlView::Register();
  ChartView::Register();
  Explorer::Register();
  TreemapView::Register();
  IrisView::Register();
  CloudView::Register();
  TimelineView::Register();
  Roadmap::Register();
  HTMLView::Register();
  SmoothTextView::Register();
  // Has to follow the text windows: it copies their registered resource and fails when there is
  // none.
  TipWindow::Register();
  TovraToolbar::Register();
  CTextFind::Register();
  AttributeView::Register();
  KeywordView::Register();
  HistoryView::Register();
  LynxView::Register();
  StudyView::Register();
  CInfoView::Register();
  DocInfoView::Register();
  LinkView::Register();
  LocateView::Register();
  PathView::Register();
  NetStatus::Register();
  TransparentCicnButton::Register();
  CFontPopupMenu::Register();
  StartupWizard::Register();
  TutorialWindow::Register();
  WizView::Register();
  // The guide's links open as Help > Lorrimond User Guide opens the guide.
  const auto guide = [](std::string title, const char* section) {
    // The section is captured as a bare pointer, so the names passed in must live as long as the
    // links; the title is moved into the link.
    return About::Link{std::move(title), UserGuide::Address(section), [section] { UserGuide::Open(section); }};
  };
  About::Register({guide("Lorrimond User Guide", UserGuide::kContents), guide("What\u2019s New", UserGuide::kWhatsNew),
                   guide("Tips for Experienced Users", UserGuide::kExperiencedUsers)});
  InspectorView::Register();
  QuickStamp::Register();
}

// One file, colors.xml, stands for the whole configuration. When it is missing the user is warned,
// and Initialize goes on regardless of the answer.
bool TovraApp::CheckForConfigFiles() {
  if (SFile::ConfigFile("colors.xml").Exists()) return true;
  warn(kConfigurationMissing);
  return false;
}

void TovraApp::InitializePreferences() {
  TovraPrefs::Initialize();
}

Prefs& TovraApp::GetGlobalPrefs() {
  return Prefs::Get();
}

void TovraApp::MakeUserFolders() {
  SFile old = SFile::UserFolder("Favorites");
  // Renamed before the folders are checked, so that a user's old folder carries on under the new
  // name and no empty one is made in its place.
  if (old.Exists()) old.Rename("favorites");
  if (!SFile::FavoriteFilesFolder().Exists()) SFile::CreateUserFolder("favorites");
  if (!SFile::UserBadgeFolder().Exists()) SFile::CreateUserFolder("badges");
  if (!SFile::BackupFolder().Exists()) SFile::CreateUserFolder("backups");
}

void TovraApp::ShowDailyTips() {
  if (GetGlobalPrefs().dailyTip) HypertextTips::ShowDailyTip(this);
}

void TovraApp::ShowAboutBox() {
  About::Show(GetTarget(), About::kAboutID, "");
}

// Saves the toolbar's place, then asks the documents in turn, and lets the base class decide only
// once all of them agreed. The first refusal answers false and keeps the program running;
// documents asked before it may already have closed.
bool TovraApp::AttemptQuitSelf(long saveOption) {
  // Failing to save the toolbar's place must not keep the user from quitting, so any exception
  // here is dropped.
  try {
    if (Prefs::HasGlobalPrefs() && Toolbar::ToolbarIsVisible()) {
      Prefs& prefs = Prefs::Get();
      const SPoint where = Toolbar::Location();
      prefs.toolbarX = where.h;
      prefs.toolbarY = where.v;
      prefs.ToPreferencesFile();
    }
  } catch (...) {
  }
  for (HypertextDoc* document : Documents()) {
    // Documents of another kind are passed over without being asked here.
    auto* tovra = dynamic_cast<TovraDoc*>(document);
    if (tovra != nullptr && !tovra->AttemptClose(true)) return false;
  }
  return LApplication::AttemptQuitSelf(saveOption);
}

// Quits (asking to save what changed) once no window is left to go on from.
void TovraApp::QuitWhenNoWindowIsLeft() {
  // Windows also close while the program quits, which brings the same signal; without this test it
  // would ask to quit a second time.
  if (startingUp_ || IsQuitting()) return;
  // A tutorial's floating window is one to go on from.
  for (LCommander* sub : GetSubCommanders()) {
    if (dynamic_cast<Tutorial*>(sub) != nullptr) return;
  }
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = widget->windowType();
    // One visible window of an ordinary type is enough to stay. Hidden windows, tool windows,
    // popups and tool tips don't count, so a palette left alone on the screen does not keep the
    // program running.
    if (widget->isVisible() && type != Qt::Tool && type != Qt::Popup && type != Qt::ToolTip) return;
  }
  DoQuit(0);
}
