/*
 * Builds the table that ties preferences to a number, a field, a pane and a key name.
 * InitializePanes clears the table and runs six registration methods, which hand over the
 * addresses of this object's own fields, so a table belongs to the object that built it. Clone
 * therefore rebuilds it after copying the values. Initialize makes an instance with no document
 * and installs it globally before the helpers load. UseDefaultValues takes the base class's
 * defaults first and then replaces four of them.
 */
#include "prefs/TovraPrefs.h"

#include "prefs/DocumentTrust.h"
#include "prefs/Helpers.h"

void TovraPrefs::Initialize() {
  SetGlobalPrefs(Create(nullptr));
  Helpers::Initialize();
}

std::unique_ptr<Prefs> TovraPrefs::Create(Hypertext* document) {
  return Make<TovraPrefs>(document);
}

std::unique_ptr<Prefs> TovraPrefs::Clone() const {
  // The copy constructor is protected, so std::make_unique could not call it; a member of the
  // class can.
  std::unique_ptr<Prefs> copy(new TovraPrefs(*this));
  // The items must point at the copy's fields. Without this call the copy would have no table
  // built from its own addresses.
  copy->InitializePanes();
  return copy;
}

void TovraPrefs::UseDefaultValues() {
  // The base class runs first because the assignments below must have the last word on their four
  // fields.
  Prefs::UseDefaultValues();
  // A const object without an initializer compiles only where the type itself gives its members
  // values, so these are the defaults PreferenceValues declares.
  const PreferenceValues table;
  textFont = table.textFont;
  paragraphSpacing = table.paragraphSpacing;
  textWindowWidth = table.textWindowWidth;
  textWindowHeight = table.textWindowHeight;
}

void TovraPrefs::InitializePanes() {
  // Clearing first lets this run again on the same object without registering an item twice.
  DeleteItems();
  RegisterStartupAndTextKeys();
  RegisterTitleAndMapKeys();
  RegisterExportKeys();
  RegisterKeptKeys();
  RegisterNetworkKeys();
  RegisterWindowAndAccountKeys();
}

// Item numbers follow no order by pane: 9152 is on the notes pane, 9153 on the startup pane and
// 9155 on the map pane. A new item needs a number that none of the six registration methods uses.
void TovraPrefs::RegisterStartupAndTextKeys() {
  AddEditStringItem(9033, &creator, kStartupPane, "Creator");
  AddItem(9050, &toolbarVisible, kStartupPane, "ToolbarVisible");
  AddItem(9065, &openTextImmediately, kStartupPane, "OpenTextImmediately");
  AddItem(9143, &lorrimond5Wizard, kStartupPane, "Lorrimond5Wizard");
  AddItem(9093, &dynamicSpelling, kStartupPane, "DynamicSpelling");
  AddItem(9144, &autoOpen, kStartupPane, "AutoOpen");
  AddItem(9150, &automaticBackup, kStartupPane, "AutomaticBackup");
  AddItem(9153, &reopenLastDocument, kStartupPane, "ReopenLastDocument");
  AddItem(9154, &autosave, kStartupPane, "Autosave");
  // The base class adds its own items for this pane, and the two calls after it add the rest.
  AddTextWindowPaneItems();
  AddItem(9121, &showSidebar, kTextWindowPane, "ShowSidebar");
  AddItem(9136, &autoIndentLists, kTextWindowPane, "AutoIndentLists");
}

// The Add method chosen fixes the kind of item: MapLabelSize is a popup, OutlineLeading a slider
// and MapFont a font. When a field's type changes, check that its Add method still suits it.
void TovraPrefs::RegisterTitleAndMapKeys() {
  AddTitlePaneItems();
  AddItem(9001, &mapShowLinks, kMapPane, "MapShowLinks");
  AddItem(9013, &mapEnacted, kMapPane, "MapEnacted");
  AddItem(9141, &inPlaceEditing, kMapPane, "InPlaceEditing");
  AddPopupItem(9077, &mapLabelSize, kMapPane, "MapLabelSize");
  AddItem(9000, &mapBackgroundColor, kMapPane, "MapBackgroundColor");
  AddItem(9155, &mapBackgroundColor2, kMapPane, "MapBackgroundColor2");
  AddStringItem(9156, &mapBackgroundPattern, kMapPane, "MapBackgroundPattern");
  AddItem(9119, &mapPrototypeColor, kMapPane, "MapPrototypeColor");
  AddFontItem(9003, &mapFont, kMapPane, "MapFont");
  AddItem(9114, &darkenOutlineColors, kMapPane, "DarkenOutlineColors");
  AddItem(9142, &blackOutlineText, kMapPane, "BlackOutlineText");
  AddSliderItem(9115, &outlineLeading, kMapPane, "OutlineLeading");
  AddSliderItem(9129, &interiorScale, kMapPane, "InteriorScale");
  AddPopupItem(9122, &expandMode, kMapPane, "ExpandMode");
  AddPopupItem(9151, &afterLinkingSelect, kMapPane, "AfterLinkingSelect");
}

