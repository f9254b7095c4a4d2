// The menu commands every document answers: the windows on the selected note,
// the document's preferences and its reading history, the fixed note colours
// and the built-in prototypes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actions/menus/ColorMenu.h"
#include "actions/edits/notes/NodeColorAction.h"
#include "document/DocumentCommands.h"
#include "document/HypertextDoc.h"
#include "document/QuennscapeViews.h"
#include "document/ViewFactory.h"
#include "foundation/files/SFile.h"
#include "model/document/BuiltInPrototypes.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/notes/History.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"

namespace {

using VF = ::ViewFactory;

// The note a window opens on when no note is selected.
enum class Fallback { kNone, kFirst, kRoot, kFirstThenRoot, kNoNote };
// What the command needs besides a model and its window.
enum class Needs { kNothing, kModel, kViewsAllowed, kNoteNotRoot };

// One row serves both halves of a command: ObeyCommand reads fallback and open, FindCommandStatus
// reads needs and kind. The kind must therefore name the same window that open makes, or the menu
// item would be enabled for a different view.
struct ViewCommand {
  CommandT command;
  int kind;
  Fallback fallback;
  // Consulted when the menu item is enabled, not when the command is obeyed.
  Needs needs;
  // A plain function pointer, so the lambdas in the table must capture nothing; whatever they need
  // comes in through the two parameters.
  ListedView* (*open)(QuennscapeViews& views, Node* note);
};

const std::vector<ViewCommand>& ViewCommands() {
  using F = Fallback;
  using N = Needs;
  using V = QuennscapeViews;
  // Built on the first call and never changed afterwards, which keeps the row pointers that
  // FindViewCommand hands out valid.
  static const std::vector<ViewCommand> commands = {
      {cmd_OpenSelected, VF::kText, F::kFirst, N::kNoteNotRoot,
       [](V& v, Node* n) { return v.TextSpace(n); }},
      {cmd_Outline, VF::kOutline, F::kRoot, N::kViewsAllowed,
       [](V& v, Node* n) { return v.Outline(n, true); }},
      {cmd_Map, VF::kMap, F::kFirstThenRoot, N::kViewsAllowed,
       [](V& v, Node* n) { return v.MapFor(n); }},
      {cmd_Chart, VF::kChart, F::kRoot, N::kViewsAllowed, [](V& v, Node* n) { return v.Chart(n); }},
      {cmd_Find, VF::kFind, F::kNoNote, N::kModel,
       [](V& v, Node* n) { return v.ViewFactory(VF::kFind, n, false); }},
      {cmd_History, VF::kHistory, F::kNoNote, N::kModel,
       [](V& v, Node* n) { return v.ViewFactory(VF::kHistory, n, false); }},
      {cmd_Treemap, VF::kTreemap, F::kRoot, N::kViewsAllowed,
       [](V& v, Node* n) { return v.Treemap(n); }},
      {cmd_Roadmap, VF::kRoadmap, F::kFirst, N::kViewsAllowed,
       [](V& v, Node* n) { return v.Roadmap(n); }},
      {cmd_DocumentInfo, VF::kDocumentInfo, F::kNone, N::kViewsAllowed,
       [](V& v, Node* n) { return v.DocInfoView(n); }},
      {cmd_Locate, VF::kLocate, F::kFirst, N::kNothing,
       [](V& v, Node* n) { return v.LocateView(n); }},
      {cmd_Keywords, VF::kKeywords, F::kFirst, N::kNoteNotRoot,
       [](V& v, Node* n) { return v.KeywordView(n); }},
      {cmd_Paths, VF::kPaths, F::kFirst, N::kNothing, [](V& v, Node* n) { return v.PathView(n); }},
  };
  return commands;
}

// Null means the command opens no window, and the callers then go on to their next group of
// commands.
const ViewCommand* FindViewCommand(CommandT command) {
  for (const ViewCommand& row : ViewCommands()) {
    if (row.command == command) return &row;
  }
  return nullptr;
}

Node* NoteFor(const Hypertext* model, Node* selected, Fallback fallback) {
  // Tested before the selection, so that Find and History are handed no note even while one is
  // selected.
  if (fallback == Fallback::kNoNote) return nullptr;
  // A selected note wins over the other fallbacks; without a model there is nothing to fall back
  // on, and the null selection is returned.
  if (selected != nullptr || model == nullptr) return selected;
  switch (fallback) {
    case Fallback::kFirst:
      return model->FirstNode();
    case Fallback::kRoot:
      return model->Root();
    case Fallback::kFirstThenRoot:
      // For cmd_Map with nothing selected, a document whose FirstNode is null opens its map on the
      // root.
      return model->FirstNode() != nullptr ? model->FirstNode() : model->Root();
    default:
      // Reached for kNone: document info gets the selected note or, without one, null.
      return nullptr;
  }
}

// The fixed colour commands: the selected note takes the command's colour.
bool IsNoteColorCommand(CommandT command) {
  // Both ends count, so the test relies on the colour commands being numbered without a gap; a
  // command given a number in between would be taken for a colour.
  return command >= cmd_NormalColor && command <= cmd_LastColor;
}

bool IsBuiltInPrototypeCommand(CommandT command) {
  return command >= BuiltInPrototypes::cmd_PersonPrototype &&
         command <= BuiltInPrototypes::cmd_CodePrototype;
}

// The fixed colours and the built-in prototypes; false for any other command.
bool ObeyNoteCommand(HypertextDoc& document, CommandT command) {
  if (IsNoteColorCommand(command)) {
    if (Node* note = document.SelectedNote()) {
      document.PostAction(std::make_unique<NodeColorAction>(note, PColor(ColorMenu::ChosenColor(command))));
    }
    // The command counts as handled even when no note is selected, so it is not passed on to
    // LDocument.
    return true;
  }
  if (IsBuiltInPrototypeCommand(command)) {
    BuiltInPrototypes(document.GetHypertext()).ForCommand(command);
    return true;
  }
  return false;
}

// Uses the same two tests as ObeyNoteCommand, so a command added to one belongs in the other too.
// When it returns false, enabled is left as the caller had it.
bool FindNoteCommandStatus(HypertextDoc& document, CommandT command, bool& enabled) {
  if (IsNoteColorCommand(command)) {
    enabled = document.CanEdit() && document.SelectedNote() != nullptr;
    return true;
  }
  if (IsBuiltInPrototypeCommand(command)) {
    enabled = document.GetHypertext() != nullptr && document.CanEdit();
    return true;
  }
  return false;
}

}  // namespace

