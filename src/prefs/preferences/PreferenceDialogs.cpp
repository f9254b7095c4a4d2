/*
 * Describes the preference dialogs and their panes in code and registers them as resources.
 * Register stores build functions, which fill a window or pane when one is made from its resource.
 * A pane's content follows the table of preference keys: BuildPane picks the keys of its number,
 * and AddControl places a control for each under the key's control ID. Label derives the captions
 * from the key names, and PopupItems and RangeOf supply choices and limits.
 */
#include "prefs/preferences/PreferenceDialogs.h"

#include <QFontDatabase>
#include <QStringList>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/commanders/URegistrar.h"
#include "framework/controls/LCheckBox.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LGAColorSwatchControl.h"
#include "framework/controls/LPopupButton.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LSlider.h"
#include "framework/controls/LStaticText.h"
#include "framework/controls/LTabsControl.h"
#include "framework/panes/LView.h"
#include "framework/panes/PaneResources.h"
#include "framework/windows/LDialogBox.h"
#include "prefs/desktop/Helpers.h"
#include "prefs/preferences/PreferenceKey.h"
#include "prefs/preferences/PreferencePane.h"
#include "prefs/preferences/PreferenceTemplateItem.h"
#include "prefs/preferences/Prefs.h"

namespace {

using Kind = PreferenceKey::Kind;
using Items = std::vector<std::string>;

// One more than the tab titles below, because pane 7 has no tab in the full dialogs.
constexpr int kPaneCount = 12;
constexpr std::int32_t kDialogWidth = 760;
constexpr std::int32_t kAreaTop = 40;
constexpr std::int32_t kAreaWidth = kDialogWidth - 20;
constexpr std::int32_t kAreaHeight = 420;
constexpr std::int32_t kRowHeight = 26;
// Fifteen rows of 26 after a margin of 10 end at 400, inside the area's height of 420.
constexpr std::int32_t kRowsPerColumn = 15;
constexpr std::int32_t kColumnWidth = kAreaWidth / 2;
constexpr std::int32_t kLabelWidth = 200;

// The tabs of the full dialogs: panes 0 to 6, then 8 to 11.
const Items kTabTitles = {"Start-up", "Text",  "Title",  "Map",  "HTML", "Export",
                          "Warnings", "Pings", "Weblog", "Mail", "Notes"};

SPaneInfo Info(PaneIDT id, const SRect& frame, LView* super) {
  SPaneInfo info;
  info.paneID = id;
  info.frame = frame;
  info.superView = super;
  return info;
}

// "TextLinkColor" reads "Text link color", "HTMLViewFont" "HTML view font",
// "MapBackgroundColor2" "Map background color 2";
// a key whose name does not read as words has its label here.
std::string Label(const std::string& key) {
  if (key == "Lorrimond5Wizard") return "Show the start screen";
  std::string label;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const bool upper = std::isupper(static_cast<unsigned char>(key[i])) != 0;
    const bool afterLower = i > 0 && std::islower(static_cast<unsigned char>(key[i - 1])) != 0;
    // Finds the last capital of a run that starts a new word: in "HTMLViewFont" the "V" follows a
    // capital and precedes a small letter, so the blank goes before it and "HTML" stays whole.
    const bool endsAcronym =
        i > 0 && upper && std::isupper(static_cast<unsigned char>(key[i - 1])) &&
        i + 1 < key.size() && std::islower(static_cast<unsigned char>(key[i + 1])) != 0;
    // Only the first digit after a letter gets a blank, so a number of several digits stays
    // together.
    const bool digitAfterLetter = i > 0 && std::isdigit(static_cast<unsigned char>(key[i])) != 0 &&
                                  std::isalpha(static_cast<unsigned char>(key[i - 1])) != 0;
    if ((upper && (afterLower || endsAcronym)) || digitAfterLetter) label += ' ';
    label += key[i];
  }
  // Words that are not acronyms are lowered after the first.
  std::string result;
  std::size_t start = 0;
  while (start < label.size()) {
    std::size_t end = label.find(' ', start);
    if (end == std::string::npos) end = label.size();
    std::string word = label.substr(start, end - start);
    // A capital as second letter marks an acronym, which keeps its case; a word of one letter
    // counts as ordinary and is lowered.
    const bool acronym = word.size() > 1 && std::isupper(static_cast<unsigned char>(word[1]));
    if (start > 0 && !acronym) word[0] = char(std::tolower(static_cast<unsigned char>(word[0])));
    result += (start > 0 ? " " : "") + word;
    start = end + 1;
  }
  return result;
}

Items Sizes() {
  return {"9", "10", "12", "14", "16", "18", "24", "32", "48"};
}

Items HelperNames() {
  Items names;
  const Helpers helpers = Helpers::ForHTML();
  for (int i = 0; i < helpers.GetCount(); ++i) names.push_back(helpers.GetName(i));
  return names;
}

Items FontNames() {
  Items names;
  for (const QString& family : QFontDatabase::families()) names.push_back(family.toStdString());
  return names;
}

