// The commands every view handles, their menu status, and the broadcasts the
// view answers from its buttons, the toolbar and its panes.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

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
#include "prefs/preferences/Prefs.h"
#include "views/CommandPolicy.h"
#include "views/FontMenu.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"
#include "views/ViewCommands.h"
#include "views/ViewMaker.h"

namespace {

using VF = ViewFactory;

// At most this many text windows open at once from the selection.
constexpr std::size_t kMostTextWindows = 50;
// The wheel commands scroll this many pixels per step of the wheel.
constexpr std::int32_t kWheelStep = 10;

// The document's maker of the older product's and the program's windows.
QuennscapeViews* MakerOf(const HypertextView& view) {
  // A view without a document and a document whose maker is of another class both give null, so
  // callers need only one test before they open a window.
  HypertextDoc* document = view.GetDocument();
  return document != nullptr ? dynamic_cast<QuennscapeViews*>(&document->GetViewMaker()) : nullptr;
}

// Reads the parameter of a command or message as a 32-bit integer, with 0 standing in for a null
// pointer. A wheel command sent without a step therefore scrolls 10 * 0 = 0 pixels. The sender
// must really pass such an integer, for nothing here can check it.
std::int32_t IntegerAt(const void* param) {
  return param != nullptr ? *static_cast<const std::int32_t*>(param) : 0;
}

// A null model and a model that is not a Tovra both come back as null, so one test covers both.
Tovra* Editable(Hypertext* model) {
  return dynamic_cast<Tovra*>(model);
}

bool CanPostToWeblog(Hypertext* model) {
  const Tovra* weblog = Editable(model);
  return weblog != nullptr && weblog->CanPostToWeblog();
}

}  // namespace

// Chooses the note a command acts on, from the most specific to the most general: the view's own
// place, a note of a multiple selection that lies in the viewed container, that container, the
// model's first note, and last its root. It is null only when there is no model or the model has
// no root, so rows that need a note test for it themselves.
Node* HypertextView::CommandTarget() const {
  if (Node* note = MyPlace()) return note;
  const NodeVector selected = GetSelectedCells();
  if (selected.size() > 1) {
    // A direct child of the viewed container wins over a deeper note, whatever the order of
    // selection. With a grandchild selected first and a child second, this pass skips the
    // grandchild and answers the child.
    for (Node* note : selected) {
      if (note->Father() == parent_) return note;
    }
    // Runs only when no selected note is a direct child. Without a viewed container nothing
    // qualifies, and the choice falls through to the model's own notes.
    for (Node* note : selected) {
      if (parent_ != nullptr && note->IsDescendedFrom(parent_)) return note;
    }
  }
  if (parent_ != nullptr) return parent_;
  if (model_ == nullptr) return nullptr;
  if (Node* first = model_->FirstNode()) return first;
  return model_->Root();
}

// Serves the menu status only: the actions in the table do not ask it, and ObeyCommand does not
// ask the status before acting. The document is tested before its maker is reached, since a view
// may have none.
bool HypertextView::CanOpen(int kind) const {
  HypertextDoc* document = GetDocument();
  return preferences_ != nullptr && preferences_->GetBoolean("AllowViews") && document != nullptr &&
         document->GetViewMaker().CanMake(kind);
}

// Ownership of the action passes to the window, so a caller must not touch the action afterwards.
// The window must be set by then, as it is not tested here.
void HypertextView::PostEdit(std::unique_ptr<LAction> action) {
  window_->PostAction(std::move(action));
}

// Commands.

// A command of every view: when it is enabled and what it does. A row
// without a status leaves it to the framework window; one without an action
// leaves that to the framework window.
struct HypertextView::CommandRow {
  CommandT command;
  // The function may also rewrite the menu text through name; a row that leaves name alone keeps
  // the text the caller passed in.
  bool (*enabled)(HypertextView& view, std::string& name);
  // Answers whether the command was handled.
  bool (*obey)(HypertextView& view, void* param, Node* target);
};

