// The menu commands of the program's own documents, looked at before those
// every document answers: saving, closing, the colour and stamps menus, the
// windows and palettes of the program's views, and the agents.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actions/edits/BundleAttributeAction.h"
#include "actions/menus/ColorMenu.h"
#include "actions/edits/NodeColorAction.h"
#include "actions/edits/StampAction.h"
#include "document/ListedView.h"
#include "document/TovraDoc.h"
#include "document/ViewFactory.h"
#include "document/Views.h"
#include "framework/windows/Window.h"
#include "foundation/seams/Questions.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/document/StInscribeAllViews.h"
#include "model/document/StampMenu.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"

namespace {

using VF = ::ViewFactory;

constexpr CommandT kSave = 5;
constexpr CommandT kSaveAs = 6;
constexpr CommandT kRevert = 7;
constexpr CommandT kExportHTML = 1021;
constexpr CommandT kSaveAsReader = 1075;
constexpr CommandT kCloseFile = 1079;
constexpr CommandT kExport = 1082;
constexpr CommandT kAutomaticAgents = 1514;
constexpr CommandT kUpdateAgents = 1515;
constexpr CommandT kPing = 1519;

// Which note a window opens on.
enum class NoteChoice { kNone, kSelected, kFirstSelected };
// When the command is enabled, besides its window being part of the program.
enum class Needs { kAlways, kEditable, kSelected, kFirstSelected };

struct ViewCommand {
  CommandT command;
  int kind;
  NoteChoice note;
  Needs needs;
  // The item carries the check mark of an open, shown window of its kind.
  bool marked;
};

const std::vector<ViewCommand>& ViewCommands() {
  using C = NoteChoice;
  using N = Needs;
  static const std::vector<ViewCommand> commands = {
      {1236, VF::kLynx, C::kSelected, N::kAlways, true},
      {1237, VF::kCloud, C::kSelected, N::kAlways, false},
      {1505, VF::kAttributePalette, C::kNone, N::kEditable, false},
      {1506, VF::kQuickStamp, C::kNone, N::kEditable, true},
      {1507, VF::kAttributePalette, C::kNone, N::kEditable, true},
      {1508, VF::kExplorer, C::kSelected, N::kSelected, false},
      {1509, VF::kHTMLView, C::kSelected, N::kSelected, false},
      {1510, VF::kTextExportView, C::kFirstSelected, N::kFirstSelected, false},
      {1511, VF::kNetworkStatus, C::kNone, N::kAlways, true},
      {1512, VF::kStudy, C::kSelected, N::kAlways, false},
      {1562, VF::kInspector, C::kNone, N::kEditable, true},
  };
  return commands;
}

const ViewCommand* FindViewCommand(CommandT command) {
  for (const ViewCommand& row : ViewCommands()) {
    if (row.command == command) return &row;
  }
  return nullptr;
}

Node* FirstSelected(Hypertext* model) {
  SelectionPolicy* selection = model != nullptr ? model->Selection() : nullptr;
  return selection != nullptr ? selection->GetFirstSelectedCell() : nullptr;
}

std::size_t SelectionCount(Hypertext* model) {
  SelectionPolicy* selection = model != nullptr ? model->Selection() : nullptr;
  return selection != nullptr ? selection->SelectionCount() : 0;
}

// An item of the colour menu colours the selected note, or else every
// selected note; false for any other command.
bool ObeyColorMenuCommand(TovraDoc& document, CommandT command) {
  ResIDT menu = 0;
  int item = 0;
  if (!LCommander::IsSyntheticCommand(command, menu, item) || !ColorMenu::IsColorMenuID(menu)) return false;
  Hypertext* model = document.GetHypertext();
  const std::string color = ColorMenu::ChosenColorName(item);
  if (Node* note = document.SelectedNote()) {
    document.PostAction(std::make_unique<NodeColorAction>(note, color));
  } else if (SelectionCount(model) != 0) {
    document.PostAction(std::make_unique<BundleColorAction>(model->Selection()->GetSelectedCells(), color));
  }
  return true;
}

// The item whose colour every selected note has carries the check mark.
bool FindColorMenuStatus(TovraDoc& document, CommandT command, bool& enabled, bool& usesMark,
                         std::uint16_t& mark) {
  ResIDT menu = 0;
  int item = 0;
  if (!LCommander::IsSyntheticCommand(command, menu, item) || !ColorMenu::IsColorMenuID(menu)) return false;
  Hypertext* model = document.GetHypertext();
  enabled = document.SelectedNote() != nullptr || SelectionCount(model) != 0;
  usesMark = true;
  const bool shared = enabled && model->Selection()->GetSelectedCells().ColorOf("Color") ==
                                     ColorMenu::ChosenColorName(item);
  mark = shared ? kCheckMark : 0;
  return true;
}

}  // namespace

