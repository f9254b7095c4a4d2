// The commands every view handles, their menu status, and the broadcasts the
// view answers from its buttons, the toolbar and its panes.
#include <cstdint>
#include <optional>

#include "document/HypertextDoc.h"
#include "document/QuennscapeViews.h"
#include "document/ViewFactory.h"
#include "framework/commanders/LAction.h"
#include "framework/windows/Window.h"
#include "model/content/CAppleScript.h"
#include "model/content/USound.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/document/Tovra.h"
#include "model/links/Link.h"
#include "model/notes/History.h"
#include "model/notes/Node.h"
#include "model/seams/EditingActions.h"
#include "prefs/Prefs.h"
#include "views/CommandPolicy.h"
#include "views/FontMenu.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"
#include "views/ViewMaker.h"

namespace {

using VF = ViewFactory;

// The Edit menu's Paste.
constexpr CommandT kPaste = 14;

// At most this many text windows open at once from the selection.
constexpr std::size_t kMostTextWindows = 50;

// The document's maker of the older product's and the program's windows.
QuennscapeViews* MakerOf(const HypertextView& view) {
  HypertextDoc* document = view.GetDocument();
  return document != nullptr ? dynamic_cast<QuennscapeViews*>(&document->GetViewMaker()) : nullptr;
}

std::int32_t IntegerAt(const void* param) {
  return param != nullptr ? *static_cast<const std::int32_t*>(param) : 0;
}

Tovra* Editable(Hypertext* model) {
  return dynamic_cast<Tovra*>(model);
}

bool CanPostToWeblog(Hypertext* model) {
  const Tovra* weblog = Editable(model);
  return weblog != nullptr && weblog->CanPostToWeblog();
}

}  // namespace

Node* HypertextView::CommandTarget() const {
  if (Node* note = MyPlace()) return note;
  const NodeVector selected = GetSelectedCells();
  if (selected.size() > 1) {
    for (Node* note : selected) {
      if (note->Father() == parent_) return note;
    }
    for (Node* note : selected) {
      if (parent_ != nullptr && note->IsDescendedFrom(parent_)) return note;
    }
  }
  if (parent_ != nullptr) return parent_;
  if (model_ == nullptr) return nullptr;
  if (Node* first = model_->FirstNode()) return first;
  return model_->Root();
}

bool HypertextView::CanOpen(int kind) const {
  HypertextDoc* document = GetDocument();
  return preferences_ != nullptr && preferences_->GetBoolean("AllowViews") && document != nullptr &&
         document->GetViewMaker().CanMake(kind);
}

void HypertextView::PostEdit(std::unique_ptr<LAction> action) {
  window_->PostAction(std::move(action));
}

// Commands.

// A view without a model still closes: what it cannot handle goes on.
bool HypertextView::ObeyCommand(CommandT command, void* ioParam) {
  if (model_ == nullptr) return LWindow::ObeyCommand(command, ioParam);
  ResIDT menu = 0;
  int item = 0;
  if (IsSyntheticCommand(command, menu, item)) {
    if (!FontMenu::IsFontMenu(menu)) return LWindow::ObeyCommand(command, ioParam);
    GetCommands()->SetFont(FontMenu::ChosenFont(item));
    return true;
  }
  Node* target = CommandTarget();
  if (auto handled = ObeyOpenCommand(command, target)) return *handled;
  if (auto handled = ObeyEditCommand(command, ioParam, target)) return *handled;
  if (auto handled = ObeyViewCommand(command, ioParam, target)) return *handled;
  return LWindow::ObeyCommand(command, ioParam);
}

// The commands that open windows on the target.
std::optional<bool> HypertextView::ObeyOpenCommand(CommandT command, Node* target) {
  QuennscapeViews* maker = MakerOf(*this);
  const bool exists = NodeExists(target);
  const auto open = [&](auto make) {
    if (maker != nullptr) make(*maker);
    return true;
  };
  switch (command) {
    case 1008:
      if (target == nullptr) return false;
      GetCommands()->OpenTextSpaces(GetSelectedCells());
      return true;
    case 1009:
      if (!exists) return false;
      OpenOutline(target);
      return true;
    case 1010:
      if (!exists) return false;
      CloseEditor();
      return open([&](QuennscapeViews& views) { views.MapFor(target); });
    case 1013:
      return exists && open([&](QuennscapeViews& views) { views.Chart(target); });
    case 1017:
      return target != nullptr &&
             open([&](QuennscapeViews& views) { views.Treemap(target->GetOriginal()); });
    case 1050:
      return target != nullptr && open([&](QuennscapeViews& views) { views.Roadmap(target); });
    case 1052:
      return GetInfoFor(target);
    case 1053:
      return target != nullptr && open([&](QuennscapeViews& views) { views.LinkView(target); });
    case 1509:
      return open([&](QuennscapeViews& views) { views.HTMLView(target); });
    case 1510:
      return open([&](QuennscapeViews& views) { views.SmoothTextView(target); });
    case 5000:
    case 5001:
    case 5002:
    case 5003:
      return exists && open([&](QuennscapeViews& views) {
        views.MultiMapFor(target, static_cast<int>(command - 5000));
      });
    case 5006:
      return exists && open([&](QuennscapeViews& views) { views.TimelineView(target); });
    default:
      return std::nullopt;
  }
}

