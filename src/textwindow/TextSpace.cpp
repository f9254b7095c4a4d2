/*
 * Shows a note's text in a window of its own and writes the user's edits back to the note. Every
 * visit ends in DoGoTo, which lays the text out and clears edited_; pane messages and changes in
 * the pane's modification count set that flag again. DoInscribe writes text only while the flag is
 * set, and ShowCurrentText reloads changed text only while it is clear, so typing and outside
 * changes do not overwrite each other. FinishCreateSelf must have found the text pane before a
 * note is shown, because the layout and policy code work through it. Link tools inscribe first and
 * then reload, so that their offsets match the text the note holds.
 */
#include "textwindow/TextSpace.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <vector>

#include "actions/edits/notes/RenameAction.h"
#include "actions/menus/StyleMenu.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "foundation/text/Parser.h"
#include "foundation/seams/Dialogs.h"
#include "framework/commanders/UReanimator.h"
#include "framework/commanders/URegistrar.h"
#include "framework/panes/LScrollerView.h"
#include "framework/panes/PaneResources.h"
#include "framework/text/TextTags.h"
#include "model/document/Hypertext.h"
#include "model/document/ModelGuards.h"
#include "model/document/SelectionPolicy.h"
#include "model/content/CAppleScript.h"
#include "model/content/SoundPolicy.h"
#include "model/links/LinkRecord.h"
#include "model/notes/History.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "textwindow/AbstractTitlePane.h"
#include "textwindow/EditorPane.h"
#include "textwindow/FontPanelData.h"
#include "textwindow/Exploder.h"
#include "textwindow/ScriptButton.h"
#include "textwindow/SoundButton.h"
#include "textwindow/TitlePane.h"
#include "views/CommandPolicy.h"
#include "views/FontMenu.h"
#include "views/TextCommandPolicy.h"
#include "views/TextPolicy.h"
#include "views/ViewMaker.h"
#include "views/text/QnsWTextView.h"
#include "views/text/TextHelper.h"
#include "views/text/TextPrinting.h"

namespace {

constexpr std::int32_t kTitlePoints = 12;
// A longer selection makes GetSelectedText answer an empty string, not a shortened one.
constexpr long kLongestSelection = 32767;
constexpr std::int32_t kScreenInset = 2;
// FitToScreen keeps a window's top at least this far above the bottom of the usable area, so that
// its upper part can still be reached.
constexpr std::int32_t kBottomReserve = 100;
// One step of the text's scrolling: a wheel notch, three steps, moves it a
// few lines.
constexpr std::int32_t kScrollStep = 10;

// The earlier format's text window: the title strip above the text.
void BuildTextWindow(LView& window, LCommander* commander) {
  const std::int32_t width = window.GetFrame().Width();
  const std::int32_t height = window.GetFrame().Height();
  new TitlePane({.paneID = TextSpace::titlePaneID, .frame = SRect(0, 0, width, 24),
                 .bindings = {true, true, true, false}, .superView = &window},
                SViewInfo{});
  // The 24 here is a starting height. AdjustPanePositions later gives the strip its height from
  // the preferences, or hides it and gives the text the whole frame.
  TextSpace::BuildTextArea(&window, SRect(0, 24, width, height), commander, {true, true, true, true});
}

// The area leaves out space the system keeps for docks and task bars. Without a screen a fixed
// 1024 by 768 stands in, so FitToScreen still has a usable rectangle.
SRect ScreenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return SRect(0, 0, 1024, 768);
  const QRect area = screen->availableGeometry();
  return SRect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
}

}  // namespace

void TextSpace::Register() {
  URegistrar::RegisterClass<TextSpace>(class_ID);
  URegistrar::RegisterClass<TitlePane>(TitlePane::class_ID);
  SWindowInfo info;
  info.title = "Text";
  info.bounds = SRect(60, 60, 560, 460);
  WindowResource::Register(kQnsTextWindow, {class_ID, info, BuildTextWindow, {}});
  // The command policy reaches the exploder through this hook. The change is announced after the
  // explosion has finished, so views that respond see the finished text.
  CommandPolicy::InstallExploder([](HypertextView& view, Node* note) {
    Exploder(&view).DoExplode(note);
    note->Changed(kChangeText);
  });
}

// Builds a window from the template, sets its size and goes to the note before showing it. A
// templateID of 0 picks the standard text window. A null note, or a template that makes another
// kind of window, throws.
HypertextView* TextSpace::CreateTextSpace(Hypertext* model, Node* note, LCommander* super, bool show,
                                          ResIDT templateID) {
  ThrowIfNil(note, "a text window needs a note");
  const ResIDT number = templateID != 0 ? templateID : kQnsTextWindow;
  auto* window = dynamic_cast<TextSpace*>(LWindow::CreateWindow(number, super));
  ThrowIfNil(window, "the template makes no text window");
  UReanimator::LinkListenerToBroadcasters(window, window, number);
  window->ForHypertext(model);
  window->SetPreferences(window->GetPreferences());
  // A note without a remembered place opens at the size the preferences say.
  const bool placed = window->RememberWindowPosition() && !note->GetWindowPosition().IsEmpty();
  // Other templates keep the size they were made with. Here the preferred rectangle gives the
  // size, while the corner stays where window creation put it.
  if (number == kQnsTextWindow && window->GetPreferences() != nullptr && !placed)
    window->SetSize(window->AtPlacedCorner(window->GetPreferences()->GetWindowRect()));
  // The text goes in before Show, so the window does not appear empty first.
  window->GoTo(note, 0, false);
  if (show) window->Show();
  return window;
}

