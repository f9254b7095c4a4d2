/*
 * Opens the Quick Stamp palette and passes what the user does in it to a QuickStampControls, which
 * does the stamping. Create makes the window, links it to its panes and gives it the document
 * before filling them, since filling reads the document. From then on pane messages arrive at
 * ListenToMessage, and Update fills the panes anew. The two strings below are shared by reference
 * with the controls of each palette, so a choice in one is where the next one starts.
 */
#include "palettes/inspector/QuickStamp.h"

#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/EventRecord.h"
#include "framework/commanders/StDontListen.h"
#include "framework/commanders/UReanimator.h"
#include "framework/windows/Window.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "palettes/inspector/InspectorWindows.h"

namespace {
// The last choice of any Quick Stamp, while the program runs.
std::string theCategory;
std::string theAttribute;
}  // namespace

void QuickStamp::Register() {
  InspectorWindows::RegisterQuickStamp();
  ViewWindows::Register("QuickStamp", [](HypertextDoc& document, Node*) -> ListedView* {
    return Create(document.GetHypertext(), &document);
  });
}

QuickStamp* QuickStamp::Create(Hypertext* document, LCommander* commander) {
  // A window that was not made, or is of another class, gives null from the cast and ends here, so
  // the lines below use the palette unchecked.
  auto* palette = ThrowIfNil(dynamic_cast<QuickStamp*>(LWindow::CreateWindow(kWindow, commander)),
                             "the Quick Stamp palette");
  UReanimator::LinkListenerToBroadcasters(palette, palette, kWindow);
  palette->ForHypertext(document);
  palette->SetParent(document != nullptr ? document->Root() : nullptr);
  palette->Set();
  palette->GetWindow()->Show();
  return palette;
}

// The owner's functions are called at each use rather than now, so the controls follow a later
// change of document, preferences or selection.
QuickStamp::QuickStamp(const SWindowInfo& info, LCommander* superCommander)
    : HypertextViewPalette(info, superCommander),
      controls_(std::make_unique<QuickStampControls>(
          QuickStampControls::Owner{.panes = this,
                                    .commander = this,
                                    .document = [this] { return GetHypertext(); },
                                    .preferences = [this] { return GetPreferences(); },
                                    .selection = [this] { return GetSelectedCells(); }},
          theCategory, theAttribute)) {
  SetType(kKind);
}

void QuickStamp::FinishCreateSelf() { GetWindow()->AllowForDock(); }

void QuickStamp::Set() {
  {
    // Filling sets the pop-ups' values, which must not come back as choices of the user; the
    // palette hears messages again when this block ends.
    StDontListen quiet(this);
    controls_->Set();
  }
  SetInfoPane();
  SetWindowTitle();
}

void QuickStamp::SetInfoPane() {
  const NodeVector selected = GetSelectedCells();
  std::string info;
  if (selected.size() == 1) info = selected.at(0)->Name();
  if (selected.size() > 1) info = std::to_string(selected.size()) + " selected notes";
  SetStaticText(kInfo, info);
}

void QuickStamp::ListenToMessage(MessageT message, void*) {
  switch (message) {
    case QuickStampControls::kAttribute: return controls_->DoAttributeMenu();
    case QuickStampControls::kCategory: return controls_->DoAttributeClassMenu();
    case msg_OK:
      return Apply();
    case msg_UseDefault:
      return controls_->UseDefault();
    default: return;
  }
}

bool QuickStamp::HandleKeyPress(const EventRecord& event) {
  if (event.character != EventRecord::kReturnChar && event.character != EventRecord::kEnterChar) {
    return HypertextViewPalette::HandleKeyPress(event);
  }
  Apply();
  return true;
}

void QuickStamp::Apply() {
  ShowPane(kStamping, true);
  // A long stamp keeps the window busy: the indicator is drawn before it starts.
  ProcessEvents();
  // The destructor hides the indicator on every way out of the stamping below: nothing selected,
  // an unreadable expression or an exception.
  struct Hidden {
    QuickStamp& palette;
    ~Hidden() { palette.ShowPane(kStamping, false); }
  } hidden{*this};
  controls_->Apply();
}

void QuickStamp::Update(const Node* note) {
  // Without a document the panes keep what they show.
  if (GetHypertext() != nullptr) Set();
  HypertextViewPalette::Update(note);
}