// The commands that change notes.
std::optional<bool> HypertextView::ObeyEditCommand(CommandT command, void* ioParam, Node* target) {
  Node* given = ioParam != nullptr ? static_cast<Node*>(ioParam) : target;
  Tovra* model = Editable(model_);
  EditingActions* editing = EditingActions::Installed();
  switch (command) {
    case kPaste:
      Paste();
      return true;
    case 1042:
      GetCommands()->Rename(target, AllowSeparators());
      return true;
    case 1045:
      CreateSiblingFor(target);
      return true;
    case 1046:
      CreateChildFor(target);
      return true;
    case 1065:
      PromoteChildren(given);
      return true;
    case 1066:
      DemoteSiblings(given);
      return true;
    case 1067:
      PromoteChildren(target);
      return true;
    case 1068:
      DemoteSiblings(target);
      return true;
    case 1207:
      if (model == nullptr) return true;
      if (target == nullptr || target->IsRoot()) {
        if (parent_ != nullptr) model->CreateAt(Tovra::kAgent, parent_, nullptr, false, false);
      } else {
        model->CreateAt(Tovra::kAgent, target->Father(), target, false, false);
      }
      return true;
    case 1208:
      MakeAdornmentOrSeparator(GetSelectedCell());
      return true;
    case 1210:
      if (model == nullptr) return true;
      if (target != nullptr && !target->IsRoot()) {
        model->CreateAt(Tovra::kNote, target->Father(), target, false, AllowSeparators());
        Renamed(target->Brother());
      } else if (parent_ != nullptr) {
        model->CreateAt(Tovra::kNote, parent_, nullptr, false, AllowSeparators());
        Renamed(parent_->Son());
      }
      return true;
    case 1231:
      GetCommands()->ToggleLock(GetSelectedCells());
      return true;
    case 1232:
      if (editing != nullptr) editing->Hoist(MyPlace(), this);
      return true;
    case 1233:
      if (editing != nullptr) editing->Unhoist(this);
      return true;
    case 1250:
      NoteTool(false);
      return true;
    case 1251:
      NoteTool(true);
      return true;
    case 1500:
      MakeAliasFor(GetSelectedCells());
      return true;
    default:
      return std::nullopt;
  }
}

// Navigation, zoom, alignment and the wheel.
std::optional<bool> HypertextView::ObeyViewCommand(CommandT command, void* ioParam, Node* target) {
  switch (command) {
    case 9:
      Print();
      return true;
    case 1002:
      GetCommands()->Backup();
      return true;
    case 1040:
      GetMapPolicy()->Magnify();
      return true;
    case 1041:
      GetMapPolicy()->Shrink();
      return true;
    case 1049:
      GetCommands()->Navigate();
      return true;
    case 1072:
      GetCommands()->GoUp();
      return true;
    case 1073:
      StartNewLink();
      return true;
    case 1205:
      GoToOriginal(target);
      return true;
    case 1206:
      ExpandView();
      return true;
    case 1220:
      model_->AlignSelection("Left");
      return true;
    case 1221:
      model_->AlignSelection("Center");
      return true;
    case 1222:
      model_->AlignSelection("Right");
      return true;
    case 1225:
      if (Tovra* weblog = Editable(model_)) weblog->PostToWeblog();
      return true;
    case 1226:
      if (Tovra* weblog = Editable(model_)) weblog->GetRecentPosts();
      return true;
    case 1223:
      MouseWheel(10 * IntegerAt(ioParam));
      return true;
    case 1228:
      MouseWheelShift(10 * IntegerAt(ioParam));
      return true;
    case 1234:
      MouseWheelHorizontal(10 * IntegerAt(ioParam));
      return true;
    case 1235:
      MouseWheelHorizontalShift(10 * IntegerAt(ioParam));
      return true;
    case 1241:
      FontPanelSelection(static_cast<FontPanelData*>(ioParam));
      return true;
    default:
      return std::nullopt;
  }
}

