/*
 * Carries out the text menu's commands on a text pane and answers how the menu should show them.
 * ObeyCommand offers a command to the style, insert, pane and spelling groups in turn until one
 * takes it; FindCommandStatus sorts commands with the same small lookup functions, so both agree
 * on what a command means. The work ends in calls on pane_, while policy_ supplies the normal
 * colour, the margins and the preferences. Sizes set from the menu, the font panel or the note are
 * multiplied by the scale factor before they reach the pane.
 */
#include "views/text/TextHelper.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "actions/menus/ColorMenu.h"
#include "actions/menus/StyleMenu.h"
#include "document/ViewFactory.h"
#include "foundation/seams/SScrap.h"
#include "foundation/seams/Warn.h"
#include "foundation/seams/ScrapFlavors.h"
#include "foundation/time/STime.h"
#include "framework/commanders/LCommander.h"
#include "framework/text/TextTags.h"
#include "model/agents/Action.h"
#include "model/document/Hypertext.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "model/seams/EditingActions.h"
#include "prefs/desktop/Browser.h"
#include "prefs/preferences/Prefs.h"
#include "views/HypertextView.h"
#include "views/TextPolicy.h"
#include "views/ViewCommands.h"
#include "views/ViewMaker.h"
#include "views/text/CSpellCheck.h"
#include "views/text/QnsWTextView.h"

namespace {

// GetSelectedText answers a longer selection with an empty string, just as if nothing were
// selected.
constexpr std::uint32_t kLongestSelection = 32767;
constexpr char16_t kReturn = u'\r';
constexpr const char* kSearchHost = "https://www.google.com";

// The highlight colours of the highlight commands (Unhighlight takes it away).
std::optional<std::string> HighlightColor(CommandT command) {
  switch (command) {
    case cmd_HighlightYellow: return "light yellow";
    case cmd_HighlightRed: return "light red";
    case cmd_HighlightCyan: return "light cyan";
    case cmd_HighlightGreen: return "light bright green";
    case cmd_HighlightGray: return "light cool gray";
    default: return std::nullopt;
  }
}

// The face bit of the face commands (none for plain).
std::optional<std::uint8_t> FaceOf(CommandT command) {
  switch (command) {
    case cmd_Plain: return 0;
    case cmd_Bold: return 1;
    case cmd_Italic: return 2;
    case cmd_Underline: return 4;
    case cmd_OutlineFace: return 8;
    case cmd_Shadow: return 16;
    default: return std::nullopt;
  }
}

// Left is 0, a real answer, so callers must test whether there is a value and not the value
// itself; the same holds for FaceOf, where plain is 0.
std::optional<int> JustificationOf(CommandT command) {
  switch (command) {
    case cmd_JustifyLeft: return 0;
    case cmd_JustifyCenter: return 1;
    case cmd_JustifyRight: return -1;
    default: return std::nullopt;
  }
}

// ChosenSize answering 0 marks a command that names no size.
bool IsSizeCommand(CommandT command) { return StyleMenu().ChosenSize(command) != 0; }

bool IsColorCommand(CommandT command) {
  return command >= cmd_FirstColor && command <= cmd_LastColor;
}

// The name of the colour menu's item a command stands for.
std::optional<std::string> ColorMenuName(CommandT command) {
  ResIDT menu = 0;
  int item = 0;
  // The order of the tests matters: menu and item mean something only once IsSyntheticCommand has
  // answered yes.
  if (!LCommander::IsSyntheticCommand(command, menu, item) || !ColorMenu::IsColorMenuID(menu))
    return std::nullopt;
  return ColorMenu::ChosenColorName(item);
}

// The text commands that need nothing more than the text pane.
bool IsAlwaysEnabled(CommandT command) {
  static constexpr CommandT kCommands[] = {cmd_ColorSubmenu,
                                           cmd_TextTraitsSubmenu,
                                           cmd_StyleSubmenu,
                                           cmd_TextSubmenu,
                                           cmd_Find,
                                           cmd_ZoomIn,
                                           cmd_ZoomOut,
                                           cmd_OtherSize,
                                           cmd_RemoveLineBreaks,
                                           cmd_Strike,
                                           cmd_InsertDate,
                                           cmd_InsertTime,
                                           cmd_InsertDateTime,
                                           cmd_Unhighlight,
                                           cmd_Subscript,
                                           cmd_Superscript,
                                           cmd_IndentText,
                                           cmd_OutdentText};
  return std::find(std::begin(kCommands), std::end(kCommands), command) != std::end(kCommands);
}

// Rounds to the nearest whole size, halves away from zero: 10 at a scale of 1.25 is 12.5 and
// becomes 13. Setting a size and testing for the check mark both go through here, so they compare
// equal numbers.
int Scaled(double size, double scale) {
  return static_cast<int>(std::lround(size * scale));
}

std::string PercentEncoded(const std::string& text) {
  // Encodes byte by byte over the UTF-8 text, so "R&D" becomes "R%26D" and a blank "%20"; without
  // this an "&" in a word would end the query parameter it is put in.
  return QByteArray::fromStdString(text).toPercentEncoding().toStdString();
}

bool IsBlank(char16_t c) { return c == u' '; }

}  // namespace

