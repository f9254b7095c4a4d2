// The base of every window that shows part of a document: maps, outlines,
// charts, the text window, palettes and browsers. It binds one framework window
// to one document model, the note being viewed, the preferences in force and
// three owned strategy objects (text, map and command policies) that carry what
// differs between view kinds. It hears the model's change notices and decides
// to redraw, lay out again or close; it routes navigation keys to its command
// policy and other keys to type-to-select; it installs its menus while active.
//
// Almost everything a concrete view does goes through the virtual operations
// below, whose base behaviour is to do nothing, answer false or return no
// object: each window class overrides what it needs and sets its view kind
// (ViewFactory's numbers) in its constructor.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/ListedView.h"
#include "foundation/changes/Changeable.h"
#include "foundation/drawing/PColor.h"
#include "foundation/seams/Tellable.h"
#include "framework/commanders/LBroadcaster.h"
#include "framework/commanders/LListener.h"
#include "framework/commanders/LPeriodical.h"
#include "framework/panes/EPane.h"
#include "framework/windows/LWindow.h"
#include "model/content/Bytes.h"
#include "model/content/Picture.h"
#include "model/content/TextSpan.h"
#include "model/notes/NodeVector.h"
#include "model/profiles/WordList.h"
#include "model/seams/NoteView.h"
#include "views/Linkable.h"
#include "views/ViewCommands.h"
#include "views/ViewMessages.h"

class Attribute;
class Recipient;
class CAppleScript;
class CommandPolicy;
class DC;
class DrawingPolicy;
class FontPanelData;
class HypertextDoc;
class Hypertext;
class LAction;
class LayoutPolicy;
class LControl;
class LinkPolicy;
class LinkRecord;
class MapArtist;
class MapPolicy;
class Prefs;
class PrintJob;
class QnsWTextView;
class SelectionPolicy;
class SFile;
class TextDisplay;
class TextPolicy;
class Typeaheader;
class ViewMapPane;
class Window;