// Command status.

void HypertextView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark,
                                      std::uint16_t& mark, std::string& name) {
  ResIDT menu = 0;
  int item = 0;
  if (IsSyntheticCommand(command, menu, item)) {
    if (!FontMenu::IsFontMenu(menu)) {
      LWindow::FindCommandStatus(command, enabled, usesMark, mark, name);
      return;
    }
    enabled = true;
    FontMenu::MarkItem(CurrentFont());
    return;
  }
  usesMark = false;
  if (FindViewCommandStatus(command, enabled, name)) return;
  if (FindEditCommandStatus(command, enabled, name)) return;
  LWindow::FindCommandStatus(command, enabled, usesMark, mark, name);
}

// Windows, navigation and zoom; false for a command not listed here.
bool HypertextView::FindViewCommandStatus(CommandT command, bool& enabled, std::string&) {
  const Node* selected = MyPlace();
  switch (command) {
    case 9:
      enabled = CanPrint();
      return true;
    case 208:
      enabled = selected != nullptr;
      return true;
    case 212:
    case 1223:
    case 1228:
    case 1234:
    case 1235:
      enabled = true;
      return true;
    case 1002:
      enabled = model_ != nullptr && model_->GetHistory().CanBackup();
      return true;
    case 1008: {
      const std::size_t count = GetSelectedCells().size();
      enabled = model_ != nullptr && CanOpen(VF::kText) && count >= 1 && count <= kMostTextWindows;
      return true;
    }
    case 1009:
      enabled = CanOpen(VF::kOutline);
      return true;
    case 1010:
      enabled = CanOpen(VF::kMap);
      return true;
    case 1013:
      enabled = CanOpen(VF::kChart);
      return true;
    case 1017:
      enabled = CanOpen(VF::kTreemap);
      return true;
    case 1052:
      enabled = CanOpen(VF::kInfo);
      return true;
    case 5006:
      enabled = CanOpen(VF::kTimeline);
      return true;
    // The multi-maps are views this program does not have.
    case 5000:
    case 5001:
    case 5002:
    case 5003:
      enabled = false;
      return true;
    case 1040:
      enabled = GetMapPolicy()->CanMagnify();
      return true;
    case 1041:
      enabled = GetMapPolicy()->CanShrink();
      return true;
    case 1049:
      enabled = GetCommands()->CanNavigate();
      return true;
    case 1050:
      enabled = CanOpen(VF::kRoadmap) && selected != nullptr && !selected->IsRoot();
      return true;
    case 1053:
      enabled = CanOpen(VF::kLinks) && selected != nullptr && !selected->OutboundLinks().empty();
      return true;
    case 1072:
      enabled = !(selected != nullptr && selected->IsRoot());
      return true;
    case 1205:
      enabled = selected != nullptr && selected->IsAlias();
      return true;
    case 1206:
      enabled = false;
      return true;
    case 1220:
    case 1221:
    case 1222:
      enabled = selected != nullptr;
      return true;
    case 1225:
      enabled = CanPostToWeblog(model_) && !GetSelectedCells().empty();
      return true;
    case 1226:
      enabled = CanPostToWeblog(model_);
      return true;
    default:
      return false;
  }
}

// Edits; false for a command not listed here.
bool HypertextView::FindEditCommandStatus(CommandT command, bool& enabled, std::string& name) {
  Node* selected = MyPlace();
  const bool editable = CanEdit();
  const bool inner = editable && selected != nullptr && !selected->IsRoot();
  switch (command) {
    case kPaste:
      enabled = CanPaste();
      return true;
    case 1042:
      enabled = inner;
      return true;
    case 1045:
    case 1046:
      enabled = editable && selected != nullptr;
      return true;
    case 1067:
      enabled = inner && selected->HasChildren();
      return true;
    case 1068:
      enabled = inner && selected->Brother() != nullptr && selected->AcceptsDrop(selected->Brother());
      return true;
    case 1073:
      enabled = model_ != nullptr && editable && GetSelectedCells().size() == 1;
      return true;
    case 1207:
    case 1210:
      enabled = editable;
      return true;
    case 1208:
      enabled = false;
      return true;
    case 1231:
      name = LockMenuString();
      enabled = !name.empty() && editable;
      if (name.empty()) name = "Lock";
      return true;
    case 1250:
      enabled = selected != nullptr;
      return true;
    case 1251:
      enabled = selected != nullptr && selected->CanReceiveChildren();
      return true;
    case 1500:
      enabled = CanMakeAliases(GetSelectedCells());
      return true;
    default:
      return false;
  }
}