// Commands.

bool TextHelper::ObeyCommand(Node* note, CommandT command, void* parameter) {
  // The submenu commands and Other Size are reported as handled without touching the pane.
  switch (command) {
    case cmd_ColorSubmenu:
    case cmd_TextTraitsSubmenu:
    case cmd_StyleSubmenu:
    case cmd_TextSubmenu:
    case cmd_OtherSize:
      return true;
    default:
      break;
  }
  // The first group that answers true ends the chain, so each group must answer false for a
  // command it does not know.
  return ObeyStyleCommand(note, command) || ObeyInsertCommand(note, command, parameter) ||
         ObeyPaneCommand(note, command) || ObeySpellingCommand(command);
}

bool TextHelper::ObeyStyleCommand(Node* note, CommandT command) {
  if (const std::optional<std::uint8_t> face = FaceOf(command)) {
    // Plain is more than a face of 0: it also brings back the note's font, size and colour and
    // removes highlight, strike and shift.
    if (*face == 0) {
      SetPlainStyle(note);
    } else {
      SetStyle(*face);
    }
    return true;
  }
  if (const std::optional<int> justification = JustificationOf(command)) {
    SetJustification(note, *justification);
    return true;
  }
  if (IsSizeCommand(command)) {
    SetFontSize(note, StyleMenu().ChosenSize(command));
    return true;
  }
  // Tested ahead of the colour range, so this command takes the policy's colour whatever the range
  // spans.
  if (command == cmd_NormalColor) {
    SetFontColor(policy_->TextColor());
    return true;
  }
  if (IsColorCommand(command)) {
    SetFontColor(PColor(StyleMenu().ChosenColor(command)));
    return true;
  }
  // The colour menu's named colours colour the text, not the note.
  if (const std::optional<std::string> name = ColorMenuName(command)) {
    // The note translates the colour name; without a note the text keeps its colour, yet the
    // command still counts as handled.
    if (note != nullptr) SetFontColor(note->TranslateColor(*name));
    return true;
  }
  if (command == cmd_ZoomIn || command == cmd_ZoomOut) {
    command == cmd_ZoomIn ? Magnify(note) : Shrink(note);
    return true;
  }
  return false;
}

bool TextHelper::ObeyInsertCommand(Node* note, CommandT command, void* parameter) {
  switch (command) {
    case cmd_RemoveLineBreaks: RemoveLineBreaks(); return true;
    case cmd_MakeWebLink: {
      LinkRecord record;
      // A caller that passes a LinkRecord finds it filled in afterwards; otherwise a local one
      // serves for this call alone. The cast is unchecked, so parameter must be null or point to a
      // LinkRecord.
      MakeWebLink(note, parameter != nullptr ? static_cast<LinkRecord*>(parameter) : &record);
      return true;
    }
    case cmd_InsertDate: InsertShortDate(); return true;
    case cmd_InsertTime: InsertTime(); return true;
    case cmd_InsertDateTime: InsertShortDateTime(); return true;
    case cmd_Evaluate: EvaluateSelectedText(note); return true;
    case cmd_Google: Google(); return true;
    case cmd_Dictionary: Dictionary(); return true;
    default: return false;
  }
}