// Also serves other windows that want the same scrolling text. The pane is as large as the
// scroller's frame and bound on its four sides, so it follows when AdjustPanePositions resizes the
// scroller.
QnsWTextView* TextSpace::BuildTextArea(LView* super, const SRect& frame, LCommander* commander,
                                       SBooleanRect bindings) {
  auto* area = new LScrollerView({.paneID = kTextArea, .frame = frame, .bindings = bindings, .superView = super},
                                 SViewInfo{}, false, true);
  SViewInfo text;
  text.scrollUnit = SPoint(kScrollStep, kScrollStep);
  auto* pane = new QnsWTextView({.paneID = kTextPane, .frame = SRect(0, 0, frame.Width(), frame.Height()),
                                 .bindings = {true, true, true, true}, .superView = area},
                                text, STextViewInfo{}, commander);
  area->InstallView(pane);
  return pane;
}

TextSpace::TextSpace(const SWindowInfo& info, LCommander* super) : HypertextView(info, super) {
  SetType(kKind);
}

TextSpace::~TextSpace() = default;

// The helper works with one pane and one policy, so a new policy needs a new helper. While there
// is no text pane there is no helper, and code that finds a helper may therefore use the pane.
void TextSpace::SetTextPolicy(std::unique_ptr<TextPolicy> policy) {
  HypertextView::SetTextPolicy(std::move(policy));
  textHelper_ = textPane_ != nullptr ? std::make_unique<TextHelper>(textPane_, GetTextPolicy()) : nullptr;
}

// The Style menu carries the sizes, and the colour menu (134) as its colour
// submenu.
void TextSpace::AddMenus() {
  // The viewed note is selected before the base class adds its menus, so commands that act on the
  // selection have a note to work on.
  SelectViewedNote();
  HypertextView::AddMenus();
  // The flag keeps a second activation from installing the menus twice. A window that cannot be
  // edited gets no font or style menu.
  if (fontMenusInstalled_ || !CanEdit()) return;
  FontMenu::Install();
  StyleMenu().Install();
  fontMenusInstalled_ = true;
}

void TextSpace::RemoveMenus() {
  HypertextView::RemoveMenus();
  // Tests the flag and not CanEdit, since the right to edit may have changed after the menus went
  // in. Removal runs in the reverse order of installation.
  if (fontMenusInstalled_) {
    StyleMenu().Remove();
    FontMenu::Remove();
    fontMenusInstalled_ = false;
  }
  StopSound();
}

// Fills an empty selection with the window's note. A selection the user already made is kept, and
// the root is not selected.
void TextSpace::SelectViewedNote() {
  Node* note = GetParentNode();
  SelectionPolicy* selection = Selection();
  if (selection == nullptr || !NodeExists(note) || note->IsRoot()) return;
  if (!selection->GetSelectedCells().empty()) return;
  selection->SetSelection(note, false);
}

bool TextSpace::ObeyCommand(CommandT command, void* ioParam) {
  switch (command) {
    case cmd_ImportMovie: ImportMovie(); return true;
    case cmd_OtherSize:
      AskFontSize();
      return true;
    case cmd_FindAgain:
      if (CommandPolicy* commands = GetCommands()) commands->FindAgain(false, false);
      return true;
    default: break;
  }
  // The helper's answer says whether it took the command, not whether the text changed. Comparing
  // the modification count before and after tells a real edit from a command such as copying.
  const std::uint32_t before = textPane_ != nullptr ? textPane_->GetModCount() : 0;
  if (textHelper_ != nullptr && textHelper_->ObeyCommand(GetParentNode(), command, ioParam)) {
    NoteEditsSince(before);
    return true;
  }
  return HypertextView::ObeyCommand(command, ioParam);
}

// A differing count sets edited_, but an equal one does not clear it, because earlier typing may
// still wait to be written.
void TextSpace::NoteEditsSince(std::uint32_t before) {
  if (textPane_ != nullptr && textPane_->GetModCount() != before) edited_ = true;
}

// Sets the selection's size from a typed number. Cancelling does nothing, while an answer that is
// no valid size beeps and leaves the text alone.
void TextSpace::AskFontSize() {
  Dialogs* dialogs = Dialogs::Installed();
  if (!CanEdit() || textHelper_ == nullptr || dialogs == nullptr) return;
  const std::optional<std::string> answer = dialogs->AskForText("Font size:", std::string());
  if (!answer.has_value()) return;
  int size = 0;
  const std::string text = Parser::Trim(*answer);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  // The whole trimmed answer must be digits that from_chars accepts: " 14 " gives 14, but "14pt"
  // stops at the p and "12.5" at the point, so both are refused.
  if (error != std::errc() || end != text.data() + text.size() || !ValidFontSize(size)) {
    QApplication::beep();
    return;
  }
  const std::uint32_t before = textPane_->GetModCount();
  textHelper_->SetFontSize(GetParentNode(), size);
  NoteEditsSince(before);
}

void TextSpace::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                                  std::string& name) {
  if (command == cmd_ImportMovie) {
    enabled = CanEdit();
    return;
  }
  if (command == cmd_FindAgain) {
    enabled = GetCommands() != nullptr && GetCommands()->CanFindAgain();
    return;
  }
  if (textHelper_ != nullptr &&
      textHelper_->FindCommandStatus(GetParentNode(), command, enabled, usesMark, mark, name)) {
    return;
  }
  HypertextView::FindCommandStatus(command, enabled, usesMark, mark, name);
}

