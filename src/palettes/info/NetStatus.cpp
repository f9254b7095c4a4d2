/*
 * Builds a small status window and keeps its controls in step with one document. Set fills the
 * message, the bar and the button, reading the document and the installed network services afresh
 * each time, since no progress is stored here. It runs when the window is finished, again once
 * Create has attached the document, after a press of the button, and on each fetch progress
 * message that ear_ hears. The agent's name takes a separate path, from ear_ to SetAgent.
 */
#include "palettes/info/NetStatus.h"

#include <algorithm>

#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/URegistrar.h"
#include "framework/commanders/UReanimator.h"
#include "framework/controls/LControl.h"
#include "framework/controls/LProgressBar.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/panes/PaneResources.h"
#include "framework/windows/Window.h"
#include "model/document/Tovra.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentPrefs.h"
#include "model/seams/NetworkServices.h"

namespace {

constexpr std::int32_t kWidth = 300;
constexpr std::int32_t kHeight = 124;
constexpr std::int32_t kMargin = 10;
constexpr std::int32_t kLineHeight = 20;
constexpr std::int32_t kButtonWidth = 150;
constexpr std::int32_t kButtonHeight = 26;

SPaneInfo At(PaneIDT id, const SRect& frame, LView* super) {
  return {.paneID = id, .frame = frame, .bindings = {true, true, true, false}, .superView = super};
}

// Stacks the panes downward with a running top: message at 10, bar at 34 and 14 high, agent's name
// at 54, button from 80 to 106, which leaves 18 of kHeight's 124. A larger step moves all the
// later panes, so kHeight has to grow with it. The pointers are not kept; the other methods find
// the panes by ID.
void BuildPalette(LView& window, LCommander*) {
  std::int32_t top = kMargin;
  new LStaticText(At(NetStatus::kStatus, SRect(kMargin, top, kWidth - kMargin, top + kLineHeight), &window), "");
  top += kLineHeight + 4;
  new LProgressBar(At(NetStatus::kProgress, SRect(kMargin, top, kWidth - kMargin, top + kLineHeight - 6), &window), 0,
                   0, 1);
  top += kLineHeight;
  new LStaticText(At(NetStatus::kAgent, SRect(kMargin, top, kWidth - kMargin, top + kLineHeight), &window), "");
  top += kLineHeight + 6;
  new LPushButton(
      At(NetStatus::kUpdateNow,
         SRect(kWidth - kMargin - kButtonWidth, top, kWidth - kMargin, top + kButtonHeight),
         &window),
      msg_UpdateNow, "Update Now");
}

}  // namespace

void NetStatus::Register() {
  URegistrar::RegisterClass<NetStatus>(class_ID);
  SWindowInfo info;
  info.title = "Network Status";
  info.bounds = SRect(640, 560, 640 + kWidth, 560 + kHeight);
  info.minimumWidth = kWidth;
  info.minimumHeight = kHeight;
  WindowResource::Register(kWindow, {class_ID, info, BuildPalette, {kUpdateNow}});
  ViewWindows::Register("NetStatus", [](HypertextDoc& document, Node*) -> ListedView* {
    return Create(document.GetHypertext(), &document);
  });
}

NetStatus* NetStatus::Create(Hypertext* document, LCommander* commander) {
  auto* palette = ThrowIfNil(dynamic_cast<NetStatus*>(LWindow::CreateWindow(kWindow, commander)),
                             "the Network Status palette");
  UReanimator::LinkListenerToBroadcasters(palette, palette, kWindow);
  // CreateWindow is not given the document, so Set has to run again once ForHypertext has attached
  // it. A null document is allowed: the parent is then null and no listener is added.
  palette->ForHypertext(document);
  palette->SetParent(document != nullptr ? document->Root() : nullptr);
  palette->Set();
  if (document != nullptr) document->AddListener(&palette->ear_);
  palette->SetWindowTitle();
  palette->GetWindow()->Show();
  return palette;
}

NetStatus::NetStatus(const SWindowInfo& info, LCommander* superCommander)
    : HypertextViewPalette(info, superCommander) {
  SetType(kKind);
}

NetStatus::~NetStatus() = default;

void NetStatus::FinishCreateSelf() {
  GetWindow()->AllowForDock();
  ListenTo(kUpdateNow);
  Set();
  StartListening();
}

// Walks the notes in Next order from the root, which counts too if it qualifies. Without a
// document the answer is 0.
std::size_t NetStatus::Fetchable() const {
  const Hypertext* model = GetHypertext();
  std::size_t count = 0;
  for (const Node* note = model != nullptr ? model->Root() : nullptr; note != nullptr; note = note->Next()) {
    if (!note->IsAlias() && note->GetBoolean("AutoFetch")) ++count;
  }
  return count;
}

bool NetStatus::CheckingEmail() const {
  const Hypertext* model = GetHypertext();
  return model != nullptr && model->GetPreferences().GetBoolean("CheckMail");
}

// The bar counts the work done out of the work there is; it shows only while
// some is left.
void NetStatus::Set() {
  // Changing the controls below could send messages back to this palette, so listening stops
  // first. The method ends with listening on, whatever it was before.
  StopListening();
  const std::size_t work = Fetchable() + (CheckingEmail() ? 1 : 0);
  if (auto* button = Get<LControl>(kUpdateNow)) {
    if (work != 0) {
      button->Enable();
    } else {
      button->Disable();
    }
  }
  const NetworkServices* network = NetworkServices::Installed();
  // Without installed services a default Progress stands in, so the lines below need no null
  // check.
  const NetworkServices::Progress progress =
      network != nullptr ? network->ProgressOf(GetHypertext()) : NetworkServices::Progress{};
  if (auto* status = Get<LPane>(kStatus)) status->SetDescriptor(progress.message);
  if (auto* bar = Get<LControl>(kProgress)) {
    if (progress.toDo == 0) {
      bar->Hide();
    } else {
      // Three fetching notes and the mail check make work 4; with 1 left to do, the bar stands at
      // 3 of 4. With 6 left, the total becomes 6 and the bar stands at 0. Without the max, 4 - 6
      // would wrap, as both are unsigned.
      const std::size_t total = std::max(work, progress.toDo);
      bar->SetMaxValue(static_cast<std::int32_t>(total));
      bar->SetValue(static_cast<std::int32_t>(total - progress.toDo));
      bar->Show();
    }
  }
  StartListening();
}

void NetStatus::SetAgent(const std::string& name) {
  if (!name.empty()) {
    if (auto* agent = Get<LPane>(kAgent)) agent->SetDescriptor(name);
  }
  Refresh();
}

std::string NetStatus::WindowTitle() const { return "Network Status"; }

void NetStatus::ListenToMessage(MessageT message, void*) {
  if (message != msg_UpdateNow) return;
  if (auto* model = dynamic_cast<Tovra*>(GetHypertext())) model->UpdateAllFromNetwork(true);
  Set();
}

void NetStatus::DocumentEar::ListenToMessage(long message, const void* data) {
  if (message == Hypertext::kFetchProgress) {
    palette_.Set();
  } else if (message == Hypertext::kAgentRunning && data != nullptr) {
    // The data arrives untyped, so whoever sends kAgentRunning must pass a std::string. UpdatePort
    // follows so that the new name is drawn without waiting for a later update.
    palette_.SetAgent(*static_cast<const std::string*>(data));
    palette_.UpdatePort();
  }
}

void NetStatus::Update(const Node* note) {
  if (GetHypertext() != nullptr) HypertextViewPalette::Update(note);
}