bool TextHelper::ObeyPaneCommand(Node* note, CommandT command) {
  if (const std::optional<std::string> color = HighlightColor(command)) {
    if (note != nullptr) pane_->Highlight(note->TranslateColor(*color));
    return true;
  }
  switch (command) {
    case cmd_Find:
      if (note != nullptr) FindSelectedWord(note);
      return true;
    case cmd_Strike: pane_->Strike(); return true;
    case cmd_Unhighlight: pane_->UnHighlight(); return true;
    case cmd_Subscript: pane_->Subscript(); return true;
    case cmd_Superscript: pane_->Superscript(); return true;
    case cmd_IndentText: pane_->Indent(); return true;
    case cmd_OutdentText: pane_->Outdent(); return true;
    default: return false;
  }
}

// The Find window searches for the word as soon as it opens.
void TextHelper::FindSelectedWord(Node* note) {
  const std::string word = pane_->SelectedWord();
  if (HypertextView* find = ViewMaker::OpenView(ViewFactory::kFind, note)) find->SearchFor(word);
}

bool TextHelper::ObeySpellingCommand(CommandT command) {
  switch (command) {
    case cmd_CheckSpellingWhileTyping: {
      // The pane is toggled first and then asked for its state, so the preference records what the
      // pane really does. Without a view or preferences the toggle still takes effect but is not
      // recorded.
      pane_->ToggleSpellCheckLive();
      HypertextView* view = pane_->GetView();
      if (Prefs* prefs = view != nullptr ? view->GetPreferences() : nullptr)
        prefs->dynamicSpelling = pane_->CheckingSpelling();
      return true;
    }
    case cmd_IgnoreSpelling: pane_->DoIgnoreSpelling(); return true;
    case cmd_LearnSpelling: pane_->DoLearnSpelling(); return true;
    case cmd_CheckSpelling: pane_->DoSpellCheck(); return true;
    default: return false;
  }
}

// Status.

bool TextHelper::FindCommandStatus(Node* note, CommandT command, bool& enabled, bool& usesMark,
                                   std::uint16_t& mark, std::string&) {
  bool checked = false;
  // A mark the menu once showed stays unless it is cleared.
  const bool marked = FindStyleStatus(note, command, enabled, checked) ||
                      FindSpellingStatus(command, enabled, checked);
  bool found = marked;
  if (!found && command == cmd_MakeWebLink) {
    enabled = pane_->GetSelectionSpan().Length() > 0;
    found = true;
  } else if (!found && command == cmd_Evaluate) {
    // The selection is the expression, evaluated for the note.
    enabled = note != nullptr && pane_->GetSelectionSpan().Length() > 0;
    found = true;
  } else if (!found && command == cmd_Dictionary) {
    // The Text menu's look-up needs a word at the selection.
    enabled = !pane_->SelectedWord().empty();
    found = true;
  } else if (!found && (IsAlwaysEnabled(command) || HighlightColor(command).has_value())) {
    enabled = true;
    found = true;
  }
  // For a command unknown here the caller's enabled, usesMark and mark are left as they were. For
  // a known one, Bold over text that is not bold gives usesMark true with mark 0, which clears an
  // old check mark, while Find gives usesMark false.
  if (!found) return false;
  usesMark = marked;
  mark = checked ? kCheckMark : 0;
  return true;
}

bool TextHelper::FindStyleStatus(const Node* note, CommandT command, bool& enabled, bool& checked) {
  if (const std::optional<std::uint8_t> face = FaceOf(command)) {
    checked = HasStyle(*face);
  } else if (const std::optional<int> justification = JustificationOf(command)) {
    // Justification belongs to the note and not to the selected text; with no note it reads as 0,
    // so Left is the one checked.
    checked = Justification(note) == *justification;
  } else if (IsSizeCommand(command)) {
    checked = HasFontSize(note, StyleMenu().ChosenSize(command));
  } else if (command == cmd_NormalColor) {
    checked = FontColorIs(policy_->TextColor());
  } else if (IsColorCommand(command)) {
    checked = FontColorIs(PColor(StyleMenu().ChosenColor(command)));
  } else if (const std::optional<std::string> name = ColorMenuName(command)) {
    checked = note != nullptr && FontColorIs(note->TranslateColor(*name));
  } else {
    return false;
  }
  enabled = true;
  return true;
}