// Only a choice that names family, face and size changes the selection.
void TextSpace::FontPanelSelection(FontPanelData* choice) {
  if (textHelper_ == nullptr || choice == nullptr || !choice->valid) return;
  const std::uint32_t before = textPane_->GetModCount();
  textHelper_->FontPanelSelection(GetParentNode(), choice->family, static_cast<std::uint8_t>(choice->style),
                                  choice->size);
  NoteEditsSince(before);
}

// Answers -1 when the selection mixes fonts or its attributes cannot be read, so a caller can tell
// that no single font applies.
int TextSpace::CurrentFont() {
  if (textPane_ == nullptr) return HypertextView::CurrentFont();
  std::int32_t start = 0;
  std::int32_t end = 0;
  textPane_->GetTextSelection(start, end);
  std::int16_t font = 0;
  bool continuous = true;
  if (textPane_->MatchAttributes(start, end, TextTag::kFont, 2, &font, continuous) != TextError::kNoError) {
    return -1;
  }
  return continuous ? font : -1;
}

void TextSpace::MouseWheel(long delta) {
  // The sign is turned because a positive delta moves back toward the top, which is a smaller
  // scroll position.
  if (textPane_ != nullptr) textPane_->ScrollPinnedImageBy(0, std::int32_t(-delta), true);
}

// Finds the subpanes and connects them. The text pane is required, and its absence throws; the
// title strip and the sound and script buttons may be missing, so the rest of the code tests them
// for null.
void TextSpace::FinishCreateSelf() {
  textPane_ = ThrowIfNil(dynamic_cast<QnsWTextView*>(FindPaneByID(kTextPane)), "the text pane 2000");
  // Must follow the assignment of textPane_, or SetTextPolicy would make no text helper.
  SetTextPolicy(std::make_unique<QuennscapeTextPolicy>(this));
  textArea_ = FindPaneByID(kTextArea);
  titlePane_ = dynamic_cast<AbstractTitlePane*>(FindPaneByID(titlePaneID));
  if (titlePane_ != nullptr) titlePane_->SetView(this);
  soundButton_ = dynamic_cast<SoundButton*>(FindPaneByID(kSoundButton));
  scriptButton_ = dynamic_cast<ScriptButton*>(FindPaneByID(ScriptButtonID()));
  if (soundButton_ != nullptr) soundButton_->AddListener(this);
  if (scriptButton_ != nullptr) scriptButton_->AddListener(this);
  textPane_->SetViewer(this);
  textPane_->AddListener(this);
  // The text pane becomes the part of the window that takes the keys once the window is active.
  SetLatentSub(textPane_);
}

TextDisplay* TextSpace::GetTextPane() const {
  return textPane_ != nullptr ? textPane_->AsTextDisplay() : nullptr;
}

// ---- going to notes

bool TextSpace::CanGoTo(Node* note, long) const {
  return note != nullptr && GetHypertext() != nullptr && note != GetHypertext()->Root();
}

// True when the preference asks for a window per note and this window already shows a different
// one. A window with no note yet answers false, which lets its first GoTo fill it.
bool TextSpace::KeepsItsNote(const Node* note) const {
  const Node* shown = GetParentNode();
  const Prefs* prefs = GetPreferences();
  return note != nullptr && shown != nullptr && prefs != nullptr && prefs->keepWindowsOpen &&
         note->GetOriginal() != shown;
}

// A window that keeps its note opens or finds one for the target instead. In other cases the base
// class handles the move. This path does not go through the base class, so it records the visit in
// the history itself.
void TextSpace::GoTo(Node* note, long anchor, bool flag) {
  if (!CanGoTo(note, anchor) || !KeepsItsNote(note)) return HypertextView::GoTo(note, anchor, flag);
  note = note->GetOriginal();
  GetHypertext()->GetHistory().Remember(note);
  if (auto* own = dynamic_cast<TextSpace*>(ViewMaker::OpenView(kKind, note)); own != nullptr && own != this) {
    // SelectText counts a negative start from the end of the text, so an anchor of -1 is raised to
    // 0 to put the caret at the beginning.
    own->SelectText(std::max(anchor, 0L), 0);
  }
}

bool TextSpace::CanGoInside(const Node* note) const {
  return note != nullptr && !note->IsAdornment() && note->Son() != nullptr;
}

bool TextSpace::IsInView(const Node* note) const {
  return note == nullptr || note == GetParentNode();
}