bool TovraDoc::ObeyCommand(CommandT command, void* ioParam) {
  Hypertext* model = GetHypertext();
  if (model == nullptr) return false;
  if (ObeyColorMenuCommand(*this, command)) return true;
  if (ObeyStampCommand(command)) return true;
  if (const ViewCommand* row = FindViewCommand(command)) {
    Node* note = row->note == NoteChoice::kSelected        ? SelectedNote()
                 : row->note == NoteChoice::kFirstSelected ? FirstSelected(model)
                                                           : nullptr;
    ViewFactory(row->kind, note, false);
    return true;
  }
  switch (command) {
    case kSave:
      if (IsSpecified()) {
        DoSave();
      } else {
        SaveAs();
      }
      return true;
    case kSaveAs:
      SaveAs();
      return true;
    case kExportHTML:
      ExportHTML(true);
      return true;
    case kRevert:
      if (Questions::Current().AskToRevert(GetDocumentName())) DoRevert();
      return true;
    case kSaveAsReader:
      SaveAsReader();
      return true;
    case kExport:
      UpdateAgents(true);
      Export();
      return true;
    case kCloseFile:
      // The document may be gone now.
      CloseFromMenu();
      return true;
    case kAutomaticAgents:
      GetPreferences().automaticAgentUpdate = !GetPreferences().automaticAgentUpdate;
      return true;
    case kUpdateAgents:
      UpdateAgents(true);
      return true;
    case kPing:
      DoPings();
      return true;
    default:
      return HypertextDoc::ObeyCommand(command, ioParam);
  }
}

bool TovraDoc::ObeyStampCommand(CommandT command) {
  ResIDT menu = 0;
  int item = 0;
  if (!IsSyntheticCommand(command, menu, item) || !StampMenu::IsStampMenuID(menu)) return false;
  Hypertext* model = GetHypertext();
  SelectionPolicy* selection = model->Selection();
  Stamp stamp;
  if (selection == nullptr || !StampMenu::Get(item, stamp)) return selection != nullptr;
  const NodeVector& notes = selection->GetSelectedCells();
  // A stamp chosen again while one runs does nothing.
  if (!notes.empty() && !model->IsBusy()) PostAction(std::make_unique<StampAction>(notes, stamp));
  return true;
}

void TovraDoc::Export() {
  Hypertext* model = GetHypertext();
  if (model == nullptr) return;
  StInscribeAllViews inscribe(this);
  UpdateAgents(true);
  ViewFactory(VF::kTextExportView, model->Root(), false);
}

void TovraDoc::CloseFromMenu() {
  StopIdling();
  // A document the user keeps goes on with its rules and agents.
  if (!AttemptClose(true)) StartIdling(kIdleSeconds);
}

void TovraDoc::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark,
                                 std::uint16_t& mark, std::string& name) {
  usesMark = false;
  Hypertext* model = GetHypertext();
  const bool selected = SelectedNote() != nullptr || SelectionCount(model) != 0;
  if (FindColorMenuStatus(*this, command, enabled, usesMark, mark)) return;
  ResIDT menu = 0;
  int item = 0;
  if (IsSyntheticCommand(command, menu, item) && StampMenu::IsStampMenuID(menu)) {
    enabled = selected;
    return;
  }
  if (const ViewCommand* row = FindViewCommand(command)) {
    bool needs = true;
    switch (row->needs) {
      case Needs::kEditable:
        needs = CanEdit();
        break;
      case Needs::kSelected:
        needs = SelectedNote() != nullptr;
        break;
      case Needs::kFirstSelected:
        needs = FirstSelected(model) != nullptr;
        break;
      case Needs::kAlways:
        break;
    }
    enabled = needs && GetViewMaker().CanMake(row->kind);
    usesMark = row->marked;
    if (row->marked) mark = VisibleMark(row->kind);
    return;
  }
  switch (command) {
    case kSave:
      enabled = model != nullptr && CanEdit() && !IsLocked(model);
      return;
    case kSaveAs:
      enabled = model != nullptr && CanEdit() && model->CellCount() >= 1;
      return;
    case kExportHTML:
      enabled = model != nullptr && CanEdit();
      return;
    case kRevert:
      enabled = IsSpecified() && CanEdit() && model != nullptr && model->CellCount() >= 1;
      return;
    case kSaveAsReader:
      if (CanEdit()) enabled = true;
      return;
    case kExport:
      enabled = model != nullptr && CanEdit() && GetViewMaker().CanMake(VF::kTextExportView);
      return;
    case kCloseFile:
      enabled = true;
      name = "Close File \"" + GetDocumentName() + "\"";
      return;
    case kAutomaticAgents:
      enabled = true;
      usesMark = true;
      mark = GetPreferences().automaticAgentUpdate ? kCheckMark : 0;
      return;
    case kUpdateAgents:
      enabled = true;
      return;
    case kPing:
      // Only once the ping address is a web address.
      enabled = !GetPreferences().CanPing();
      return;
    default:
      HypertextDoc::FindCommandStatus(command, enabled, usesMark, mark, name);
  }
}

std::uint16_t TovraDoc::VisibleMark(int kind) const {
  const ListedView* view = FindView(kind, nullptr);
  return view != nullptr && view->GetWindow() != nullptr && view->GetWindow()->IsVisible()
             ? kCheckMark
             : 0;
}
