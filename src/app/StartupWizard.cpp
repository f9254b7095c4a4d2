/*
 * Lays out the start screen in code and runs it in a loop until an answer ends it, the answer
 * being the message of the button pressed. Register has to supply the window before a
 * StartupWizard is constructed on its ID. Besides the buttons, a dismissal from the source it
 * listens to and Ctrl-Q end the screen.
 */
#include "app/StartupWizard.h"

#include "app/UserGuide.h"
#include "foundation/core/Failure.h"
#include "foundation/core/VersionResource.h"
#include "framework/commanders/EventRecord.h"
#include "framework/commanders/LBroadcaster.h"
#include "framework/controls/LCheckBox.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/panes/PaneResources.h"
#include "framework/windows/LDialogBox.h"
#include "prefs/preferences/Prefs.h"

namespace {

SPaneInfo PaneAt(PaneIDT paneID, const SRect& frame, LView& window) {
  SPaneInfo info;
  info.paneID = paneID;
  info.frame = frame;
  info.superView = &window;
  return info;
}

struct Choice {
  MessageT message;
  const char* title;
};

// The message is at once the button's pane ID, what it broadcasts and what Do returns, so Resource
// can list the broadcasters by message.
constexpr Choice kChoices[] = {
    {msg_AsPreferred, "Start Lorrimond"},
    {msg_LastDocument, "Open My Last Document"},
    {msg_Choose, "Open a Document\u2026"},
    {msg_Tutorial, "Take the Tutorial"},
    {msg_Quit, "Quit"},
};

void Build(LView& window, LCommander*) {
  new LStaticText(PaneAt(kNoPaneID, SRect(24, 16, 456, 40), window), "Welcome to Lorrimond");
  new LStaticText(PaneAt(StartupWizard::kVersionText, SRect(24, 42, 456, 62), window), "");
  // Five buttons at steps of 34 run from 76 to 212 and leave top at 246; the check box then takes
  // 254 to 276 in a window 290 high. A further choice needs a taller window.
  std::int32_t top = 76;
  for (const Choice& choice : kChoices) {
    new LPushButton(PaneAt(choice.message, SRect(24, top, 260, top + 26), window), choice.message,
                    choice.title);
    top += 34;
  }
  new LPushButton(PaneAt(msg_ExperiencedUsers, SRect(280, 76, 456, 102), window),
                  msg_ExperiencedUsers, "Tips for Experienced Users");
  new LPushButton(PaneAt(msg_WhatsNew, SRect(280, 110, 456, 136), window), msg_WhatsNew,
                  "What\u2019s New");
  new LCheckBox(PaneAt(StartupWizard::kDontShowAgain, SRect(24, top + 8, 456, top + 30), window),
                msg_DontShowAgain, LCheckBox::kOff, "Don\u2019t show this window again");
}

WindowResource Resource() {
  WindowResource resource;
  resource.classID = LDialogBox::class_ID;
  resource.window.title = "Lorrimond";
  resource.window.bounds = SRect(0, 0, 480, 290);
  resource.window.layer = SWindowInfo::Layer::kModal;
  resource.window.resizable = false;
  resource.window.centred = true;
  resource.window.defaultButton = msg_AsPreferred;
  resource.build = Build;
  resource.broadcasters = {
      msg_AsPreferred, msg_LastDocument,     msg_Choose,   msg_Tutorial,
      msg_Quit,        msg_ExperiencedUsers, msg_WhatsNew, StartupWizard::kDontShowAgain};
  return resource;
}

}  // namespace

StartupWizard* StartupWizard::sShowing = nullptr;

void StartupWizard::Register() {
  WindowResource::Register(kWindowID, Resource());
}

StartupWizard::StartupWizard(LCommander* commander, LBroadcaster* source)
    : PDialog(kWindowID, commander), source_(source) {
  if (source_ != nullptr) source_->AddListener(this);
}

StartupWizard::~StartupWizard() {
  if (source_ != nullptr) source_->RemoveListener(this);
  // Clears the pointer when an exception left Do before its own reset, and leaves another screen's
  // pointer alone.
  if (sShowing == this) sShowing = nullptr;
}

int StartupWizard::Do() {
  ThrowIfNot(Prefs::HasGlobalPrefs(), "the start screen needs the preferences");
  Prefs& prefs = Prefs::Get();
  // TovraApp::Begin treats this 0 like the button for the preferred start.
  if (!prefs.lorrimond5Wizard) return 0;
  SetStaticText(kVersionText, VersionResource(VersionResource::kProgram).LongVersion().c_str());
  Show();
  sShowing = this;
  result_ = 0;
  done_ = false;
  while (!done_) {
    const MessageT message = DoDialog();
    // HandleKeyPress may have set done_ while DoDialog was waiting; Quit then wins over whatever
    // message came back.
    result_ = done_ ? msg_Quit : message;
    switch (result_) {
      case msg_Nothing:
      case msg_DontShowAgain:
        break;
      case msg_ExperiencedUsers:
        ExperiencedUsers();
        break;
      case msg_WhatsNew:
        WhatsNew();
        break;
      // Every other message ends the screen, the msg_Cancel of a dismissal included.
      default:
        done_ = true;
    }
  }
  sShowing = nullptr;
  Hide();
  // The preference says whether to show the screen, so a ticked box stores false. It is read after
  // the loop and so counts for every answer, Quit too.
  prefs.lorrimond5Wizard = !GetCheckbox(kDontShowAgain);
  return result_;
}

void StartupWizard::ListenToMessage(MessageT message, void* ioParam) {
  // The source's dismissal is passed on as a cancel, which the dialog already knows how to end on.
  PDialog::ListenToMessage(message == msg_DismissStartScreen ? msg_Cancel : message, ioParam);
}

bool StartupWizard::HandleKeyPress(const EventRecord& event) {
  const bool commandQ = (event.what == EventRecord::kKeyDown) &&
                        event.Has(EventRecord::kCommandKey) && !event.Has(EventRecord::kShiftKey) &&
                        (event.character == U'q' || event.character == U'Q');
  if (!commandQ) return PDialog::HandleKeyPress(event);
  result_ = msg_Quit;
  done_ = true;
  // Gives the waiting DoDialog a message to return with; done_ is set first so that the loop sees
  // it.
  PDialog::ListenToMessage(msg_Quit, nullptr);
  return true;
}

void StartupWizard::WhatsNew() {
  UserGuide::Open(UserGuide::kWhatsNew);
}

void StartupWizard::ExperiencedUsers() {
  UserGuide::Open(UserGuide::kExperiencedUsers);
}