// Shows a note with the caret at position. Here the window settles on the note's original, which
// NoteTextChange and KeepsItsNote rely on when they compare notes. A null note empties the text.
void TextSpace::DoGoTo(Node* note, long position) {
  if (note != nullptr) note = note->GetOriginal();
  forceGoTo_ = false;
  if (note == nullptr) {
    ClearText();
    return;
  }
  if (soundButton_ != nullptr) soundButton_->CanEdit(CanEdit());
  if (scriptButton_ != nullptr) scriptButton_->CanEdit(CanEdit());
  ChooseColors(note);
  // Must be worked out before SetParent, after which the two notes would be the same.
  const bool otherNote = note != GetParentNode();
  if (otherNote) StopSound();
  SetParent(note);
  // Taken before GoToWindowPlace, which may hide the window while it moves to another note's
  // place. The Show further down brings back a window that was visible before.
  const bool wasVisible = IsVisible();
  GoToWindowPlace(note, otherNote);
  // The pane is editable while the note is laid out, and then takes the setting CanEdit gives.
  textPane_->BeEditable(true);
  // A window out of sight may put off its layout; LayoutIfNeeded carries out what was held.
  if (!IsVisible() && GetDocument() != nullptr && StLayoutEnabled::Holds(GetHypertext())) textPane_->HoldLayout();
  textPane_->Layout(note);
  textPane_->BeEditable(CanEdit());
  ShowSoundAndScript(note);
  textPane_->SetTextSelection(position, position);
  textPane_->ScrollTextTo(position);
  if (wasVisible && !IsVisible()) Show();
  SetWindowTitle();
  // Comes after the layout, since loading a note reports styled text changes that set edited_.
  // Cleared earlier, the flag would stay up and untouched text would be written back.
  edited_ = inscribed_ = linksNeedRestoring_ = false;
  selectionStart_ = selectionEnd_ = position;
  const Prefs* prefs = GetPreferences();
  if (otherNote && prefs != nullptr && prefs->soundOn) PlaySound();
}

// An active window stops the sound as it goes behind on closing.
void TextSpace::DoClose() {
  if (!IsActive()) StopSound();
  HypertextView::DoClose();
}

// A note that never had a place keeps the window where it is; a new window
// for it takes the preferred size where it was placed among the others,
// clear of the toolbar.
void TextSpace::GoToWindowPlace(const Node* note, bool otherNote) {
  // Without remembered places the window stays put and is redrawn.
  if (!RememberWindowPosition()) {
    Refresh();
    return;
  }
  SRect place = GetWindowPositionFor(note);
  if (place.IsEmpty()) return;
  // The place is a default, not the note's own. A visible window therefore stays where it is, and
  // a hidden one borrows the size at its current corner.
  if (note->UsesDefault("WindowPlace")) {
    if (IsVisible()) return;
    place = AtPlacedCorner(place);
  }
  // Hiding first keeps the old note's text from being seen at the new note's place. DoGoTo shows
  // the window again.
  if (otherNote) Hide();
  SetSize(place);
}

// ---- writing back

// Text the window did not change is never written: the note may hold newer
// text from elsewhere.
void TextSpace::DoInscribe(Node* note) {
  if (note == nullptr || textPane_ == nullptr) return;
  note = note->GetOriginal();
  // Read first, because closing the title editor or writing the text could move the selection that
  // UpdateAfterInscribe later restores.
  const TextSpan selection = GetTextSelection();
  // A read-only window still records its selection, so that UpdateAfterInscribe can put it back,
  // but changes nothing in the note.
  if (!CanEdit()) {
    selectionStart_ = selection.Start();
    selectionEnd_ = selection.Start() + std::int32_t(selection.Length());
    inscribed_ = true;
    return;
  }
  if (note->IsHidden()) return;
  if (titlePane_ != nullptr && ShowTitle()) {
    // An open title editor is closed first, so that GetText gives the name just typed.
    if (titlePane_->IsEditing()) titlePane_->CloseEditor();
    if (titlePane_->GetText() != note->Name()) DoRename(titlePane_->GetText());
  }
  bool wrote = false;
  {
    // Both the window place and the text report changes of their own. They are held quiet in this
    // block, and one kChangeText is sent after it ends, once the note is complete.
    const StIgnoreChanges quiet(note);
    selectionStart_ = selection.Start();
    selectionEnd_ = selection.Start() + std::int32_t(selection.Length());
    inscribed_ = true;
    RememberWindowPosition(note);
    if (edited_) {
      linksNeedRestoring_ = true;
      wrote = textPane_->InscribeInto(note);
      // Handing the text over reports itself as an edit.
      edited_ = false;
    }
  }
  // Without written text the note's modification date stays as it was, even if the window's place
  // was recorded.
  if (!wrote) return;
  // Typed text is the user's edit: it dates the note's last change.
  note->HasBeenModified();
  note->Inscribed(this);
  note->Changed(kChangeText);
}

void TextSpace::UpdateAfterInscribe() { UpdateAfterInscribe(selectionStart_, selectionEnd_); }

void TextSpace::UpdateAfterInscribe(const TextSpan& span) {
  UpdateAfterInscribe(span.Start(), long(span.End()));
}

// Reloads the note after an inscription and puts the selection back. The reload leaves a bare
// caret at start, so the full range has to be set afterwards.
void TextSpace::UpdateAfterInscribe(long start, long end) {
  Node* note = GetParentNode();
  if (note == nullptr) return;
  RememberWindowPosition(note);
  linksNeedRestoring_ = false;
  Reload(start);
  textPane_->SetTextSelection(std::int32_t(start), std::int32_t(end));
  textPane_->ScrollTextTo(std::int32_t(start));
}

// The qualified name calls this class's DoGoTo even when a subclass overrides it, so a reload
// stays a plain reload.
void TextSpace::Reload(long position) { TextSpace::DoGoTo(GetParentNode(), position); }