class HypertextView : public LWindow,
                      public EPane,
                      public Linkable,
                      public Changeable,
                      public Tellable,
                      public LListener,
                      public LBroadcaster,
                      public LPeriodical,
                      public ListedView,
                      public NoteView {
 public:

  // A hidden window under the super commander, with a type-to-select buffer, a
  // window handle over itself, a NoTextPolicy and the application's
  // preferences; no model, no viewed note, kind 0.
  HypertextView(const SWindowInfo& info, LCommander* superCommander);
  // Broadcasts msg_ViewDestroyed, deletes the policies and leaves the
  // document's view list.
  ~HypertextView() override;

  // The steps every window class's creator takes once its window is made:
  // with automatic layout held, attach to the model, view the note (the root
  // for none), take the document's preferences, go to the viewed note's first
  // child and show the window.
  void OpenOn(Hypertext* model, Node* note);
  // Makes the view window registered under the number (its class must be a
  // view) under the super commander, with automatic layout held throughout;
  // links it to the resource's broadcasting panes and opens it on the note.
  // 'nilP' when the number makes no view window.
  static HypertextView* CreateFromResource(ResIDT windowID, LCommander* superCommander,
                                           Hypertext* model, Node* note);

  // The model and the document.
  //
  // Attaches the view to the model and lists it with the model's document,
  // whose preferences the view reads from then on; 'asrt' when it has a
  // model already.
  virtual void ForHypertext(Hypertext* model);
  virtual Hypertext* GetHypertext() const { return model_; }
  // The model's document object; null without one.
  HypertextDoc* GetDocument() const;
  // True for null, else whether the model belongs to that document.
  bool IsIn(const HypertextDoc* document) const override;
  virtual bool CanEdit() const;
  virtual bool LayoutIsEnabled() const;
  // True for a note of the model that is not hidden.
  virtual bool NodeExists(const Node* note) const;

  // The viewed note.
  //
  // Null means the model's root; the base does not redraw.
  virtual void SetParent(Node* note);
  virtual Node* GetParentNode() const { return parent_; }
  Node* Viewing() const override { return GetParentNode(); }
  virtual Node* Current() const { return GetParentNode(); }
  int GetType() const override { return type_; }

  // Going to notes and selecting them.
  //
  // Selects the note, lets the view kind show it (DoGoTo) and brings the window
  // to the front; nothing when CanGoTo refuses.
  void GoTo(Node* note, long anchor, bool flag) override;
  virtual void DoGoTo(Node* note, long anchor) {}
  virtual bool CanGoTo(Node* note, long anchor) const { return note != nullptr; }
  virtual void GoToOriginal(Node* note);
  // Selects the note; a note of another model moves the view to that model.
  virtual void DoSelect(Node* note, bool extend);
  // 'nilP' without a model.
  virtual void SetSelection(Node* note);
  virtual SelectionPolicy* Selection() const;
  virtual Node* GetSelectedCell() const;
  // The selected note that comes last in the outline, unless hidden.
  Node* LastSelectedInOutline() const;
  virtual NodeVector GetSelectedCells() const;
  virtual Node* MyPlace() const { return GetSelectedCell(); }
  // Writes what the view edits back into the viewed note.
  void Inscribe() override;
  virtual void DoInscribe(Node* note) {}
  virtual bool CanGoInside(const Node* note) const;
  virtual bool CanHoist(Node* note) const { return false; }
  virtual bool CanUnhoist() const;
  virtual void DoHoist(Node* note);
  virtual void DoUnhoist();
  // Shows the viewed note's container.
  virtual void ExpandView();
  virtual void ExpandViewSelf(Node* note);
  virtual bool GetInfoFor(Node* note);
  virtual void TextWindowForNewNote(Node* note);
  virtual void NewlyCreatedNote(Node* note);
  virtual void NewlyCreated(Node* note) {}
  virtual void Renamed(Node* note) {}
  virtual void AttemptToDelete();
  virtual void AttemptToDelete(Node* note);
  // The model copies the selected note, or the note; nothing without a model.
  virtual void Duplicate();
  virtual void Duplicate(Node* note);

  // Policies: each slot owns its object; setting another deletes the one it
  // replaces, setting the same one keeps it.
  //
  virtual TextPolicy* GetTextPolicy() const { return textPolicy_.get(); }
  virtual void SetTextPolicy(std::unique_ptr<TextPolicy> policy);
  // Made by CreateMapPolicy on first use.
  virtual MapPolicy* GetMapPolicy();
  virtual void SetMapPolicy(std::unique_ptr<MapPolicy> policy);
  // Made by CreateCommandPolicy on first use.
  virtual CommandPolicy* GetCommands();
  virtual void SetCommandPolicy(std::unique_ptr<CommandPolicy> policy);
  // A plain CommandPolicy and MapPolicy bound to the view.
  virtual std::unique_ptr<CommandPolicy> CreateCommandPolicy();
  virtual std::unique_ptr<MapPolicy> CreateMapPolicy();
  Window* GetWindow() const override { return window_.get(); }
  // Palettes install a PaletteWindow.
  virtual void SetWindowPolicy(std::unique_ptr<Window> window);
  Changeable* GetChangeable() override { return this; }
  // The strategies of a map pane. Map windows hand each to their pane, which
  // then owns it; a view without a map pane takes nothing and the caller keeps
  // the object.
  virtual void SetDrawingPolicy(DrawingPolicy* policy) {}
  virtual void SetLayoutPolicy(LayoutPolicy* policy) {}
  virtual void SetLinkPolicy(LinkPolicy* policy) {}
  virtual void SetMapArtist(MapArtist* artist) {}

  // Panes that some view kinds have.
  //
  virtual ViewMapPane* GetMapPane() const { return nullptr; }
  virtual LControl* GetScaleButton() const { return nullptr; }
  virtual TextDisplay* GetTextPane() const { return nullptr; }
  virtual QnsWTextView* GetQnsWTextView() const { return nullptr; }
  virtual bool MapPaneIsTarget() const;
  virtual bool MapIsActive() const { return true; }

  // Preferences.
  //
  virtual Prefs* GetPreferences() const { return preferences_; }
  // Stores the preferences (not owned), then SetPreferencesSelf.
  void SetPreferences(Prefs* prefs) override;
  virtual void SetPreferencesSelf() {}
  virtual bool InPlaceEditing(const Node* note) const;
  // The preference "HTMLViewFont" and its size.
  virtual std::string ViewFont() const;
  virtual int ViewFontSize() const;
  virtual int CurrentFont();
  virtual bool AllowSeparators() const override { return false; }
  virtual bool IsRoadmap() const { return false; }
  virtual bool HasColorMenu() const { return false; }

  // Change notices (the Changeable face).
  //
  // True when the document no longer lists the view; a view whose viewed note
  // was hidden closes once the delivery is over, and hears nothing more.
  bool IgnoringChanges() override;
  bool IsUpdateNeeded(const Node* note, ChangeMask mask) override;
  bool IsLayoutNeeded(const Node* note, ChangeMask mask) override;
  virtual bool IsInView(const Node* note) const;
  // Redraws the whole window when the note is in view.
  void Update(const Node* note) override;
  void UpdateAfterRules(const Node* note) override { Update(note); }
  void RefreshLayout(const Node* note) override;
  virtual void DoRedraw(const Node* note);
  virtual void PrepareToUpdate() {}
  void LayoutIfNeeded() override {}
  // While the document's layouts wait, the window shows once they have run.
  void Show() override;
  void ShowOnceLaidOut() override;
  void ValidateMe() override {}
  virtual void ValidateAll();
  void ForceGoTo(bool force) override {}
  void SetModified(bool modified) override;
  virtual void UpdateMenus();

  // The window title: the viewed note's display name.
  virtual std::string WindowTitle() const;
  virtual void SetWindowTitle();

  // Keys and type-to-select (the Tellable face).
  //
  bool HandleKeyPress(const EventRecord& event) override;
  virtual bool Typeahead(const EventRecord& event);
  virtual std::string TypeaheadString() const;
  // What the status line shows of it.
  std::string TypeaheadShown() const;
  void ShowTypeahead() override {}
  void DoTypeahead() override {}
  void ClearTypeahead() override;
  virtual void EasterEgg();
  virtual void EasterEgg2();
  virtual void DoEnterKey();
  void SpendTime(const EventRecord& event) override;
  // While active, idles only when the typeahead next has work.
  virtual void ScheduleIdleTime();

  // Menus and activation.
  //
  virtual void AddMenus();
  virtual void RemoveMenus();

  // Commands, their menu status and the broadcasts the view answers (its own
  // buttons, the toolbar, its panes); HypertextViewCommands.cpp.
  //
  // What the view does not handle goes on to the framework window.
  bool ObeyCommand(CommandT command, void* ioParam) override;
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  // The note a command acts on: the single selected note; else the first
  // selected note directly in the viewed note, else the first inside it; else
  // the viewed note, the model's first note or its root.
  Node* CommandTarget() const;
  // The view hears the pane with that number, when the window has one.
  virtual void ListenTo(PaneIDT paneID);

  // Closing.
  //
  virtual void CancelEditor() {}
  virtual void CloseEditor() {}
  // Delivers what is pending, then DoAttemptClose.
  void AttemptClose() override;
  // Hides the window and leaves the view list inside one change batch; when
  // the document closes with this window, nothing is delivered to it.
  virtual void DoAttemptClose();
  void DoClose() override;

  // Other faces of the base view.
  //
  int WordCount() const override;
  virtual double ScaleFactor() const { return 1.0; }
  virtual bool IsPrinting() const { return printing_; }
  virtual int PrintResolution() const { return printResolution_; }
  virtual bool AllowHighResolutionPrinting() const { return true; }
  // A length drawn on the screen as x, in the printer's dots while printing:
  // the print resolution over the screen's 72, divided by the scale the
  // user asked for; x itself when not printing.
  virtual double ScaleForPrinting(double x) const;
  // The job's scale as a fraction (1: as drawn); 1 for a scale of 0 or less.
  virtual double RequestedPrintScale(const PrintJob& job) const;
  // Raises the job to its printer's highest resolution and answers it.
  virtual int HighestPrintResolution(PrintJob& job) const;
  // The job's resolution as it stands; 72 when it gives none.
  virtual int CurrentResolution(const PrintJob& job) const;
  // Printing starts with the job, at its highest resolution when the view
  // allows it, and ends with EndPrinting.
  void BeginPrinting(PrintJob& job);
  void EndPrinting();
  virtual bool SupportsQuickTime() const { return true; }
  virtual WordList StopList() const { return WordList(); }
  // Draws what waits to be drawn and shows it.
  virtual void UpdateScreen();
  // Lets the application handle every event waiting.
  virtual void ProcessEvents();

  // Zooming.
  //
  // Zooming keeps the rectangle's width and changes only the height.
  virtual void OnlyZoomVertically(const SRect& bounds);
  // The global bounds the window zooms to: the screen's free area, as wide as
  // OnlyZoomVertically said when it did.
  virtual SRect CalcStandardBounds() const;

  // Hooks of the view kinds: nothing, false or none here.
  //
  virtual void SelectTextPane() {}
  virtual void DoSwitchPanes() {}
  virtual long GetSplitPosition() const { return 0; }
  virtual void SetSplitPosition(long position) {}
  virtual void Scrolling() {}
  void ScrollTo(Node* note) override {}
  virtual void ScrollColumnHeaderBy(long pixels) {}
  virtual void SearchFor(const std::string& text) {}
  // The font panel's choice for what the view edits.
  virtual void FontPanelSelection(FontPanelData* choice) {}
  virtual void MouseWheel(long delta) {}
  virtual void MouseWheelShift(long delta) {}
  virtual void MouseWheelHorizontal(long delta) {}
  virtual void MouseWheelHorizontalShift(long delta) {}
  virtual void LayoutTable(Node* note) {}
  virtual void EditTable() {}
  virtual void KeyAttributesChanged() {}
  // The attribute table of a view that shows one, as the drops it takes; none
  // in other views.
  virtual Recipient* GetAttributeListTable() const { return nullptr; }
  virtual void SetExpansionState(const std::string& state) {}
  // The view as the document's file keeps it: scroll position, scale,
  // checkboxes, columns, split and the expanded and collapsed notes.
  void RecordState(SavedWindow& window) override;
  void RestoreState(const SavedWindow& window) override;
  virtual bool HasCheckbox() const { return false; }
  virtual void UseCheckbox(bool use) {}
  virtual std::string ColumnString() const { return {}; }
  virtual void Columns(const std::string& columns) {}
  virtual void ShowColumns(bool show) {}
  virtual void AdjustPanePositions() {}
  virtual void AboutToEdit() {}
  virtual int PageHeight() const { return 0; }
  virtual bool EnactNeighborhoods() const { return false; }
  virtual void TimelineScaleColors(PColor& first, PColor& second) const {}
  virtual void UpdateWordCount() {}
  virtual void Edited() {}
  virtual void EnableUpButton() {}
  virtual void ShowText() {}
  virtual void HideText() {}
  virtual void NoterFor(Node* note) {}
  virtual void UpdateAfterInscribe() {}
  virtual void UpdateAfterInscribe(const TextSpan& span) {}
  virtual void ImportMovie() {}
  virtual void BrowseFile() {}
  virtual void SelectWhileTracking() {}
  virtual Node* NodeForToolAction() const { return nullptr; }
  // No picture anchor: (-1, -1, -1, -1).
  virtual SRect GetGraphicAnchorRect() const { return SRect(-1, -1, -1, -1); }
  // No text anchor: start -1, length 0.
  virtual void AnchorForToolAction(long& start, long& length) const;
  // The bounds of the view drawn as a picture; empty: it draws none.
  virtual SRect ImageBoundsForPicture() const { return SRect(); }
  // A picture of the view's map (PNG), the caller's; none here.
  virtual std::unique_ptr<Picture> MapPicture() const { return nullptr; }
  // Draws the view as a picture of ImageBoundsForPicture's size into a context
  // the caller keeps (never taken or deleted), the picture's top-left at the
  // context's origin; `offset` is the drawing's vertical offset. Nothing here.
  virtual void DrawIn(DC* dc, double offset) {}
  // Dragged notes and attributes dropped on one of the view's panes.
  virtual void ReceiveDraggedNode(LPane* pane, Node* note, SPoint where) {}
  virtual void ReceiveDraggedAttribute(LPane* pane, Attribute* attribute, SPoint where) {}
  virtual bool CanReceiveNode(LPane* pane, Node* note) const { return true; }
  virtual bool CanReceiveAttribute(LPane* pane, Attribute* attribute) const { return false; }
  // The note operations behind the view commands (HypertextViewNotes.cpp).
  // Structural edits are posted as undoable actions through the window;
  // printing and the map picture belong to the view kinds that print.
  virtual void Print() {}
  virtual void DoPrint() {}
  // The model copies the selection; cutting deletes it too, when editable.
  virtual void Copy();
  // Pastes the clipboard's notes or text as one undoable edit: after the
  // selected note when it lies in the viewed container, else first in it.
  virtual void Paste();
  // Editable, and the clipboard holds the model's notes or text.
  virtual bool CanPaste() const;
  virtual void Cut();
  // New notes: each selects the note made and announces it (Renamed).
  virtual void CreateChildFor(Node* note);
  virtual void CreateSiblingFor(Node* note);
  virtual void CreateSiblingFor(Node* note, const std::string& name);
  // Posts the clean-up of the viewed container by arrangement 1 to 9.
  virtual void Cleanup(int arrangement);
  virtual void PromoteChildren(Node* note);
  virtual void DemoteSiblings(Node* note);
  virtual void MakeAliasFor(const NodeVector& notes);
  virtual bool CanMakeAliases(const NodeVector& notes) const;
  virtual void MakeAdornmentOrSeparator(Node* note);
  // The outline of the note's container with the note selected.
  virtual void OpenOutline(Node* note);
  // A note made from the selected text, inside the note or beside it.
  virtual void NoteTool(bool inside);
  // "Lock", "Unlock" or "Change lock" for the selection; empty for none.
  virtual std::string LockMenuString() const;
  // The sound, script and file of the selected note.
  virtual void PlaySound();
  virtual void SetSound(const Bytes* sound);
  // Takes the script over; null clears it.
  virtual void SetScript(std::unique_ptr<CAppleScript> script);
  // Nothing for a note gone with its document or deleted for good.
  virtual void StopSound();
  virtual void ClearSound();
  // When editable: the user records a new sound for the note in the
  // recording dialog, at the window's corner; a failed or cancelled
  // recording leaves the sound as it was.
  virtual void RecordSound();
  // The sound travels on the clipboard as kind 'snd '.
  virtual void CopySound();
  virtual void PasteSound();
  // Runs the script when the document allows scripts.
  virtual void PlayScript();
  virtual void ClearScript();
  // Opens the note's "File" under the rules for addresses a document names:
  // never a program.
  virtual void LaunchFile();
  virtual void ClearFile();
  virtual void DoClearFile() {}
  virtual bool CanPrint() const { return false; }
  virtual Node* CreateNode(Node* container, double h, double v);
  virtual Node* CreateNode(Node* container, Node* after);
  // The notes that can be aliased: not the root, not hidden.
  virtual NodeVector AliasableNotes(const NodeVector& notes) const;
  virtual bool Aliasable(const NodeVector& notes) const;
  virtual void MakeAdornment(Node* note);
  virtual void MakeSeparator(Node* note);
  // The view's picture on the clipboard, replacing what was there: a PDF
  // (MapImageToScrap) and a PNG (MapPicture), each when the view makes one.
  virtual void CopyMapImage();
  // Adds the PDF of the view drawn into a page of ImageBoundsForPicture's size,
  // framed in black, to the clipboard; nothing when no page can be made.
  virtual void MapImageToScrap();
  virtual void ImportMovie(SFile& file) {}
  // The note's "KeyAttributes" that name attributes of the model, ";"-separated.
  virtual std::string KeyAttributesFor(const Node* note) const;
  virtual void DoBold();
  virtual void DoStrike();
  virtual bool SelectionIsBold() const;
  virtual bool SelectionIsStrike() const;
  virtual void EnablePatternChoice(const std::string& pattern, bool& enabled, bool& usesMark,
                                   std::uint16_t& mark);
  // The notes' common value; 0 or empty when they differ or there are none.
  virtual int BorderWidthOf(const NodeVector& notes) const;
  virtual std::string BorderStyleOf(const NodeVector& notes) const;
  virtual std::string PatternStyleOf(const NodeVector& notes) const;
  virtual void SetBorderStyle(const std::string& style);
  virtual void SetPatternStyle(const std::string& style);
  virtual void SetBorderWidth(int width);
  virtual void CancelEditRequest() {}
  // A note or a text handed to the view by another window.
  virtual void Tell(const Node* note) {}
  virtual void Tell(const std::string& text) {}
  // Going to a note in a view kind's own pane.
  virtual void TovraTextDoGoTo(Node* note, long anchor) {}
  virtual void MapDoGoTo(Node* note, long anchor) {}
  virtual void HMapDoGoTo(Node* note, long anchor) {}
  // A new link made from the record, after the user confirms it in the link
  // dialog; a link from a note to itself needs a text anchor.
  virtual void CreateLink(LinkRecord& record);
  virtual void DoCreateLink(LinkRecord& record);
  // The link tool: a new link dragged from the selected note.
  virtual void StartNewLink() { TrackLinkTool(); }
  virtual void TrackLinkTool() {}
  // Typing holds the document's rules and agents back for a while.
  void KeyTyped() override;

 protected:
  void ActivateSelf() override;
  void DeactivateSelf() override;
  void SetType(int type) { type_ = type; }

 private:
  // Flips the yes-or-no attribute of every selected note as one undoable edit.
  void PostToggle(const std::string& attribute);
  // The steps shared by both ways of closing, inside the batch when given.
  bool LeaveDocument();
  // Puts off closing until the change delivery under way is over.
  void CloseAfterDelivery();
  // The preferences of the model's document; the application's without one.
  static Prefs* PreferencesOf(const Hypertext* model);
  // The toolbar as a broadcaster; null when none is installed.
  static LBroadcaster* ToolbarBroadcaster();
  // The selected note, else the viewed one, as the easter eggs look at it.
  Node* EasterEggNote() const;
  // A command the view answers: when it is enabled and what it does
  // (HypertextViewCommands.cpp).
  struct CommandRow;
  // The row of the command; null for a command the view leaves to its window.
  static const CommandRow* FindCommandRow(CommandT command);
  // A note of the kind after the note, else (without one, or for the root)
  // first inside the viewed note.
  void CreateBeside(int kind, Node* note);
  // A new note after the target, else first inside the viewed note, whose
  // name is edited at once.
  void CreateNoteNear(Node* target);
  void ListenToButton(MessageT message, void* ioParam);
  // Posts the action through the window.
  void PostEdit(std::unique_ptr<LAction> action);
  // The preference "AllowViews" and a maker for the window kind.
  bool CanOpen(int kind) const;
  // The selected notes' shared text value; empty when they differ.
  std::string SharedText(const NodeVector& notes, const std::string& attribute) const;
  bool AllSelectedHave(const std::string& attribute) const;

  std::unique_ptr<Typeaheader> typeaheader_;
  Hypertext* model_ = nullptr;
  std::unique_ptr<Window> window_;
  std::unique_ptr<TextPolicy> textPolicy_;
  std::unique_ptr<MapPolicy> mapPolicy_;
  std::unique_ptr<CommandPolicy> commandPolicy_;
  Node* parent_ = nullptr;
  // Set once the document closed with this window: its preferences are gone.
  bool leftDocument_ = false;
  // Made while the document's layouts waited: shown once they have run.
  bool showOnceLaidOut_ = false;
  int type_ = 0;
  Prefs* preferences_;
  bool printing_ = false;
  int printResolution_ = 72;
  const PrintJob* printJob_ = nullptr;  // while printing
  // The zoomed width that OnlyZoomVertically keeps; 0: the screen's.
  std::int32_t standardWidth_ = 0;
  // Asked to close while change notices were delivered.
  bool closing_ = false;
  // What AddMenus installed, so that RemoveMenus takes out only that.
  bool viewMenuInstalled_ = false;
  bool modelMenusInstalled_ = false;
};