bool TextHelper::FindSpellingStatus(CommandT command, bool& enabled, bool& checked) {
  const bool available = CSpellCheck::SpellCheckingIsAvailable();
  switch (command) {
    case cmd_CheckSpellingWhileTyping:
      enabled = available;
      checked = pane_->CheckingSpelling();
      return true;
    case cmd_IgnoreSpelling:
    case cmd_LearnSpelling:
      enabled = available && InMisspelledWord();
      return true;
    case cmd_CheckSpelling:
      enabled = available;
      return true;
    default:
      return false;
  }
}

bool TextHelper::InMisspelledWord() {
  // Only the selection's start is asked about: a selection that begins in correct text and runs on
  // into a flagged word does not count.
  return pane_->GetIsMisspelled(pane_->GetSelectionSpan().Start());
}

// Styles.

int TextHelper::Justification(const Node* note) const {
  return note != nullptr ? note->Justification() : 0;
}

void TextHelper::SetJustification(Node* note, int justification) {
  if (note == nullptr) return;
  note->SetJustification(justification);
  // The note keeps the new value, and the pane's ruler is then set again from the note with the
  // policy's margins and spacing.
  pane_->DefaultRuler(note, 0, policy_->LeftMargin(note), policy_->RightMargin(note),
                      policy_->Spacing(note));
}

bool TextHelper::Continuous(std::uint32_t tag, std::uint8_t value) {
  const TextSpan span = pane_->GetSelectionSpan();
  std::uint8_t found = 0;
  bool continuous = false;
  pane_->MatchAttributes(span.Start(), static_cast<std::int32_t>(span.End()), tag, 1, &found,
                         continuous);
  // Both tests are needed. When kBold is asked for with 0, text that is bold in part fails on
  // continuous, and text that is bold throughout fails on the value.
  return continuous && found == value;
}

// The engine knows bold, italic and underline; outline and shadow are never
// on.
bool TextHelper::HasStyle(std::uint8_t face) {
  if (face == 0) {
    return Continuous(TextTag::kBold, 0) && Continuous(TextTag::kItalic, 0) &&
           Continuous(TextTag::kUnderline, 0);
  }
  // Bold, italic and underline are 1, 2 and 4, together 7; any bit beyond them, such as 8 for
  // outline, answers false before the pane is asked.
  if ((face & ~7) != 0) return false;
  return pane_->ContinuousStyle(face);
}

bool TextHelper::FontColorIs(const PColor& color) { return pane_->FontColorIs(color); }

bool TextHelper::HasFontSize(const Node* note, int size) {
  // The pane holds scaled sizes, so the menu's size is scaled before comparing: at a factor of 1.5
  // the item for 12 is checked when the text is 18 throughout.
  return pane_->ContinuousSize(static_cast<std::int16_t>(Scaled(size, ScaleFactor(note))));
}

double TextHelper::ScaleFactor(const Node* note) const {
  const Prefs* prefs = policy_->GetPreferences();
  // The preferences' factor applies only when there is a note as well; otherwise sizes pass
  // through unchanged.
  return note != nullptr && prefs != nullptr ? prefs->ScaleFactor() : 1.0;
}

void TextHelper::SetStyle(std::uint8_t face) {
  TextStyleRecord style;
  style.face = face;
  // kToggleFace goes along with kFace here, while SetPlainStyle and FontPanelSelection pass kFace
  // alone and so state the face outright. In all these setters the mode must name each field of
  // the record that is filled in.
  pane_->AESetStyle(TextStyleMode::kToggleFace | TextStyleMode::kFace, style, true);
}

void TextHelper::SetFontSize(const Node* note, int size) { ApplySize(note, size); }

void TextHelper::ApplySize(const Node* note, double size) {
  TextStyleRecord style;
  style.size = static_cast<std::int16_t>(Scaled(size, ScaleFactor(note)));
  pane_->AESetStyle(TextStyleMode::kSize, style, true);
}