// Takes in text changed elsewhere while keeping the selection and scroll position. If the window
// holds edits not yet written, the reload is skipped, since it would replace them.
void TextSpace::ShowCurrentText() {
  textChanged_ = false;
  Node* note = GetParentNode();
  if (edited_ || note == nullptr || note->IsHidden() || textPane_ == nullptr) return;
  const TextSpan selection = GetTextSelection();
  const SPoint scroll = textPane_->GetScrollPosition();
  Reload(selection.Start());
  textPane_->SetTextSelection(selection.Start(), std::int32_t(selection.End()));
  // Reload scrolls to the caret, so the old scroll position is restored last.
  textPane_->ScrollImageTo(scroll.h, scroll.v, true);
}

// ---- links from the text

void TextSpace::AnchorForToolAction(long& start, long& length) const {
  // The method is const for its callers, but inscribing and reloading change the window, hence the
  // cast.
  auto* self = const_cast<TextSpace*>(this);
  // The selection is copied before Inscribe. The offsets handed back then refer to the text as
  // written to the note, and the same span restores the selection after the reload.
  const TextSpan selection = GetTextSelection();
  self->Inscribe();
  start = selection.Start();
  length = long(selection.Length());
  self->UpdateAfterInscribe(selection);
}

// Starts a link at the selected text, or at the note as a whole when there is just a caret; the
// record then carries a start of -1 and a length of 0.
void TextSpace::MakeLink(SPoint, LinkRecord& record) {
  Node* note = GetParentNode();
  if (note == nullptr) return;
  long start = -1, length = 0;
  AnchorForToolAction(start, length);
  // A caret anchors no text: the link starts from the note.
  if (length <= 0) start = -1;
  record.source = note;
  record.sourceStart = std::int32_t(start);
  record.sourceLength = std::int32_t(length);
  CreateLink(record);
}

void TextSpace::TrackLinkTool() {
  Node* note = GetParentNode();
  long start = -1, length = 0;
  AnchorForToolAction(start, length);
  // Unlike MakeLink, dragging needs selected text, and a caret starts no drag.
  if (note != nullptr && length > 0) TrackLinkTool(note, start, length);
}

// From the middle of the selected text: between its ends, and half a line
// lower when it lies on one line.
void TextSpace::TrackLinkTool(Node* note, long start, long length) {
  if (textPane_ == nullptr) return;
  SPoint first, last;
  std::int16_t firstHeight = 0, lastHeight = 0;
  textPane_->GetPoint(std::int32_t(start), 0, first, firstHeight);
  textPane_->GetPoint(std::int32_t(start + length), 0, last, lastHeight);
  // With ends at (40, 100) and (120, 100) and line heights of 16, the midpoint is (80, 100). The
  // lines match, so 32 / 4 lowers it by 8 to (80, 108), the middle of the line.
  SPoint from((first.h + last.h) / 2, (first.v + last.v) / 2);
  if (first.v == last.v) from.v += (firstHeight + lastHeight) / 4;
  // GetPoint answers in the pane's own coordinates, while tracking starts from a screen point, so
  // the point passes through the window's coordinates on the way.
  textPane_->LocalToPortPoint(from);
  textPane_->PortToGlobalPoint(from);
  DoTrackLinkTool(note, start, length, GetGraphicAnchorRect(), from);
}

void TextSpace::DoTrackLinkTool(Node* note, long start, long length, const SRect& frame,
                                SPoint from) {
  LinkRecord record(note, std::int32_t(start), std::int32_t(length), frame);
  Linkable::Track(from, record);
}

// Links the selected text to a given note without a drag. The selection is inscribed even when the
// call then ends for want of text or a note.
void TextSpace::LinkSelectionTo(Node* note) {
  Node* source = GetParentNode();
  long start = -1, length = 0;
  AnchorForToolAction(start, length);
  if (source == nullptr || note == nullptr || length <= 0) return;
  LinkRecord record(source, std::int32_t(start), std::int32_t(length), SRect(-1, -1, -1, -1));
  record.dest = note;
  DoCreateLink(record);
}

// ---- movies

void TextSpace::ImportMovie() {
  if (!CanEdit()) return;
  Dialogs* dialogs = Dialogs::Installed();
  if (dialogs == nullptr) return;
  const std::vector<std::filesystem::path> chosen = dialogs->ChooseFiles("Choose a movie", false);
  if (chosen.empty()) return;
  SFile file = SFile::At(chosen.front());
  ImportMovie(file);
}

void TextSpace::ImportMovie(SFile& file) {
  if (!CanEdit() || textPane_ == nullptr) return;
  try {
    textPane_->AddMovie(file, 0);
  } catch (const Failure&) {
    QApplication::beep();  // not a movie that can be played
  }
}

// ---- sound and script

void TextSpace::SetSound(const Bytes* sound) {
  // The base class stores the sound; the button is then brought up to date from the note, so it
  // shows what was really kept.
  if (!CanEdit()) return;
  HypertextView::SetSound(sound);
  ShowSoundAndScript(GetParentNode());
}

void TextSpace::SetScript(std::unique_ptr<CAppleScript> script) {
  if (!CanEdit()) return;
  HypertextView::SetScript(std::move(script));
  ShowSoundAndScript(GetParentNode());
}

void TextSpace::ShowSoundAndScript(const Node* note) {
  if (soundButton_ != nullptr)
    soundButton_->HasSound(note != nullptr && note->GetSoundPolicy()->HasSound());
  if (scriptButton_ != nullptr) scriptButton_->HasScript(note != nullptr && note->KeptScript() != nullptr);
}

// ---- title

std::string TextSpace::WindowTitle() const {
  const Node* note = GetParentNode();
  const std::string name = note != nullptr ? note->DisplayName() : std::string();
  return name.empty() ? "Untitled note" : name;
}