// Broadcasts.

void HypertextView::ListenToMessage(MessageT message, void* ioParam) {
  CommandPolicy* commands = GetCommands();
  switch (message) {
    case msg_GoUp:
      return commands->GoUp();
    case msg_GoRight:
      return commands->GoRight();
    case msg_GoDown:
    case msg_GoDownAlternative:
      return commands->GoDown();
    case msg_GoLeft:
      return commands->GoLeft();
    case msg_OpenView:
      return commands->OpenView();
    case msg_FollowTextLink:
      commands->FollowTextLink(IntegerAt(ioParam));
      return;
    case msg_FollowWord:
      if (ioParam != nullptr) commands->FollowPlainLink(*static_cast<const std::string*>(ioParam));
      return;
    case msg_GoBack:
      return commands->Backup();
    case msg_BrowseLinks:
      commands->BrowseLinks();
      return;
    case msg_GoToFirstNote:
      if (model_ != nullptr) GoTo(model_->FirstNode(), 0, false);
      return;
    case msg_FollowLink:
      commands->FollowGraphicsLink(static_cast<const Link*>(ioParam));
      return;
    case msg_Magnify:
      return GetMapPolicy()->Magnify();
    case msg_Shrink:
      return GetMapPolicy()->Shrink();
    case msg_Navigate:
      commands->Navigate();
      return;
    default:
      ListenToButton(message, ioParam);
  }
}

// The toolbar's tools and the buttons of the text window.
void HypertextView::ListenToButton(MessageT message, void* ioParam) {
  Tovra* model = Editable(model_);
  Node* selected = GetSelectedCell();
  Node* note = static_cast<Node*>(ioParam);
  const std::int32_t value = IntegerAt(ioParam);
  switch (message) {
    case msg_NoteTool:
      NoteTool(false);
      return;
    case msg_LinkTool:
      TrackLinkTool();
      return;
    case msg_NoteToolAlternative:
      NoteTool(true);
      return;
    case msg_MakeAgent:
    case msg_MakeAdornment: {
      const int kind = message == msg_MakeAgent ? Tovra::kAgent : Tovra::kAdornment;
      if (model == nullptr) return;
      if (selected != nullptr && selected->Father() != nullptr) {
        model->CreateAt(kind, selected->Father(), selected, false, false);
      } else if (parent_ != nullptr) {
        Node* after = kind == Tovra::kAdornment ? parent_->YoungestSon() : nullptr;
        model->CreateAt(kind, parent_, after, false, false);
      }
      return;
    }
    case msg_ToolbarHidden:
    case msg_ToolbarShown:
      if (model_ != nullptr) model_->ShowingToolbar(message == msg_ToolbarShown);
      return;
    case msg_OpenText:
      if (note != nullptr) ViewMaker::OpenView(VF::kText, note);
      return;
    case msg_GoTo:
      if (note != nullptr) GoTo(note, 0, false);
      return;
    case msg_GoInside:
      if (note != nullptr) GetCommands()->GoInside(note);
      return;
    case msg_SoundMenu:
      if (value == 1) PlaySound();
      if (value == 2) StopSound();
      if (value == 4) CopySound();
      if (value == 5) PasteSound();
      if (value == 6) ClearSound();
      if (value == 8) RecordSound();
      return;
    case msg_SoundDropped:
      if (ioParam != nullptr) SetSound(static_cast<const USound*>(ioParam)->GetSound());
      return;
    case msg_ScriptMenu:
      if (value == 1) PlayScript();
      if (value == 3) ClearScript();
      return;
    case msg_ScriptDropped:
      if (ioParam != nullptr) SetScript(std::move(*static_cast<std::unique_ptr<CAppleScript>*>(ioParam)));
      return;
    case msg_SetScale:
      GetMapPolicy()->SetScale(value);
      return;
    case msg_ExpandView:
      ExpandView();
      return;
    case msg_FileMenu:
      if (value == 1) LaunchFile();
      if (value == 3) ClearFile();
      if (value == 4) BrowseFile();
      return;
    default:
      return;
  }
}