void TextHelper::SetFontColor(const PColor& color) {
  TextStyleRecord style;
  style.color = color.Channels();
  pane_->AESetStyle(TextStyleMode::kColor, style, true);
}

void TextHelper::FontPanelSelection(const Node* note, std::int16_t family, std::uint8_t face, int size) {
  TextStyleRecord style;
  style.font = family;
  style.face = face;
  style.size = static_cast<std::int16_t>(Scaled(size, ScaleFactor(note)));
  pane_->AESetStyle(TextStyleMode::kFont | TextStyleMode::kFace | TextStyleMode::kSize, style, true);
}

void TextHelper::SetPlainStyle(Node* note) {
  // One guard covers the style and the three removals below, so a pane or note that may not be
  // edited is left wholly as it is.
  if (!pane_->CanEdit() || note == nullptr || ReadOnly(note)) return;
  TextStyleRecord style;
  style.font = static_cast<std::int16_t>(note->TextFontNumber());
  style.face = 0;
  style.size = static_cast<std::int16_t>(Scaled(note->TextFontSize(), ScaleFactor(note)));
  style.color = note->TextColor().Channels();
  using namespace TextStyleMode;
  pane_->AESetStyle(kFont | kFace | kSize | kColor, style, true);
  // Highlight, strike and shift are not part of the style record, so each needs its own call.
  pane_->UnHighlight();
  pane_->Unstrike();
  pane_->Unshift();
}

// Larger steps above 12 points, single points below.
void TextHelper::Magnify(const Node* note) {
  // The size at the selection's start decides for the whole selection, which ends up in one size;
  // 0 means there is no size to start from.
  const int size = pane_->GetFontSize(pane_->GetSelectionSpan().Start());
  if (size == 0) return;
  // At a scale factor of 1, 11 grows to 12 and 12 to 18.
  ApplySize(note, size < 12 ? size + 1 : size * 1.5);
}

void TextHelper::Shrink(const Node* note) {
  const int size = pane_->GetFontSize(pane_->GetSelectionSpan().Start());
  if (size == 0) return;
  // The limit takes in 12 here but not in Magnify, so the steps undo each other: at a scale factor
  // of 1, 18 shrinks to 12 (12.006 rounded) and 12 to 11.
  ApplySize(note, size <= 12 ? size - 1 : size * 0.667);
}

bool TextHelper::ReadOnly(const Node* note) const {
  // A missing note counts as read-only, the answer that forbids a change.
  return note == nullptr || note->GetBoolean("ReadOnly");
}

// Text put in.

void TextHelper::InsertShortDate() { pane_->Insert(STime().ShortDateString()); }

void TextHelper::InsertTime() { pane_->Insert(STime().TimeString()); }

void TextHelper::InsertShortDateTime() {
  // Date and time come from one STime, so they cannot fall on different sides of midnight.
  const STime now;
  pane_->Insert(now.ShortDateString() + " " + now.TimeString());
}

void TextHelper::EvaluateSelectedText(Node* note) {
  if (note == nullptr) return;
  const std::string expression = GetSelectedText();
  // Nothing is evaluated or inserted when the selection is empty or longer than kLongestSelection.
  if (expression.empty()) return;
  pane_->Insert(Action::Evaluate(note, expression));
}

// Removes the line breaks of the selection: a break between two words becomes
// a blank, one beside a blank goes, and of two breaks in a row the first goes.
void TextHelper::RemoveLineBreaks() {
  const TextSpan span = pane_->GetSelectionSpan();
  if (span.Length() == 0) return;
  std::int32_t end = static_cast<std::int32_t>(span.End());
  // previous and next are empty at the selection's edges, so characters outside it have no say: a
  // break that is the last character selected and follows a letter becomes a blank.
  std::optional<char16_t> previous;
  for (std::int32_t i = span.Start(); i < end; ++i) {
    const char16_t c = pane_->GetChar(i);
    const std::optional<char16_t> next =
        i + 1 < end ? std::optional<char16_t>(pane_->GetChar(i + 1)) : std::nullopt;
    if (c == kReturn) {
      const bool drop = next == kReturn || (next && IsBlank(*next)) || (previous && IsBlank(*previous));
      if (drop) {
        // The following character slides into place i, and the loop steps past it. In "a\r\rb" the
        // break at 1 goes, the second one moves to 1 and is not looked at again, and "a\rb"
        // remains, so a paragraph break survives.
        pane_->Put(i, i + 1, "", TextFlavor::kUTF8, 0, {});
        // The end must shrink with the text, or the loop would run on into characters behind the
        // selection; putting in a blank keeps the length.
        --end;
      } else {
        pane_->Put(i, i + 1, " ", TextFlavor::kUTF8, 0, {});
      }
    }
    previous = c;
  }
  // The selection is set to what is left of the old one, shorter by the number of breaks removed.
  pane_->SetSelectionSpan(TextSpan(span.Start(), static_cast<std::uint32_t>(end - span.Start())));
  pane_->UserChangedText();
  pane_->Refresh();
}