// Also decides whether the title strip is seen. The panes are adjusted last, because showing or
// hiding the strip changes the room left for the text.
void TextSpace::SetWindowTitle() {
  HypertextView::SetWindowTitle();
  if (titlePane_ != nullptr) {
    if (ShowTitle()) {
      SetTitlePane();
      titlePane_->View()->Show();
    } else {
      titlePane_->View()->Hide();
    }
  }
  AdjustPanePositions();
}

bool TextSpace::ShowTitle() const {
  return GetPreferences() != nullptr && GetPreferences()->GetBoolean("ShowTitle");
}

PColor TextSpace::TitleForegroundColor() const {
  return GetPreferences() != nullptr ? GetPreferences()->GetColor("TitleForegroundColor") : PColor::Black();
}

PColor TextSpace::TitleBackgroundColor() const {
  return GetPreferences() != nullptr ? GetPreferences()->GetColor("TitleBackgroundColor") : PColor::White();
}

// A TitleSize of 1 gives 24 and 2 gives 36: 12 for each step of size and 12 more for space around
// the text.
std::int32_t TextSpace::TitleHeight() const {
  const long size = GetPreferences() != nullptr ? GetPreferences()->GetLong("TitleSize") : 1;
  return std::int32_t(size) * kTitlePoints + 12;
}

void TextSpace::SetTitlePane() {
  // A title being edited is left alone, since filling the pane would overwrite what the user is
  // typing.
  if (titlePane_ == nullptr || titlePane_->IsEditing()) return;
  Node* note = GetParentNode();
  if (note == nullptr) {
    titlePane_->Clear();
    return;
  }
  const Prefs* prefs = GetPreferences();
  std::string font = prefs != nullptr ? prefs->GetString("TitleFont") : std::string();
  // A font set on the note itself takes precedence over the preference; an inherited value does
  // not count.
  if (note->HasImmediate("TitleFont")) font = note->GetString("TitleFont");
  titlePane_->SetColors(TitleForegroundColor(), TitleBackgroundColor(), false);
  titlePane_->Font(font);
  const long size = prefs != nullptr ? prefs->GetLong("TitleSize") : 1;
  // Sizes 1 and 2 give text sizes of 14 and 26, which fit the strip heights of 24 and 36 from
  // TitleHeight.
  titlePane_->TextSize(int(size) * kTitlePoints + 2);
  titlePane_->TopMargin(2);
  const long justification = prefs != nullptr ? prefs->GetLong("TitleJust") : 0;
  // A value outside 1 to 3 leaves the pane's alignment as it was.
  if (justification == 1) titlePane_->Align(0);
  else if (justification == 2) titlePane_->Align(1);
  else if (justification == 3) titlePane_->Align(-1);
  titlePane_->Set(note, "Name");
}

// Renames through an action, not directly on the note. An unchanged name posts nothing, so closing
// the title editor without a change adds no action.
void TextSpace::DoRename(const std::string& name) {
  Node* note = GetParentNode();
  if (titlePane_ == nullptr || note == nullptr) return;
  if (titlePane_->IsEditing()) titlePane_->CloseEditor();
  if (name == note->Name()) return;
  PostAction(std::make_unique<RenameAction>(note, name));
  SetWindowTitle();
}

void TextSpace::AdjustPanePositions() {
  if (textArea_ == nullptr) return;
  SRect frame;
  CalcLocalFrameRect(frame);
  const bool title = titlePane_ != nullptr && ShowTitle();
  // The text area begins where the strip ends. In a frame 400 high with TitleSize 1 the strip
  // takes 24 and the text gets the remaining 376; without a strip the text gets the full 400.
  const std::int32_t top = title ? TitleHeight() : 0;
  if (title) {
    titlePane_->View()->PlaceInSuperImageAt(frame.Left(), frame.Top(), false);
    titlePane_->View()->ResizeFrameTo(frame.Width(), top, false);
    titlePane_->View()->Show();
  } else if (titlePane_ != nullptr) {
    titlePane_->View()->Hide();
  }
  textArea_->PlaceInSuperImageAt(frame.Left(), frame.Top() + top, false);
  textArea_->ResizeFrameTo(frame.Width(), frame.Height() - top, false);
  Refresh();
}

void TextSpace::SetPreferencesSelf() {
  AdjustPanePositions();
  if (titlePane_ != nullptr && ShowTitle()) SetTitlePane();
  Refresh();
}

// ---- changes

bool TextSpace::IsUpdateNeeded(const Node* note, ChangeMask mask) {
  // A null note stands for a change of the whole document.
  if (note == nullptr) return true;
  // Asked before the other kinds of change because it also sets textChanged_, which Update and
  // DoRedraw read later. A mask with both text and links must not miss that.
  if (NoteTextChange(note, mask)) return true;
  return note == GetParentNode() && (mask & (kChangeLinks | kChangeHidden | kChangeDisplay)) != 0;
}

bool TextSpace::NoteTextChange(const Node* note, ChangeMask mask) {
  const Node* viewed = GetParentNode();
  if (note == nullptr || viewed == nullptr || (mask & kChangeText) == 0) return false;
  // Both sides are compared by their originals, so a change reported through another note with the
  // same original counts too.
  if (note->GetOriginal() != viewed->GetOriginal()) return false;
  textChanged_ = true;
  return true;
}