namespace {

// Opens a window through the document's view maker; handled even without one.
template <typename Make>
bool OpenThrough(const HypertextView& view, Make make) {
  if (QuennscapeViews* maker = MakerOf(view)) make(*maker);
  return true;
}

// A multi-map of the variant on the target; not handled without a target.
template <int kVariant>
bool OpenMultiMap(HypertextView& view, void*, Node* target) {
  // The existence test comes first, so a target that is gone makes the command unhandled before
  // any window is asked for.
  return view.NodeExists(target) &&
         OpenThrough(view, [&](QuennscapeViews& views) { views.MultiMapFor(target, kVariant); });
}

}  // namespace

// Finds the row of a command, or null when the table has none. The table and its index are built
// once, on the first call, and serve every view: the functions in the rows capture nothing and get
// the view as an argument. A new row must keep to that, since a capturing lambda does not convert
// to the plain function pointers of CommandRow.
const HypertextView::CommandRow* HypertextView::FindCommandRow(CommandT command) {
  using V = HypertextView;
  using Q = QuennscapeViews;
  using S = std::string;
  static const auto never = [](V&, S&) { return false; };
  static const auto always = [](V&, S&) { return true; };
  static const auto selected = [](V& v, S&) { return v.MyPlace() != nullptr; };
  static const auto editable = [](V& v, S&) { return v.CanEdit(); };
  static const auto editableSelected = [](V& v, S&) {
    return v.CanEdit() && v.MyPlace() != nullptr;
  };
  static const std::vector<CommandRow> rows = {
      // Windows on the target.
      {cmd_OpenSelected,
       [](V& v, S&) {
         // An empty selection and one above the limit both disable the command: 50 selected notes
         // pass, 51 do not.
         const std::size_t count = v.GetSelectedCells().size();
         return v.model_ != nullptr && v.CanOpen(VF::kText) && count >= 1 &&
                count <= kMostTextWindows;
       },
       [](V& v, void*, Node* t) {
         // The target only decides whether the command counts as handled. The windows come from
         // the selection, which can be empty when the target was the viewed container or the first
         // note.
         if (t != nullptr) v.GetCommands()->OpenTextSpaces(v.GetSelectedCells());
         return t != nullptr;
       }},
      {cmd_Outline, [](V& v, S&) { return v.CanOpen(VF::kOutline); },
       [](V& v, void*, Node* t) {
         if (!v.NodeExists(t)) return false;
         v.OpenOutline(t);
         return true;
       }},
      {cmd_Map, [](V& v, S&) { return v.CanOpen(VF::kMap); },
       [](V& v, void*, Node* t) {
         if (!v.NodeExists(t)) return false;
         // The editor is closed before the map is asked for, and stays closed even if the document
         // has no maker to open one.
         v.CloseEditor();
         return OpenThrough(v, [&](Q& q) { q.MapFor(t); });
       }},
      {cmd_Chart, [](V& v, S&) { return v.CanOpen(VF::kChart); },
       [](V& v, void*, Node* t) {
         return v.NodeExists(t) && OpenThrough(v, [&](Q& q) { q.Chart(t); });
       }},
      {cmd_Treemap, [](V& v, S&) { return v.CanOpen(VF::kTreemap); },
       [](V& v, void*, Node* t) {
         // The treemap gets what GetOriginal answers, so a target that is an alias is shown
         // through its original.
         return t != nullptr && OpenThrough(v, [&](Q& q) { q.Treemap(t->GetOriginal()); });
       }},
      {cmd_Roadmap,
       [](V& v, S&) {
         return v.CanOpen(VF::kRoadmap) && v.MyPlace() != nullptr && !v.MyPlace()->IsRoot();
       },
       [](V& v, void*, Node* t) {
         return t != nullptr && OpenThrough(v, [&](Q& q) { q.Roadmap(t); });
       }},
      {cmd_GetInfo, [](V& v, S&) { return v.CanOpen(VF::kInfo); },
       [](V& v, void*, Node* t) { return v.GetInfoFor(t); }},
      {cmd_Links,
       [](V& v, S&) {
         // The place must be tested before its links are read, since it is null when the view has
         // no place of its own.
         return v.CanOpen(VF::kLinks) && v.MyPlace() != nullptr &&
                !v.MyPlace()->OutboundLinks().empty();
       },
       [](V& v, void*, Node* t) {
         return t != nullptr && OpenThrough(v, [&](Q& q) { q.LinkView(t); });
       }},
      {cmd_HTMLView, nullptr,
       [](V& v, void*, Node* t) { return OpenThrough(v, [&](Q& q) { q.HTMLView(t); }); }},
      {cmd_TextExport, nullptr,
       [](V& v, void*, Node* t) { return OpenThrough(v, [&](Q& q) { q.SmoothTextView(t); }); }},
      // The multi-maps are views this program does not have.
      {cmd_FirstMultiMap, never, OpenMultiMap<0>},
      {cmd_FirstMultiMap + 1, never, OpenMultiMap<1>},
      {cmd_FirstMultiMap + 2, never, OpenMultiMap<2>},
      {cmd_LastMultiMap, never, OpenMultiMap<cmd_LastMultiMap - cmd_FirstMultiMap>},
      {cmd_Iris, [](V& v, S&) { return v.CanOpen(VF::kIris) && v.EasterEggNote() != nullptr; },
       [](V& v, void*, Node*) {
         v.EasterEgg();
         return true;
       }},
      {cmd_Timeline, [](V& v, S&) { return v.CanOpen(VF::kTimeline); },
       [](V& v, void*, Node* t) {
         return v.NodeExists(t) && OpenThrough(v, [&](Q& q) { q.TimelineView(t); });
       }},

      // Edits.
      {cmd_Paste, [](V& v, S&) { return v.CanPaste(); },
       [](V& v, void*, Node*) {
         v.Paste();
         return true;
       }},
      {cmd_Rename,
       [](V& v, S&) { return v.CanEdit() && v.MyPlace() != nullptr && !v.MyPlace()->IsRoot(); },
       [](V& v, void*, Node* t) {
         // The dialog is told whether separators are allowed in this view, the same answer the
         // creating methods pass to the model.
         v.GetCommands()->Rename(t, v.AllowSeparators());
         return true;
       }},
      {cmd_NewSibling, editableSelected,
       [](V& v, void*, Node* t) {
         v.CreateSiblingFor(t);
         return true;
       }},
      {cmd_NewChild, editableSelected,
       [](V& v, void*, Node* t) {
         v.CreateChildFor(t);
         return true;
       }},
      {cmd_PromoteChildrenOf, nullptr,
       [](V& v, void* p, Node* t) {
         // A caller may name the note in the parameter, and that note goes before the target.
         // PromoteChildren repeats the tests for null, editing rights and children, which matters
         // because this row has no status of its own.
         v.PromoteChildren(p != nullptr ? static_cast<Node*>(p) : t);
         return true;
       }},
      {cmd_DemoteSiblingsOf, nullptr,
       [](V& v, void* p, Node* t) {
         v.DemoteSiblings(p != nullptr ? static_cast<Node*>(p) : t);
         return true;
       }},
      {cmd_PromoteChildren,
       [](V& v, S&) {
         // Stricter than PromoteChildren itself, which does not refuse the root: the menu item
         // stays disabled there.
         const Node* s = v.MyPlace();
         return v.CanEdit() && s != nullptr && !s->IsRoot() && s->HasChildren();
       },
       [](V& v, void*, Node* t) {
         v.PromoteChildren(t);
         return true;
       }},
      {cmd_DemoteSiblings,
       [](V& v, S&) {
         // The next sibling has to exist before the note can be asked whether it accepts it. The
         // same two tests stand in DemoteSiblings, since a command can arrive without its status
         // having been asked.
         Node* s = v.MyPlace();
         return v.CanEdit() && s != nullptr && !s->IsRoot() && s->Brother() != nullptr &&
                s->AcceptsDrop(s->Brother());
       },
       [](V& v, void*, Node* t) {
         v.DemoteSiblings(t);
         return true;
       }},
      {cmd_NewLink,
       [](V& v, S&) {
         // Needs exactly one selected note; with two selected the source of the link would be
         // unclear, so the command is disabled.
         return v.model_ != nullptr && v.CanEdit() && v.GetSelectedCells().size() == 1;
       },
       [](V& v, void*, Node*) {
         v.StartNewLink();
         return true;
       }},
      {cmd_NewAgentHere, editable,
       [](V& v, void*, Node* t) {
         v.CreateBeside(Tovra::kAgent, t);
         return true;
       }},
      {cmd_NewAdornmentHere, never,
       [](V& v, void*, Node*) {
         // Uses the selected cell and not the target, so the fallback to the viewed container or
         // first note does not apply. The methods that create the item handle a null note by using
         // the viewed container.
         v.MakeAdornmentOrSeparator(v.GetSelectedCell());
         return true;
       }},
      {cmd_NewNoteHere, editable,
       [](V& v, void*, Node* t) {
         v.CreateNoteNear(t);
         return true;
       }},
      {cmd_Lock,
       [](V& v, S& name) {
         name = v.LockMenuString();
         // Must be worked out before the next line fills in a default text, because an empty
         // string is how LockMenuString reports that nothing is selected. With no selection the
         // menu shows a disabled "Lock".
         const bool enabled = !name.empty() && v.CanEdit();
         if (name.empty()) name = "Lock";
         return enabled;
       },
       [](V& v, void*, Node*) {
         v.GetCommands()->ToggleLock(v.GetSelectedCells());
         return true;
       }},
      {cmd_Hoist, nullptr,
       [](V& v, void*, Node*) {
         // Passes the view's own place, which may be null, and not the broader target. The command
         // counts as handled even when no editing actions are installed.
         if (EditingActions* editing = EditingActions::Installed()) editing->Hoist(v.MyPlace(), &v);
         return true;
       }},
      {cmd_Unhoist, nullptr,
       [](V& v, void*, Node*) {
         if (EditingActions* editing = EditingActions::Installed()) editing->Unhoist(&v);
         return true;
       }},
      {cmd_NoteTool, selected,
       [](V& v, void*, Node*) {
         v.NoteTool(false);
         return true;
       }},
      {cmd_NoteToolChild,
       [](V& v, S&) { return v.MyPlace() != nullptr && v.MyPlace()->CanReceiveChildren(); },
       [](V& v, void*, Node*) {
         v.NoteTool(true);
         return true;
       }},
      {cmd_MakeAlias, [](V& v, S&) { return v.CanMakeAliases(v.GetSelectedCells()); },
       [](V& v, void*, Node*) {
         v.MakeAliasFor(v.GetSelectedCells());
         return true;
       }},

      // Printing, navigation, zoom, alignment, the weblog and the wheel.
      {cmd_Print, [](V& v, S&) { return v.CanPrint(); },
       [](V& v, void*, Node*) {
         v.Print();
         return true;
       }},
      {cmd_OtherMenuBarSubmenu, selected, nullptr},
      {cmd_ViewsSubmenu, always, nullptr},
      {cmd_Backup,
       [](V& v, S&) { return v.model_ != nullptr && v.model_->GetHistory().CanBackup(); },
       [](V& v, void*, Node*) {
         v.GetCommands()->Backup();
         return true;
       }},
      {cmd_ZoomIn, [](V& v, S&) { return v.GetMapPolicy()->CanMagnify(); },
       [](V& v, void*, Node*) {
         v.GetMapPolicy()->Magnify();
         return true;
       }},
      {cmd_ZoomOut, [](V& v, S&) { return v.GetMapPolicy()->CanShrink(); },
       [](V& v, void*, Node*) {
         v.GetMapPolicy()->Shrink();
         return true;
       }},
      {cmd_Navigate, [](V& v, S&) { return v.GetCommands()->CanNavigate(); },
       [](V& v, void*, Node*) {
         v.GetCommands()->Navigate();
         return true;
       }},
      {cmd_GoUp, [](V& v, S&) { return !(v.MyPlace() != nullptr && v.MyPlace()->IsRoot()); },
       [](V& v, void*, Node*) {
         v.GetCommands()->GoUp();
         return true;
       }},
      {cmd_GoToOriginal, [](V& v, S&) { return v.MyPlace() != nullptr && v.MyPlace()->IsAlias(); },
       [](V& v, void*, Node* t) {
         v.GoToOriginal(t);
         return true;
       }},
      {cmd_ExpandView, never,
       [](V& v, void*, Node*) {
         v.ExpandView();
         return true;
       }},
      {cmd_AlignLeft, selected,
       [](V& v, void*, Node*) {
         // The model needs no test here, since ObeyCommand hands commands to the framework window
         // before it reaches the table when the view has none.
         v.model_->AlignSelection("Left");
         return true;
       }},
      {cmd_AlignCenter, selected,
       [](V& v, void*, Node*) {
         v.model_->AlignSelection("Center");
         return true;
       }},
      {cmd_AlignRight, selected,
       [](V& v, void*, Node*) {
         v.model_->AlignSelection("Right");
         return true;
       }},
      {cmd_PostToWeblog,
       [](V& v, S&) { return CanPostToWeblog(v.model_) && !v.GetSelectedCells().empty(); },
       [](V& v, void*, Node*) {
         // The cast is made again and tested, because the command can be obeyed without its status
         // having been asked first.
         if (Tovra* weblog = Editable(v.model_)) weblog->PostToWeblog();
         return true;
       }},
      {cmd_RecentPosts, [](V& v, S&) { return CanPostToWeblog(v.model_); },
       [](V& v, void*, Node*) {
         if (Tovra* weblog = Editable(v.model_)) weblog->GetRecentPosts();
         return true;
       }},
      {cmd_Wheel, always,
       [](V& v, void* p, Node*) {
         // The sign of the step is kept, so a parameter of 3 scrolls by 30 pixels and one of -2 by
         // -20. The three rows below scale in the same way.
         v.MouseWheel(kWheelStep * IntegerAt(p));
         return true;
       }},
      {cmd_WheelShift, always,
       [](V& v, void* p, Node*) {
         v.MouseWheelShift(kWheelStep * IntegerAt(p));
         return true;
       }},
      {cmd_WheelHorizontal, always,
       [](V& v, void* p, Node*) {
         v.MouseWheelHorizontal(kWheelStep * IntegerAt(p));
         return true;
       }},
      {cmd_WheelHorizontalShift, always,
       [](V& v, void* p, Node*) {
         v.MouseWheelHorizontalShift(kWheelStep * IntegerAt(p));
         return true;
       }},
      {cmd_FontPanelSelection, nullptr,
       [](V& v, void* p, Node*) {
         // The parameter goes on untyped until this cast, so the sender of this command must pass
         // a FontPanelData or null.
         v.FontPanelSelection(static_cast<FontPanelData*>(p));
         return true;
       }},
  };
  // The index keeps pointers into rows, which must therefore be declared before it and never
  // change once built. As a static constant it does not move its elements, so the pointers last as
  // long as the program.
  static const std::unordered_map<CommandT, const CommandRow*> byCommand = [] {
    std::unordered_map<CommandT, const CommandRow*> index;
    // A command listed twice keeps its first row, because emplace leaves an existing entry as it
    // is.
    for (const CommandRow& row : rows) index.emplace(row.command, &row);
    return index;
  }();
  const auto found = byCommand.find(command);
  return found != byCommand.end() ? found->second : nullptr;
}

