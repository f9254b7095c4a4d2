// The menu commands of the program's own documents, looked at before those
// every document answers: saving, closing, the colour and stamps menus, the
// windows and palettes of the program's views, and the agents.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actions/edits/bundles/BundleAttributeAction.h"
#include "actions/menus/ColorMenu.h"
#include "actions/edits/notes/NodeColorAction.h"
#include "actions/edits/bundles/StampAction.h"
#include "document/DocumentCommands.h"
#include "document/ListedView.h"
#include "document/TovraDoc.h"
#include "document/ViewFactory.h"
#include "document/Views.h"
#include "foundation/seams/Questions.h"
#include "framework/windows/Window.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/document/StInscribeAllViews.h"
#include "model/document/StampMenu.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"

namespace {

using VF = ::ViewFactory;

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
  // Built on the first call and then kept, so the row pointers that FindViewCommand hands out stay
  // valid. Two commands share the kind kAttributePalette: cmd_Attributes goes on to the stamps
  // panel and carries no mark, while cmd_AttributePalette carries the mark.
  static const std::vector<ViewCommand> commands = {
      {cmd_SimilarNotes, VF::kLynx, C::kSelected, N::kAlways, true},
      {cmd_WordCloud, VF::kCloud, C::kSelected, N::kAlways, false},
      {cmd_Attributes, VF::kAttributePalette, C::kNone, N::kEditable, false},
      {cmd_Quickstamp, VF::kQuickStamp, C::kNone, N::kEditable, true},
      {cmd_AttributePalette, VF::kAttributePalette, C::kNone, N::kEditable, true},
      {cmd_Explorer, VF::kExplorer, C::kSelected, N::kSelected, false},
      {cmd_HTMLView, VF::kHTMLView, C::kSelected, N::kSelected, false},
      {cmd_TextExport, VF::kTextExportView, C::kFirstSelected, N::kFirstSelected, false},
      {cmd_NetworkStatus, VF::kNetworkStatus, C::kNone, N::kAlways, true},
      {cmd_Study, VF::kStudy, C::kSelected, N::kAlways, false},
      {cmd_Inspector, VF::kInspector, C::kNone, N::kEditable, true},
  };
  return commands;
}

// Null means the command opens no view from the table; both callers then go on to their own
// switch.
const ViewCommand* FindViewCommand(CommandT command) {
  for (const ViewCommand& row : ViewCommands()) {
    if (row.command == command) return &row;
  }
  return nullptr;
}

// A missing model or selection policy counts as nothing selected. FindCommandStatus relies on this
// here and in SelectionCount, because it also runs when the document has no model.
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
  // The order of the tests matters: IsSyntheticCommand fills in menu and item, and only then can
  // the menu number be checked.
  if (!LCommander::IsSyntheticCommand(command, menu, item) || !ColorMenu::IsColorMenuID(menu)) return false;
  Hypertext* model = document.GetHypertext();
  const std::string color = ColorMenu::ChosenColorName(item);
  // A single selected note gets the action for one node; otherwise the whole selection goes into
  // one bundle action. With nothing selected no action is posted, yet the command still counts as
  // handled.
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
  // Testing enabled first keeps the selection from being reached when nothing is selected. If the
  // notes share the colour "red", the item named "red" gets kCheckMark and an item of another name
  // gets 0.
  const bool shared = enabled && model->Selection()->GetSelectedCells().ColorOf("Color") ==
                                     ColorMenu::ChosenColorName(item);
  mark = shared ? kCheckMark : 0;
  return true;
}

}  // namespace