// Addresses.

std::string TextHelper::GetSelectedText() const {
  const TextSpan span = pane_->GetSelectionSpan();
  if (span.Length() > kLongestSelection) return {};
  return pane_->SelectedText();
}

std::string TextHelper::SearchAddress(const std::string& word) {
  return std::string(kSearchHost) + "/search?client=lorrimond&rls=en&q=" + PercentEncoded(word) +
         "&ie=UTF-8&oe=UTF-8";
}

std::string TextHelper::DictionaryAddress(const std::string& word) {
  return "dict:///" + PercentEncoded(word);
}

void TextHelper::Google() {
  const std::string word = pane_->SelectedWord();
  if (!word.empty()) Browser::Launch(SearchAddress(word));
}

// The program's own address, the word percent-encoded in it: the question
// Browser::Launch puts for addresses a document names is not needed here. A
// look-up that nothing takes is said, never passed over in silence.
void TextHelper::Dictionary() {
  const std::string word = pane_->SelectedWord();
  // An empty word returns before any program is asked, and a true answer from Open means the
  // look-up was taken; only a refusal reaches the warning.
  if (word.empty() || Browser::Opener::Installed()->Open(DictionaryAddress(word))) return;
  warn("\u201C" + word + "\u201D cannot be looked up: no dictionary program is installed on this desktop.");
}

std::string TextHelper::ScanForURL(const std::string& text) {
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (word.find("://") != std::string::npos) return word;
    if (std::count(word.begin(), word.end(), '.') > 1) return "http://" + word;
    if (word.find('@') != std::string::npos)
      return word.find("mailto:") != std::string::npos ? word : "mailto:" + word;
  }
  return {};
}

std::string TextHelper::ClipboardAsString() const {
  SScrapItem item = SScrap().Item(1);
  // The UTF-8 flavour is preferred and "TEXT" is the fallback; with neither the result is empty,
  // in which ScanForURL finds nothing.
  if (std::optional<std::string> text = item.GetFlavorData(ScrapFlavors::kUTF8PlainText)) return *text;
  return item.GetFlavorData("TEXT").value_or(std::string());
}

// Proposes the address the selection or the clipboard names in the link
// dialog, and makes the link when the user confirms it.
void TextHelper::MakeWebLink(Node* note, LinkRecord* record) {
  // These checks come before the first write, so the record is untouched when there is no note, no
  // selection or no document.
  if (note == nullptr || record == nullptr) return;
  const TextSpan selection = pane_->GetSelectionSpan();
  if (selection.Length() == 0) return;
  Hypertext* document = note->GetHypertext();
  if (document == nullptr) return;
  record->source = note;
  record->dest = document->Root();
  record->sourceStart = selection.Start();
  record->sourceLength = static_cast<std::int32_t>(selection.Length());
  record->frame = SRect(-1, -1, -1, -1);
  record->url = ScanForURL(GetSelectedText());
  if (record->url.empty()) record->url = ScanForURL(ClipboardAsString());
  if (record->url.empty()) record->url = "http://";
  // The same record goes to the dialog and then to CreateLink, so it must be filled in completely
  // before this point.
  if (document->LinkEditor(*record)) {
    if (EditingActions* editing = EditingActions::Installed()) editing->CreateLink(*record);
    pane_->UpdateLinks();
  }
  // The selection noted at the start is put back whether or not the user confirmed.
  pane_->SetSelectionSpan(selection);
}