// A view without a model still closes: what it cannot handle goes on.
bool HypertextView::ObeyCommand(CommandT command, void* ioParam) {
  if (model_ == nullptr) return LWindow::ObeyCommand(command, ioParam);
  ResIDT menu = 0;
  int item = 0;
  // Commands that stand for a menu and an item number are sorted out before the table is searched.
  // Only the font menus are handled here, and other menus go on to the framework window.
  if (IsSyntheticCommand(command, menu, item)) {
    if (!FontMenu::IsFontMenu(menu)) return LWindow::ObeyCommand(command, ioParam);
    GetCommands()->SetFont(FontMenu::ChosenFont(item));
    return true;
  }
  const CommandRow* row = FindCommandRow(command);
  if (row == nullptr || row->obey == nullptr) return LWindow::ObeyCommand(command, ioParam);
  // The row's answer is passed back as it is. When an action returns false the command is reported
  // as not handled, but it is not sent on to the framework window from here.
  return row->obey(*this, ioParam, CommandTarget());
}

void HypertextView::CreateNoteNear(Node* target) {
  Tovra* model = Editable(model_);
  if (model == nullptr) return;
  // The root can have no siblings, so with the root or nothing as target the new note goes into
  // the viewed container instead. Without such a container nothing is made.
  if (target != nullptr && !target->IsRoot()) {
    model->CreateAt(Tovra::kNote, target->Father(), target, false, AllowSeparators());
    Renamed(target->Brother());
  } else if (parent_ != nullptr) {
    model->CreateAt(Tovra::kNote, parent_, nullptr, false, AllowSeparators());
    Renamed(parent_->Son());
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
    // Each item of a font menu is enabled, and the mark is set through FontMenu for the view's
    // current font, so usesMark and mark keep the values the caller gave them.
    enabled = true;
    FontMenu::MarkItem(CurrentFont());
    return;
  }
  // Cleared before the table is searched, so commands with a row show no mark unless a later
  // change to a row's status provides for one.
  usesMark = false;
  const CommandRow* row = FindCommandRow(command);
  if (row == nullptr || row->enabled == nullptr) {
    LWindow::FindCommandStatus(command, enabled, usesMark, mark, name);
    return;
  }
  enabled = row->enabled(*this, name);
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
      // A message without a parameter follows the text link at position 0.
      commands->FollowTextLink(IntegerAt(ioParam));
      return;
    case msg_FollowWord:
      // The parameter must point to a string; unlike the integer case above, null is ignored and
      // not replaced with a default.
      if (ioParam != nullptr) commands->FollowPlainLink(*static_cast<const std::string*>(ioParam));
      return;
    case msg_GoBack:
      return commands->Backup();
    case msg_BrowseLinks:
      commands->BrowseLinks();
      return;
    case msg_GoToFirstNote:
      // This case goes straight to the model and not through the command policy, so it has to
      // allow for a view without one.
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
      // Messages not about navigation or zoom are tried as buttons, and one that is unknown there
      // as well is dropped without effect.
      ListenToButton(message, ioParam);
  }
}