// The program's font pop-up where the program registered it; a plain pop-up
// of the fonts' names where it did not (the dialog alone).
void MakeFontPopup(const SPaneInfo& info) {
  if (URegistrar::IsRegistered(PreferenceDialogs::kFontPopup)) {
    URegistrar::CreatePane(PreferenceDialogs::kFontPopup, info);
  } else {
    new LPopupButton(info, info.paneID, FontNames(), 1);
  }
}

// The items of each pop-up, in the order of the values the field keeps (from 1).
Items PopupItems(const std::string& key) {
  // The position of an item is its value, so reordering a list or inserting into it changes what
  // stored numbers mean. For "AskToDelete", 1 is "Never" and 2 is "Always".
  static const std::map<std::string, Items> lists = {
      {"ParagraphSpacing", {"None", "2 points", "4 points", "6 points", "8 points", "10 points"}},
      {"MagnifyFonts", {"100%", "125%", "150%", "175%"}},
      {"TextJust", {"Left", "Centered", "Right"}},
      {"TitleJust", {"Left", "Centered", "Right"}},
      {"TextWindowWidth", {"250", "300", "400", "500", "600", "700", "800", "900", "1000", "1100"}},
      {"TextWindowHeight", {"150", "200", "250", "300", "350", "400", "450", "500", "550", "600"}},
      {"ExpandMode", {"Click", "Double-click", "Never"}},
      {"AfterLinkingSelect", {"Source", "Destination", "Neither"}},
      {"ExportImageFormat", {"JPEG", "GIF", "PNG", "Flash"}},
      {"ExportHTMLExtension", {".html", ".htm", "None"}},
      {"HTMLParagraphStyle", {"Paragraphs", "Line breaks"}},
      {"AskToDelete", {"Never", "Always"}},
      {"WeblogKind", {"Blogger", "MetaWeblog", "Movable Type"}},
      {"MapBackgroundPattern", {"none", "grid", "dots", "lines"}},
  };
  const auto found = lists.find(key);
  if (found != lists.end()) return found->second;
  // The endings are tried only after the exact names, so a key listed above keeps its own items
  // whatever its ending.
  if (key.ends_with("Size")) return Sizes();
  if (key.ends_with("Creator") || key.ends_with("Helper")) return HelperNames();
  // Stands in for a pop-up key that has no list and no known ending.
  return {"1", "2", "3"};
}

struct SliderRange {
  std::int32_t min;
  std::int32_t max;
};

SliderRange RangeOf(const std::string& key) {
  if (key == "OutlineLeading") return {0, 8};
  if (key == "InteriorScale") return {0, 10};
  return {-8, 8};
}

// One row: a label and a control, or a check box or button alone.
void AddControl(LView& pane, const PreferenceKey& key, int row, LCommander* commander) {
  // Rows fill the left column before the right. Row 17 gives 17 / 15 = 1 and 17 % 15 = 2, so its
  // left is 10 + 370 = 380 and its top 10 + 2 * 26 = 62.
  const std::int32_t left = 10 + (row / kRowsPerColumn) * kColumnWidth;
  const std::int32_t top = 10 + (row % kRowsPerColumn) * kRowHeight;
  const SRect whole(left, top, left + kColumnWidth - 20, top + kRowHeight - 4);
  const SRect field(left + kLabelWidth, top, left + kColumnWidth - 20, top + kRowHeight - 4);
  const PaneIDT id = key.controlID;
  const std::string label = Label(key.key);
  // Check boxes and buttons carry their own title across the whole row and return here; the other
  // kinds go on to get a separate label, then a control in the narrower field.
  switch (key.kind) {
    case Kind::kBoolean:
      new LCheckBox(Info(id, whole, &pane), id, LCheckBox::kOff, label);
      return;
    case Kind::kButton:
      new LPushButton(Info(id, whole, &pane), id, id == msg_RestorePing ? "Restore Defaults" : label);
      return;
    default:
      break;
  }
  // Labels have pane ID 0, which keeps the key's control ID for the control alone.
  new LStaticText(Info(0, SRect(left, top, left + kLabelWidth - 6, top + kRowHeight - 4), &pane),
                  label + ":");
  switch (key.kind) {
    case Kind::kColor:
      new LGAColorSwatchControl(
          Info(id, SRect(field.Left(), field.Top(), field.Left() + 40, field.Bottom()), &pane), id,
          {});
      break;
    case Kind::kSlider: {
      const SliderRange range = RangeOf(key.key);
      // The starting value 0 lies within each range RangeOf returns; a new range must hold it too.
      new LSlider(Info(id, field, &pane), id, 0, range.min, range.max);
      break;
    }
    case Kind::kEditString:
    case Kind::kPassword:
      new LEditText(Info(id, field, &pane), commander, id);
      break;
    case Kind::kFont:
      MakeFontPopup(Info(id, field, &pane));
      break;
    case Kind::kAlias:
    case Kind::kFolder:
      // This title shows until PreferenceAliasItem::Set replaces it with the name of an existing
      // file.
      new LPushButton(Info(id, field, &pane), id, "Choose…");
      break;
    case Kind::kTemplate:
    case Kind::kTextTemplate:
      new LPopupButton(Info(id, field, &pane), id, {PreferenceTemplateItem::kChooseFile}, 1);
      break;
    default:
      new LPopupButton(Info(id, field, &pane), id, PopupItems(key.key), 1);
      break;
  }
}