// Three panes are filled here: HTML, text export and warnings. The roadmap window's sizes sit
// among them but are filed under no pane.
void TovraPrefs::RegisterExportKeys() {
  AddPopupItem(9021, &exportImageFormat, kHTMLPane, "ExportImageFormat");
  AddEditStringItem(9022, &exportURL, kHTMLPane, "ExportURL");
  AddPopupItem(9031, &exportHTMLCreator, kHTMLPane, "ExportHTMLCreator");
  AddStringItem(9139, &exportHTMLHelper, kHTMLPane, "ExportHTMLHelper");
  AddPopupItem(9032, &exportHTMLExtension, kHTMLPane, "ExportHTMLExtension");
  AddPopupItem(9066, &htmlParagraphStyle, kHTMLPane, "HTMLParagraphStyle");
  AddFontItem(9110, &htmlViewFont, kHTMLPane, "HTMLViewFont");
  AddPopupItem(9111, &htmlViewFontSize, kHTMLPane, "HTMLViewFontSize");
  // The HTML template has two separate entries, a path (9134) and an alias (9023), each with its
  // own field and with keys that differ only in the ending "Path". The text template is paired the
  // same way, as 9135 and 9069.
  AddTemplateItem(9134, &exportTemplatePath, kHTMLPane, "ExportTemplatePath");
  AddAliasItem(9023, &exportTemplate, kHTMLPane, "ExportTemplate");
  AddAliasItem(9069, &exportTextTemplate, kTextExportPane, "ExportTextTemplate");
  AddPopupItem(9112, &roadmapWindowWidth, kNoPane, "RoadmapWindowWidth");
  AddPopupItem(9113, &roadmapWindowHeight, kNoPane, "RoadmapWindowHeight");
  AddPopupItem(9073, &exportTextCreator, kTextExportPane, "ExportTextCreator");
  AddFontItem(9123, &textExportViewFont, kTextExportPane, "TextExportViewFont");
  AddPopupItem(9124, &textExportViewFontSize, kTextExportPane, "TextExportViewFontSize");
  AddTextTemplateItem(9135, &exportTextTemplatePath, kTextExportPane, "ExportTextTemplatePath");
  AddStringItem(9140, &exportTextHelper, kTextExportPane, "ExportTextHelper");
  AddPopupItem(9064, &askToDelete, kWarningsPane, "AskToDelete");
  AddItem(9055, &dailyTip, kWarningsPane, "DailyTip");
  AddItem(9088, &warnEditingDefault, kWarningsPane, "WarnEditingDefault");
  AddItem(9089, &warnDuplicateName, kWarningsPane, "WarnDuplicateName");
  AddItem(9090, &runScriptsAutomatically, kWarningsPane, "RunScriptsAutomatically");
}

// Everything here is registered under kNoPane, so these values share the table with the settings
// on the panes without belonging to one.
void TovraPrefs::RegisterKeptKeys() {
  AddStringItem(9007, &version, kNoPane, "Version");
  AddPopupItem(9014, &preferencePane, kNoPane, "PreferencePane");
  AddFontmapItem(9008, &fontmap, kNoPane, "Fontmap");
  AddPopupItem(9056, &tipWindowX, kNoPane, "TipWindowX");
  AddPopupItem(9057, &tipWindowY, kNoPane, "TipWindowY");
  AddStringItem(9137, &currentAttributeClass, kNoPane, "CurrentAttributeClass");
  AddStringItem(9138, &currentAttribute, kNoPane, "CurrentAttribute");
  AddItem(9063, &findCaseSensitive, kNoPane, "FindCaseSensitive");
  AddFolderItem(9030, &exportFolder, kNoPane, "ExportFolder");
  AddItem(9051, &readOnly, kNoPane, "ReadOnly");
  AddPopupItem(9091, &infoWindowHeight, kNoPane, "InfoWindowHeight");
  AddPopupItem(9092, &infoWindowWidth, kNoPane, "InfoWindowWidth");
  AddStringItem(9094, &recentFiles, kNoPane, "RecentFiles");
  // The number is 0 where the other items have one of their own, and the key comes from
  // DocumentTrust, so its spelling is kept in one place.
  AddStringItem(0, &trustedDocuments, kNoPane, DocumentTrust::kKey);
}