// The toolbar's tools and the buttons of the text window.
void HypertextView::ListenToButton(MessageT message, void* ioParam) {
  Tovra* model = Editable(model_);
  Node* selected = GetSelectedCell();
  // What the parameter points to depends on the message. This pointer has a meaning only for
  // msg_OpenText, msg_GoTo and msg_GoInside, and the integer below only for the menus and the
  // scale.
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
      // With a selected note that has a container, the new item becomes its sibling, placed after
      // it. Otherwise the viewed container takes it.
      if (selected != nullptr && selected->Father() != nullptr) {
        model->CreateAt(kind, selected->Father(), selected, false, false);
      } else if (parent_ != nullptr) {
        // An adornment goes behind the container's last child, while an agent gets no predecessor.
        Node* after = kind == Tovra::kAdornment ? parent_->YoungestSon() : nullptr;
        model->CreateAt(kind, parent_, after, false, false);
      }
      return;
    }
    case msg_ToolbarHidden:
    case msg_ToolbarShown:
      // One call serves both messages: it passes true for msg_ToolbarShown and false for
      // msg_ToolbarHidden.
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
      // The tests exclude one another, so at most one action runs. A value without a test, such as
      // 3 or 7, does nothing, and neither does the 0 of a missing parameter.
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
      // The script is moved out of the sender's pointer, which is empty afterwards. That holds
      // even when no note is selected: SetScript then drops the script.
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