// Handlers are tried from the most particular to the most general: colour menu, stamps menu, view
// table, the switch, then HypertextDoc. The first that answers true ends the search. Without a
// model the result is false at once, and the base class is not asked either.
bool TovraDoc::ObeyCommand(CommandT command, void* ioParam) {
  Hypertext* model = GetHypertext();
  if (model == nullptr) return false;
  if (ObeyColorMenuCommand(*this, command)) return true;
  if (ObeyStampCommand(command)) return true;
  if (const ViewCommand* row = FindViewCommand(command)) {
    // The note may be null even for a row that names one: cmd_WordCloud is enabled with no
    // selection, so the factory is then asked for a view with no note.
    Node* note = row->note == NoteChoice::kSelected        ? SelectedNote()
                 : row->note == NoteChoice::kFirstSelected ? FirstSelected(model)
                                                           : nullptr;
    ListedView* view = ViewFactory(row->kind, note, false);
    if (command == cmd_Attributes && view != nullptr && view->GetWindow()->IsVisible()) {
      view->ShowPanel(VF::kStampsPanel);
    }
    return true;
  }
  switch (command) {
    case cmd_Save:
      // A document without a file of its own, such as an imported one that opened untitled, has
      // nowhere to be saved yet, so the user is asked for a place.
      if (IsSpecified()) {
        DoSave();
      } else {
        SaveAs();
      }
      return true;
    case cmd_SaveAs:
      SaveAs();
      return true;
    case cmd_ExportHTML:
      ExportHTML(true);
      return true;
    case cmd_Revert:
      // The text the windows hold is among the changes the question drops;
      // kept, it is a change of the document like any other.
      HoldsChanges();
      if (Questions::Current().AskToRevert(GetDocumentName())) DoRevert();
      return true;
    case cmd_SaveAsReader:
      SaveAsReader();
      return true;
    case cmd_ExportText:
      Export();
      return true;
    case cmd_CloseFile:
      // The document may be gone now.
      CloseFromMenu();
      return true;
    case cmd_AgentsRunAutomatically:
      // Flips the flag in this document's preferences, the same one FindCommandStatus reads for
      // the check mark.
      GetPreferences().automaticAgentUpdate = !GetPreferences().automaticAgentUpdate;
      return true;
    case cmd_UpdateAgents:
      UpdateAgents(true);
      return true;
    case cmd_Ping:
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
  // Without a selection policy the answer is false and ObeyCommand goes on to its other handlers.
  // With one, an item that yields no stamp still counts as handled, and nothing is posted.
  if (selection == nullptr || !StampMenu::Get(item, stamp)) return selection != nullptr;
  const NodeVector& notes = selection->GetSelectedCells();
  // A stamp chosen again while one runs does nothing.
  if (!notes.empty() && !model->IsBusy()) PostAction(std::make_unique<StampAction>(notes, stamp));
  return true;
}

void TovraDoc::Export() {
  Hypertext* model = GetHypertext();
  if (model == nullptr) return;
  // This guard lives until the method returns, so it spans both the agent update and the making of
  // the export view.
  StInscribeAllViews inscribe(this);
  UpdateAgents(true);
  // Exports from the root, whatever is selected; cmd_TextExport instead starts from the first
  // selected note.
  ViewFactory(VF::kTextExportView, model->Root(), false);
}

// Idling stops before the close is tried, because after a close that succeeds the object may no
// longer exist. Only the false answer, which means the document stays, leads to another member
// call.
void TovraDoc::CloseFromMenu() {
  StopIdling();
  // A document the user keeps goes on with its rules and agents. The program
  // goes on too, so the save question names closing, not quitting.
  if (!AttemptClose(false)) StartIdling(kIdleSeconds);
}

void TovraDoc::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark,
                                 std::uint16_t& mark, std::string& name) {
  // Cleared first, so that a command without a mark need not say so; the branches that show one
  // set it again.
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
    // Both conditions must hold: the row's own need, and a view maker able to make this kind. An
    // Explorer row with a selected note stays disabled if the maker cannot make explorers.
    enabled = needs && GetViewMaker().CanMake(row->kind);
    usesMark = row->marked;
    // For an unmarked row mark keeps the caller's value, which usesMark tells the caller to
    // ignore.
    if (row->marked) mark = VisibleMark(row->kind);
    return;
  }
  switch (command) {
    case cmd_Save:
      // Having no file yet does not disable saving, since ObeyCommand then turns the command into
      // Save As.
      enabled = model != nullptr && CanEdit() && !IsLocked(model);
      return;
    case cmd_SaveAs:
      enabled = model != nullptr && CanEdit() && model->CellCount() >= 1;
      return;
    case cmd_ExportHTML:
      enabled = model != nullptr && CanEdit();
      return;
    case cmd_Revert:
      // Reverting reads the file again, so the document must have one; DoRevert makes the same
      // check and would otherwise do nothing.
      enabled = IsSpecified() && CanEdit() && model != nullptr && model->CellCount() >= 1;
      return;
    case cmd_SaveAsReader:
      // If the document cannot be edited, enabled keeps the value the caller passed in.
      if (CanEdit()) enabled = true;
      return;
    case cmd_ExportText:
      enabled = model != nullptr && CanEdit() && GetViewMaker().CanMake(VF::kTextExportView);
      return;
    case cmd_CloseFile:
      enabled = true;
      // The item is renamed for the document: one named Plans gives Close File "Plans".
      name = "Close File \"" + GetDocumentName() + "\"";
      return;
    case cmd_AgentsRunAutomatically:
      enabled = true;
      usesMark = true;
      mark = GetPreferences().automaticAgentUpdate ? kCheckMark : 0;
      return;
    case cmd_UpdateAgents:
      enabled = true;
      return;
    case cmd_Ping:
      // Only once the ping address is a web address.
      enabled = !GetPreferences().CanPing();
      return;
    default:
      HypertextDoc::FindCommandStatus(command, enabled, usesMark, mark, name);
  }
}

// A view that is open but whose window is hidden or missing gives 0, just as no view does. The
// null note asks for the kind without naming a note.
std::uint16_t TovraDoc::VisibleMark(int kind) const {
  const ListedView* view = FindView(kind, nullptr);
  return view != nullptr && view->GetWindow() != nullptr && view->GetWindow()->IsVisible()
             ? kCheckMark
             : 0;
}