// Null when there is no model, no selection policy or no selected cell, so callers need only the
// one check.
Node* HypertextDoc::SelectedNote() const {
  Hypertext* model = GetHypertext();
  SelectionPolicy* selection = model != nullptr ? model->Selection() : nullptr;
  return selection != nullptr ? selection->GetSelectedCell() : nullptr;
}

// Offers the command to the editing group, the window table, the note commands and its own switch
// in turn, and the first taker ends the search. Only what none of them knows reaches LDocument.
// FindCommandStatus asks in the same order, so that the group that enables a command is also the
// one that carries it out.
bool HypertextDoc::ObeyCommand(CommandT command, void* ioParam) {
  Hypertext* model = GetHypertext();
  if (ObeyEditingCommand(command, ioParam)) return true;
  if (const ViewCommand* row = FindViewCommand(command)) {
    // The windows can be opened only through a QuennscapeViews. With another view maker nothing
    // opens, yet the command still counts as taken.
    auto* views = dynamic_cast<QuennscapeViews*>(&GetViewMaker());
    if (views != nullptr) row->open(*views, NoteFor(model, SelectedNote(), row->fallback));
    return true;
  }
  if (ObeyNoteCommand(*this, command)) return true;
  switch (command) {
    case cmd_DocumentSettings:
      EditDocumentPreferences(-1);
      return true;
    case cmd_ReadHistory:
      if (model != nullptr) ReadHistory(model->GetFile());
      return true;
    case cmd_SaveHistory:
      SaveHistory();
      return true;
    default:
      return LDocument::ObeyCommand(command, ioParam);
  }
}

void HypertextDoc::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark,
                                     std::uint16_t& mark, std::string& name) {
  usesMark = false;
  Hypertext* model = GetHypertext();
  Node* selected = SelectedNote();
  if (FindEditingCommandStatus(command, enabled)) return;
  if (const ViewCommand* row = FindViewCommand(command)) {
    // Stays true for kNothing, which leaves the answer to the view maker alone.
    bool needs = true;
    switch (row->needs) {
      case Needs::kModel:
        needs = model != nullptr;
        break;
      case Needs::kViewsAllowed:
        needs = model != nullptr && GetPreferences().allowViews;
        break;
      case Needs::kNoteNotRoot:
        // With the root selected this is false, so the text and keyword windows are not offered
        // for it.
        needs = model != nullptr && selected != nullptr && selected != model->Root();
        break;
      case Needs::kNothing:
        break;
    }
    // The view maker is asked only once the row's own needs are met.
    enabled = needs && GetViewMaker().CanMake(row->kind);
    return;
  }
  if (FindNoteCommandStatus(*this, command, enabled)) return;
  switch (command) {
    case cmd_DocumentSettings:
      enabled = true;
      return;
    case cmd_ReadHistory:
      // The order matters: the model is tested first because both its history and its file are
      // reached through it.
      enabled = model != nullptr && IsSpecified() && model->GetHistory().CanReadFrom(model->GetFile());
      return;
    case cmd_SaveHistory:
      if (model != nullptr) enabled = true;
      return;
    default:
      LDocument::FindCommandStatus(command, enabled, usesMark, mark, name);
  }
}