void TextSpace::Update(const Node* note) {
  HypertextView::Update(note);
  // DoRedraw may already have reloaded the text and cleared the flag, in which case nothing is
  // left to do here.
  if (textChanged_) ShowCurrentText();
}

// A change of the whole document may have changed the text too.
void TextSpace::DoRedraw(const Node* note) {
  SetTitlePane();
  // While a saved window is being restored, a redraw of the whole document does not reload the
  // text. A recorded text change still does.
  if ((note == nullptr && !restoring_) || textChanged_) ShowCurrentText();
  if (textPane_ != nullptr) textPane_->UpdateLinks();
}

void TextSpace::LayoutIfNeeded() {
  if (textPane_ != nullptr) textPane_->LayOutHeld();
}

void TextSpace::RestoreState(const SavedWindow& window) {
  // Set around the base class's work so that DoRedraw can tell its redraws from ordinary ones.
  restoring_ = true;
  HypertextView::RestoreState(window);
  restoring_ = false;
}

// ---- selection and scrolling

TextSpan TextSpace::GetTextSelection() const {
  std::int32_t start = 0, end = 0;
  if (textPane_ != nullptr) textPane_->GetTextSelection(start, end);
  // An end before the start gives an empty span, since the negative difference would otherwise
  // become a huge unsigned length.
  return TextSpan(start, std::uint32_t(std::max(end - start, 0)));
}

std::string TextSpace::GetSelectedText() const {
  const TextSpan selection = GetTextSelection();
  if (selection.Length() > kLongestSelection) return {};
  std::string text;
  textPane_->CopyRangeUnicode(selection.Start(), std::int32_t(selection.End()), &text, nullptr, nullptr);
  return text;
}

void TextSpace::SelectText(long start, long length) {
  ThrowIfNot(textPane_ != nullptr, "a text window without its text pane");
  // Negative starts count from the end: in a text of 10 characters -1 becomes 10, the very end,
  // and -11 becomes 0.
  if (start < 0) start += textPane_->GetTextLength() + 1;
  textPane_->SetTextSelection(std::int32_t(start), std::int32_t(start + length));
  textPane_->ScrollTextTo(std::int32_t(start));
}

void TextSpace::SelectText(const std::string& text) {
  const std::int32_t found = textPane_ != nullptr ? textPane_->DoFind(text, 0) : -1;
  // The pane counts in UTF-16 units, not in bytes: an accented letter may be two bytes in the
  // string but one unit in the text.
  if (found >= 0) SelectText(found, std::int32_t(QString::fromStdString(text).size()));
}

void TextSpace::ScrollToTop() {
  if (textPane_ != nullptr) textPane_->ScrollImageTo(0, 0, true);
}

void TextSpace::ScrollToBottom() {
  ThrowIfNil(textPane_, "a text window without its text pane");
  // An image 1000 high in a frame of 300 scrolls to 700. Text shorter than the frame gives a
  // negative number, which the max below turns into 0.
  const std::int32_t bottom = textPane_->GetImageSize().height - textPane_->GetFrame().Height();
  textPane_->ScrollImageTo(0, std::max(bottom, 0), true);
}

// True for text that fits in the frame as well, so the space bar then goes to the top and not on
// to PageDown.
bool TextSpace::AtBottom() const {
  ThrowIfNil(textPane_, "a text window without its text pane");
  return textPane_->GetFrame().Height() + textPane_->GetScrollPosition().v >= textPane_->GetImageSize().height;
}

void TextSpace::Clear() {
  if (textPane_ != nullptr) textPane_->Clear();
  Refresh();
  SetWindowTitle();
  selectionStart_ = selectionEnd_ = 0;
  inscribed_ = false;
}

// Starts from black on white and takes a colour from the note only where the note sets it itself.
// Both are set on each visit, so the previous note's colours do not linger.
void TextSpace::ChooseColors(Node* note) {
  RGBColor fore = PColor::Black().Channels();
  RGBColor back = PColor::White().Channels();
  if (note != nullptr && note->HasImmediate("TextColor")) fore = note->GetColor("TextColor").Channels();
  if (note != nullptr && note->HasImmediate("TextBackgroundColor"))
    back = note->GetColor("TextBackgroundColor").Channels();
  if (textPane_ != nullptr) textPane_->SetForeAndBackColors(fore, back);
}

// On a screen of 1024 by 768 the usable area runs from 2 to 1022 and 2 to 766. A window with its
// top at 700 moves up 34, to 666.
SRect TextSpace::FitToScreen(SRect bounds, const SRect& screen) {
  SRect area = screen;
  area.Inset(kScreenInset, kScreenInset);
  if (bounds.Top() < area.Top()) bounds.Offset(0, area.Top() - bounds.Top());
  if (bounds.Top() > area.Bottom() - kBottomReserve) bounds.Offset(0, area.Bottom() - kBottomReserve - bounds.Top());
  // A window that still shows in part keeps its place, even if it hangs over an edge. One lying
  // from 1100 to 1600 across is wholly outside, so it moves left by 578 to lie from 522 to 1022.
  if (!bounds.Overlaps(area)) {
    if (bounds.Bottom() > area.Bottom()) bounds.Offset(0, area.Bottom() - bounds.Bottom());
    if (bounds.Right() > area.Right()) bounds.Offset(area.Right() - bounds.Right(), 0);
    if (bounds.Top() < area.Top()) bounds.Offset(0, area.Top() - bounds.Top());
    if (bounds.Left() < area.Left()) bounds.Offset(area.Left() - bounds.Left(), 0);
    bounds.SetRight(std::min(bounds.Right(), area.Right()));
    bounds.SetBottom(std::min(bounds.Bottom(), area.Bottom()));
    // The least size is applied last and wins over the screen's edge, so trimming cannot leave a
    // window too small to use.
    if (bounds.Width() < kLeastWidth) bounds.SetRight(bounds.Left() + kLeastWidth);
    if (bounds.Height() < kLeastHeight) bounds.SetBottom(bounds.Top() + kLeastHeight);
  }
  return bounds;
}