void TovraPrefs::RegisterNetworkKeys() {
  AddEditStringItem(9096, &pingServer, kPingPane, "PingServer");
  AddEditStringItem(9097, &pingMethod, kPingPane, "PingMethod");
  AddEditStringItem(9098, &pingTitle, kPingPane, "PingTitle");
  AddEditStringItem(9099, &pingURL, kPingPane, "PingURL");
  // This number must stay equal to msg_RestorePing, the message of the button that restores the
  // ping list. The item has a key but no field, as it holds no value.
  AddButtonItem(9100, kPingPane, "PingRestoreDefaults");
  AddItem(9116, &pingTechnorati, kPingPane, "PingTechnorati");
  AddItem(9117, &pingWeblogsCom, kPingPane, "PingWeblogsCom");
  AddItem(9127, &pingGoogle, kPingPane, "PingGoogle");
  AddEditStringItem(9128, &pingFeedURL, kPingPane, "PingFeedURL");
  AddEditStringItem(9101, &weblogServer, kWeblogPane, "WeblogServer");
  AddEditStringItem(9102, &weblogUser, kWeblogPane, "WeblogUser");
  // A password item, unlike the server and user beside it; as an edit string item it would be
  // handled just as they are.
  AddPasswordItem(9103, &weblogPassword, kWeblogPane, "WeblogPassword");
  AddEditStringItem(9104, &weblogID, kWeblogPane, "WeblogID");
  AddPopupItem(9105, &weblogKind, kWeblogPane, "WeblogKind");
}

// The first group, down to TimelineLabelSize, is filed under no pane; the reader, mail and notes
// panes follow. Window positions use AddPopupItem although no pane shows them.
void TovraPrefs::RegisterWindowAndAccountKeys() {
  AddPopupItem(9004, &toolbarKind, kNoPane, "ToolbarKind");
  AddItem(9017, &readingReminders, kNoPane, "ReadingReminders");
  AddItem(9015, &allowViews, kNoPane, "AllowViews");
  AddItem(9076, &automaticAgentUpdate, kNoPane, "AutomaticAgentUpdate");
  AddPopupItem(9074, &toolbarX, kNoPane, "ToolbarX");
  AddPopupItem(9075, &toolbarY, kNoPane, "ToolbarY");
  AddPopupItem(9106, &findWindowX, kNoPane, "FindWindowX");
  AddPopupItem(9107, &findWindowY, kNoPane, "FindWindowY");
  AddPopupItem(9108, &renameWindowX, kNoPane, "RenameWindowX");
  AddPopupItem(9109, &renameWindowY, kNoPane, "RenameWindowY");
  AddVersionItem(9125, &lastVersionSeen, kNoPane, "LastVersionSeen");
  AddStringItem(9126, &updateViewShown, kNoPane, "UpdateViewShown");
  AddPopupItem(9148, &timelineScale, kNoPane, "TimelineScale");
  AddPopupItem(9149, &timelineLabelSize, kNoPane, "TimelineLabelSize");
  AddSliderItem(9010, &leftMargin, kReaderPane, "LeftMargin");
  AddSliderItem(9011, &rightMargin, kReaderPane, "RightMargin");
  AddPopupItem(9012, &paragraphSpacing, kReaderPane, "ParagraphSpacing");
  AddPopupItem(9016, &magnifyFonts, kReaderPane, "MagnifyFonts");
  AddItem(9058, &soundOn, kReaderPane, "SoundOn");
  AddItem(9071, &becomeReadOnly, kReaderPane, "BecomeReadOnly");
  AddMailPaneItems();
  AddItem(9145, &checkSimplenote, kNotesPane, "CheckSimplenote");
  AddEditStringItem(9146, &simplenoteEmail, kNotesPane, "SimplenoteEmail");
  AddPasswordItem(9147, &simplenotePassword, kNotesPane, "SimplenotePassword");
  AddEditStringItem(9152, &simplenoteTag, kNotesPane, "SimplenoteTag");
}
