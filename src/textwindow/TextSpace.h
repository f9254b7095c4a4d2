// The window that shows the styled text of one note: the note text pane in
// its text area, and a title strip above it that shows (and in the note text
// window edits) the note's name. Going to a note loads its text into the pane;
// writing back (inscribing) puts the pane's text, styles, objects and strikes
// into the note, before another note is shown, when the window closes and
// whenever the document needs the text. It is the view of kind 5 and the base
// of the note text window (TovraTextSpace).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "actions/menus/StyleMenu.h"
#include "foundation/changes/ChangeKinds.h"
#include "foundation/drawing/PColor.h"
#include "model/content/TextSpan.h"
#include "textwindow/TextWindowCommands.h"
#include "textwindow/TextWindowMessages.h"
#include "views/HypertextView.h"

class AbstractTitlePane;
class CAppleScript;
class Hypertext;
class QnsWTextView;
class ScriptButton;
class SoundButton;
class TextHelper;

class TextSpace : public HypertextView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Qnwn");
  static constexpr ResIDT kQnsTextWindow = 202;
  static constexpr PaneIDT kTextArea = 1;
  static constexpr PaneIDT kTextPane = 2000;
  static constexpr PaneIDT titlePaneID = 2001;
  static constexpr PaneIDT kSoundButton = 3000;
  static constexpr PaneIDT kScriptButton = 3001;
  static constexpr int kKind = 5;
  // The text window's place comes back inside the screen at least this large.
  static constexpr std::int32_t kLeastWidth = 200;
  static constexpr std::int32_t kLeastHeight = 100;

  // Registers the window classes and the window of the earlier format's
  // documents (202).
  static void Register();
  // Makes the window from the template (202 for 0) on the note; 'nilP' for a
  // null note or a template that makes no text window.
  static HypertextView* CreateTextSpace(Hypertext* model, Node* note, LCommander* super, bool show,
                                        ResIDT templateID);
  // Builds the text area (kTextArea) at the frame in the view: the text pane
  // (kTextPane) in a scroller whose bar and the wheel scroll it. The area
  // follows its view as `bindings` say.
  static QnsWTextView* BuildTextArea(LView* super, const SRect& frame, LCommander* commander,
                                     SBooleanRect bindings = {});

  TextSpace(const SWindowInfo& info, LCommander* super);
  ~TextSpace() override;

  // HypertextView.
  // Going to another note stops the sound of the one left and, where the
  // "SoundOn" preference asks, plays the new note's.
  void DoGoTo(Node* note, long position) override;
  // Closing stops the note's sound.
  void DoClose() override;
  bool CanGoTo(Node* note, long position) const override;
  // A window that keeps its note (KeepWindowsOpen) opens the note asked for in
  // that note's own window, or brings that one forward, and stays as it is.
  void GoTo(Node* note, long anchor, bool flag) override;
  // Whether going to the note opens its own window instead: the preference
  // is on and this window already shows another note.
  virtual bool KeepsItsNote(const Node* note) const;
  bool CanGoInside(const Node* note) const override;
  bool IsInView(const Node* note) const override;
  bool IsUpdateNeeded(const Node* note, ChangeMask mask) override;
  void Update(const Node* note) override;
  // Shows the note's text anew when it changed elsewhere.
  void DoRedraw(const Node* note) override;
  // A window made and placed while the model's layout is held lays its text
  // out here, once, at the width it was placed at.
  void LayoutIfNeeded() override;
  // The note was laid out as the window opened: restoring the window's state
  // lays it out no second time.
  void RestoreState(const SavedWindow& window) override;
  // Writes the pane back into the note only when the window changed it.
  void DoInscribe(Node* note) override;
  void Edited() override { edited_ = true; }
  void ForceGoTo(bool force) override { forceGoTo_ = force; }
  std::string WindowTitle() const override;
  void SetWindowTitle() override;
  void AdjustPanePositions() override;
  void SetPreferencesSelf() override;
  TextDisplay* GetTextPane() const override;
  QnsWTextView* GetQnsWTextView() const override { return textPane_; }
  Node* MyPlace() const override { return GetParentNode(); }
  Node* NodeForToolAction() const override { return GetParentNode(); }
  bool CanPrint() const override { return true; }
  // Prints the pane's text without the spelling marks.
  void Print() override;
  void UpdateAfterInscribe() override;
  void UpdateAfterInscribe(const TextSpan& span) override;
  bool HandleKeyPress(const EventRecord& event) override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  void SelectTextPane() override;
  // The text commands go to the text helper, made anew with each text policy.
  void SetTextPolicy(std::unique_ptr<TextPolicy> policy) override;
  bool ObeyCommand(CommandT command, void* ioParam) override;
  // Coming to the front, the window selects its note in the document, so
  // that the palettes follow it; the Font and Size menus are in the menu bar
  // while a window whose note can be edited is in front. Going behind, the
  // note's sound stops.
  void AddMenus() override;
  void RemoveMenus() override;
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) override;
  void FontPanelSelection(FontPanelData* choice) override;
  // The wheel command scrolls the text by (0, -delta).
  void MouseWheel(long delta) override;
  // The font of the selected text, which the Font menu marks; -1 where the
  // selection holds several.
  int CurrentFont() override;
  TextHelper* GetTextHelper() const { return textHelper_.get(); }
  // The text windows' own: Explode.
  std::unique_ptr<CommandPolicy> CreateCommandPolicy() override;

  // Links from the selected text. The anchor of a tool action is the
  // selection, taken after the text is written back.
  void AnchorForToolAction(long& start, long& length) const override;
  // A link dropped here starts at the selected text of the viewed note.
  void MakeLink(SPoint where, LinkRecord& record) override;
  // Drags a new link from the selected text, when some is selected.
  void TrackLinkTool() override;
  virtual void TrackLinkTool(Node* note, long start, long length);
  // Runs the drag from the global point `start`.
  virtual void DoTrackLinkTool(Node* note, long start, long length, const SRect& frame,
                               SPoint from);
  // A text link from the selected text to the note, as one undoable edit.
  virtual void LinkSelectionTo(Node* note);

  // A movie file the user chooses goes into the text at the insertion point,
  // when the window can edit; a file with no movie to play beeps instead.
  void ImportMovie() override;
  void ImportMovie(SFile& file) override;

  // A sound or script given to the window goes to the viewed note while it
  // may be edited; the buttons show what the note has.
  void SetSound(const Bytes* sound) override;
  void SetScript(std::unique_ptr<CAppleScript> script) override;

  // The window's own.
  virtual void UpdateAfterInscribe(long start, long end);
  // Shows the viewed note's text again with the insertion point at the
  // position: no reading is counted and nothing of going to a note runs.
  virtual void Reload(long position);
  // Asks for a font size for the selection; a size out of range beeps.
  virtual void AskFontSize();
  virtual void DoRename(const std::string& name);
  virtual bool ShowTitle() const;
  virtual PColor TitleForegroundColor() const;
  virtual PColor TitleBackgroundColor() const;
  virtual void SetTitlePane();
  virtual void Clear();
  virtual void ClearText() { Clear(); }
  // A negative start counts from the end.
  virtual void SelectText(long start, long length);
  virtual void SelectText(const std::string& text);
  // "" for a selection longer than 32767.
  virtual std::string GetSelectedText() const;
  virtual TextSpan GetTextSelection() const;
  virtual void ScrollToTop();
  virtual void ScrollToBottom();
  virtual bool AtBottom() const;
  // The rectangle (scaled) brought inside the screen, at least 200 by 100.
  virtual void SetSize(const SRect& bounds);
  // Remembered places: while "RememberWindowPositions" is on, each note keeps
  // where its text window stood ("WindowPlace", at scale 1), and the window
  // goes back there when it shows the note.
  virtual bool RememberWindowPosition() const;
  virtual void RememberWindowPosition(Node* note);
  // The note's remembered place; 'asrt' for no note.
  virtual SRect GetWindowPositionFor(const Node* note) const;
  // The window's global bounds at scale 1.
  virtual SRect GetScaledWindowPlace() const;
  // The place moved to the window's own top left corner, where the window was
  // placed among the others when made.
  SRect AtPlacedCorner(SRect place) const;
  virtual bool ValidFontSize(int size) const { return size >= 6 && size <= 144; }
  virtual void ChooseColors(Node* note);
  virtual bool IsTip() const { return false; }
  AbstractTitlePane* GetTitlePane() const { return titlePane_; }
  LPane* GetTextArea() const { return textArea_; }
  bool IsEdited() const { return edited_; }

  // Where a rectangle of the screen lands (for tests of SetSize).
  static SRect FitToScreen(SRect bounds, const SRect& screen);

 protected:
  void FinishCreateSelf() override;
  // The height of the title strip when shown.
  std::int32_t TitleHeight() const;
  // Notes a change of the viewed note's text (an alias's is its original's);
  // answers whether the change is one.
  bool NoteTextChange(const Node* note, ChangeMask mask);
  // The pane number of the script button.
  virtual PaneIDT ScriptButtonID() const { return kScriptButton; }
  // With nothing selected in the document the viewed note becomes its
  // selection, so that the palettes follow it; a selection stays as it is.
  void SelectViewedNote();
  long SelectionStart() const { return selectionStart_; }
  bool JustInscribed() const { return inscribed_; }

 private:
  // Puts the window at the note's remembered place, hidden meanwhile when it
  // comes from another note; without remembered places it only redraws.
  void GoToWindowPlace(const Node* note, bool otherNote);
  // Reloads the note's text, keeping the selection and the scroll, unless
  // the window holds edits of its own: those win when it writes back.
  void ShowCurrentText();
  // Whether the engine's count of changes moved since `before`: a command the
  // window ran changed the text.
  void NoteEditsSince(std::uint32_t before);
  void ShowSoundAndScript(const Node* note);

  QnsWTextView* textPane_ = nullptr;
  std::unique_ptr<TextHelper> textHelper_;
  AbstractTitlePane* titlePane_ = nullptr;
  LPane* textArea_ = nullptr;
  SoundButton* soundButton_ = nullptr;
  ScriptButton* scriptButton_ = nullptr;
  bool edited_ = false;
  long selectionStart_ = 0;
  long selectionEnd_ = 0;
  bool inscribed_ = false;
  bool forceGoTo_ = false;
  bool linksNeedRestoring_ = false;
  bool textChanged_ = false;
  bool restoring_ = false;
  // Whether AddMenus put in the Font and Size menus, for RemoveMenus to take out.
  bool fontMenusInstalled_ = false;
};