void TextSpace::SetSize(const SRect& bounds) {
  // Callers give unscaled places, as notes store them. At a scale of 2 a place 400 wide opens a
  // window 800 wide, before the fit to the screen.
  DoSetBounds(FitToScreen(bounds * ScaleFactor(), ScreenArea()));
}

bool TextSpace::RememberWindowPosition() const {
  const Prefs* prefs = GetPreferences();
  return prefs != nullptr && prefs->rememberWindowPositions;
}

void TextSpace::RememberWindowPosition(Node* note) {
  if (note == nullptr || !RememberWindowPosition()) return;
  const SRect place = GetScaledWindowPlace();
  // An unchanged place is not stored again, so going over a note does not report a change to it.
  if (note->GetWindowPosition() == place) return;
  note->SetWindowPosition(place);
  note->Changed(kChangeText);
}

SRect TextSpace::GetWindowPositionFor(const Node* note) const {
  ThrowIfNot(note != nullptr, "a note whose window place is asked for");
  return note->GetWindowPosition();
}

// Keeps the size of place but moves it to the window's present corner. With the window at (60,
// 60), a place from (100, 100) to (500, 400) becomes (60, 60) to (460, 360).
SRect TextSpace::AtPlacedCorner(SRect place) const {
  const SPoint corner = GetScaledWindowPlace().TopLeft();
  place.Offset(corner.h - place.Left(), corner.v - place.Top());
  return place;
}

SRect TextSpace::GetScaledWindowPlace() const {
  SRect bounds;
  GetGlobalBounds(bounds);
  const double scale = ScaleFactor();
  // Undoes the scaling in SetSize, so a remembered place gives the same window at another scale. A
  // scale of 0 or less would make the division meaningless, and the bounds are then returned as
  // they are.
  return scale > 0 ? bounds * (1.0 / scale) : bounds;
}

// ---- keys and messages

bool TextSpace::HandleKeyPress(const EventRecord& event) {
  CommandPolicy* commands = GetCommands();
  switch (event.character) {
    case EventRecord::kEnterChar:
      // Enter is taken even when the window cannot be edited, so it does not pass on to the base
      // class.
      if (CanEdit() && commands != nullptr) commands->Rename(GetParentNode(), false);
      return true;
    case EventRecord::kReturnChar: if (commands != nullptr) commands->FollowDefaultLink(); return true;
    case EventRecord::kHomeChar: ScrollToTop(); return true;
    case EventRecord::kEndChar: ScrollToBottom(); return true;
    case EventRecord::kBackspaceChar: if (commands != nullptr) commands->Backup(); return true;
    case EventRecord::kPageUpChar: if (commands != nullptr) commands->PageUp(); return true;
    case EventRecord::kPageDownChar: if (commands != nullptr) commands->PageDown(); return true;
    case U' ':
      // The space bar pages through the text and starts over at the top once the end is in view.
      if (AtBottom()) ScrollToTop();
      else if (commands != nullptr) commands->PageDown();
      return true;
    default: return HypertextView::HandleKeyPress(event);
  }
}

void TextSpace::ListenToMessage(MessageT message, void* ioParam) {
  if (message == msg_TextChanged) {
    edited_ = true;
    // Typing marks the window modified as well. The styled message below does not, since loading a
    // note also sends it.
    SetModified(true);
  } else if (message == msg_StyledTextChanged) {
    // Styles, drops and the pane's commands; loading a note reports it too
    // and then clears the flag.
    edited_ = true;
  } else if (message == msg_EditEnded && ioParam != nullptr) {
    // The title editor passes the new name as a string behind the pointer. A message without one
    // goes on to the base class.
    DoRename(*static_cast<std::string*>(ioParam));
  } else {
    HypertextView::ListenToMessage(message, ioParam);
  }
}

std::unique_ptr<CommandPolicy> TextSpace::CreateCommandPolicy() {
  return std::make_unique<TextCommandPolicy>(this);
}

// Checking as you type goes off for the print, so no spelling mark reaches the
// paper, and comes back however the print ends.
void TextSpace::Print() {
  if (textPane_ == nullptr) return;
  const bool checking = textPane_->CheckingSpelling();
  textPane_->SetCheckAsYouType(false);
  // The destructor puts the setting back when Print returns and also when it throws. The user's
  // own choice is restored, so checking that was off stays off.
  struct Restore {
    QnsWTextView* pane;
    bool checking;
    ~Restore() { pane->SetCheckAsYouType(checking); }
  } restore{textPane_, checking};
  TextPrinting().Print(*textPane_);
}

void TextSpace::SelectTextPane() {
  // Makes the text pane the target, so typing goes into the text and not to HandleKeyPress of the
  // window.
  if (textPane_ != nullptr) LCommander::SwitchTarget(textPane_);
}