// Keys the dialog cannot show: the font map and versions are the program's
// own bookkeeping.
bool Shown(Kind kind) {
  return kind != Kind::kFontmap && kind != Kind::kVersion;
}

void BuildPane(LView& pane, LCommander* commander, int number) {
  std::set<std::int16_t> made;
  int row = 0;
  for (const PreferenceKey& key : PreferenceKey::All()) {
    // The insertion must be tested last: a key of another pane or a hidden key would otherwise
    // claim the control ID and keep the right key out. Where several keys share a control ID, the
    // first in the table makes the control and gives its label.
    if (key.PaneIn(PreferenceKey::Table::kProgram) != number || !Shown(key.kind) ||
        !made.insert(key.controlID).second) {
      continue;
    }
    // The row advances only for controls actually made, so skipped keys leave no gaps.
    AddControl(pane, key, row++, commander);
  }
  if (number == Prefs::kNotesPane) {
    // The button goes right below the last row: after 3 rows its top is 88. Unlike AddControl this
    // does not wrap to the second column, so it counts on the notes pane having fewer than 15
    // rows.
    const std::int32_t top = 10 + row * kRowHeight;
    new LPushButton(
        Info(PreferenceDialogs::kNotesSiteButton, SRect(10, top, 260, top + kRowHeight - 4), &pane),
        msg_NotesSite, "Visit the Simplenote web site");
  }
}

void RegisterPane(int number) {
  ViewResource resource;
  resource.pane.paneID = ResIDT(PreferencePane::kFirstViewID + number);
  resource.pane.frame = SRect(0, 0, kAreaWidth, kAreaHeight);
  // The number is captured by value because the function is kept in the resource and runs after
  // this call has returned.
  resource.build = [number](LView& pane, LCommander* commander) {
    BuildPane(pane, commander, number);
  };
  ViewResource::Register(ResIDT(PreferencePane::kFirstViewID + number), resource);
}

void RegisterDialog(ResIDT id, const std::string& title, const Items& tabs) {
  WindowResource resource;
  resource.classID = LDialogBox::class_ID;
  resource.window.title = title;
  // The size comes to 760 by 510: 40 for the tabs, 420 for the pane area and 50 for the buttons,
  // which sit at 472 to 498.
  resource.window.bounds = SRect(60, 60, 60 + kDialogWidth, 60 + kAreaTop + kAreaHeight + 50);
  resource.window.layer = SWindowInfo::Layer::kModal;
  resource.window.resizable = false;
  resource.window.centred = true;
  resource.window.defaultButton = msg_OK;
  resource.window.cancelButton = msg_Cancel;
  // The tabs are copied into the function, since the reader dialog passes a temporary list that is
  // gone by the time a window is built.
  resource.build = [tabs](LView& window, LCommander*) {
    new LTabsControl(Info(PreferenceDialogs::kTabs, SRect(10, 8, kDialogWidth - 10, 34), &window),
                     PreferenceDialogs::kTabs, tabs);
    // The area starts empty and has the size RegisterPane gives the panes, so the two must change
    // together.
    new LView(Info(PreferenceDialogs::kPaneArea,
                   SRect(10, kAreaTop, 10 + kAreaWidth, kAreaTop + kAreaHeight), &window));
    const std::int32_t top = kAreaTop + kAreaHeight + 12;
    new LPushButton(
        Info(msg_OK, SRect(kDialogWidth - 100, top, kDialogWidth - 10, top + 26), &window), msg_OK,
        "OK");
    new LPushButton(
        Info(msg_Cancel, SRect(kDialogWidth - 200, top, kDialogWidth - 110, top + 26), &window),
        msg_Cancel, "Cancel");
  };
  // These are the IDs given to the tabs and the two buttons in the build function above; a changed
  // ID has to change in both places.
  resource.broadcasters = {PreferenceDialogs::kTabs, msg_OK, msg_Cancel};
  WindowResource::Register(id, resource);
}

}  // namespace

void PreferenceDialogs::Register() {
  // The application dialog stands for the whole set and is registered last, so finding it means
  // the panes and other dialogs are there too. Keep it last; a repeated call then does nothing.
  if (WindowResource::Find(kApplicationDialog) != nullptr) return;
  for (int number = 0; number < kPaneCount; ++number) RegisterPane(number);
  RegisterDialog(kDocumentDialog, "Document Preferences", kTabTitles);
  RegisterDialog(kReaderDialog, "Reader Preferences", {"Reader"});
  RegisterDialog(kApplicationDialog, "Lorrimond Preferences", kTabTitles);
}
