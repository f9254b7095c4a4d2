/*
 * Keeps the settings of the application and of single documents, and turns the stored menu numbers
 * into points, scales, extensions and files. InitializePanes binds keys to the fields of this very
 * object, so a copy needs items of its own; the look-ups by name go through those items. After
 * loading, Finish settles the values that depend on others and fetches the passwords, which come
 * from the secret store. A template or export folder named by a document passes MayUse before a
 * getter returns it, and the setters record the user's own choices for that test.
 */
#include "prefs/Prefs.h"

#include "foundation/files/FileList.h"
#include "foundation/core/Platform.h"
#include "foundation/drawing/SFont.h"
#include "foundation/drawing/SFontImpl.h"
#include "foundation/time/STime.h"
#include "foundation/core/VersionResource.h"
#include "model/seams/DocumentServices.h"
#include "model/document/Hypertext.h"
#include "prefs/DocumentTrust.h"
#include "prefs/Helpers.h"
#include "prefs/PreferenceItem.h"
#include "prefs/TovraPrefs.h"

namespace {

// Points for the sizes of text and labels in the menus of the panes.
int PointsForSize(int size) {
  switch (size) {
    case 1:
      return 9;
    case 2:
      return 10;
    case 4:
      return 14;
    case 5:
      return 16;
    case 6:
      return 18;
    case 7:
      return 24;
    case 8:
      return 32;
    // Size 3 lands here, and so does any number without a case, such as one from a damaged file.
    default:
      return 12;
  }
}

// The menu size for points up to 32; both text and label sizes use it.
int SizeForPoints(int points) {
  // Points between two sizes mostly round down: 20 gives size 6, which reads back as 18. Only 30
  // and 31 go up, to size 8 and its 32 points.
  if (points >= 30) return 8;
  if (points >= 24) return 7;
  if (points >= 18) return 6;
  if (points >= 16) return 5;
  if (points >= 14) return 4;
  if (points >= 12) return 3;
  if (points >= 10) return 2;
  return 1;
}

}  // namespace

Prefs::~Prefs() = default;

// Copies the values but no items, because the other object's items point into its own fields.
// Whoever copies must call InitializePanes afterwards, as Clone does.
Prefs::Prefs(const Prefs& other) : AbstractPrefs(), DocumentPrefs(), PreferenceValues() {
  CopyValuesFrom(other);
}

std::unique_ptr<Prefs>& Prefs::Global() {
  static std::unique_ptr<Prefs> thePrefs;
  return thePrefs;
}

std::unique_ptr<Prefs> Prefs::Create(Hypertext* document) {
  return Make<Prefs>(document);
}

Prefs& Prefs::Get() {
  // The first call creates the application's preferences, without a document. Code that must not
  // cause this asks HasGlobalPrefs first.
  if (Global() == nullptr) SetGlobalPrefs(TovraPrefs::Create(nullptr));
  return *Global();
}

void Prefs::SetGlobalPrefs(std::unique_ptr<Prefs> prefs) {
  // The assignment destroys the earlier object, so references taken from Get before this call no
  // longer hold. The line after it hands the new pointer on, null included.
  Global() = std::move(prefs);
  DocumentPrefs::InstallGlobal(Global().get());
}

bool Prefs::HasGlobalPrefs() {
  return Global() != nullptr;
}

std::unique_ptr<Prefs> Prefs::Clone() const {
  std::unique_ptr<Prefs> copy(new Prefs(*this));
  copy->InitializePanes();
  return copy;
}

Prefs& Prefs::operator=(const Prefs& other) {
  if (this != &other) {
    CopyValuesFrom(other);
    // The items are built again so that AddItem tells them the document just copied. Pointers to
    // the earlier items must not be used after an assignment.
    InitializePanes();
  }
  return *this;
}

void Prefs::CopyValuesFrom(const Prefs& other) {
  PreferenceValues::operator=(other);
  document_ = other.document_;
  chosenHere_ = other.chosenHere_;
  // The map that TranslateFont consults is not taken over from the other object; the copy starts
  // with a cleared one.
  fontmap.Clear();
  // With an empty path TemplateFile would have no name to look for, so the built-in template's
  // name takes its place.
  if (exportTemplatePath.empty()) exportTemplatePath = kPlainTemplate;
  if (exportTextTemplatePath.empty()) exportTextTemplatePath = kOutlineTemplate;
}

void Prefs::UseDefaultValues() {
  // This must come first, since it overwrites all the plain values, including those set below. The
  // document and the choices in chosenHere_ are not among them and stay.
  PreferenceValues::operator=(PreferenceValues());
  mapFont = titleFont = htmlViewFont = textExportViewFont = DefaultFontName(kSmallSystemFont);
  textFont = SensibleTextFont();
  paragraphSpacing = 0;
  textWindowHeight = 4;
  RestorePing();
  exportTemplate = SFile::StandardHTMLTemplateFile(kPlainTemplate);
  exportTextTemplate = SFile::StandardTextTemplateFile(kOutlineTemplate);
  exportFolder = SFile();
  version = ProgramVersion();
}

void Prefs::RestorePing() {
  pingServer = kPingService;
  pingMethod = kPingMethod;
  pingTitle = "your weblog name";
  pingURL = "weblog URL";
}

void Prefs::ForHypertext(Hypertext* document) {
  document_ = document;
  // Reaches the items that exist now; AddItem does the same for those registered later, so the
  // order of the two calls does not matter.
  for (const auto& item : Items()) item->ForHypertext(document);
}

void Prefs::AddItem(std::unique_ptr<PreferenceItem> item) {
  // The item must hear of its document before the move below, which leaves the pointer empty.
  if (item != nullptr) item->ForHypertext(document_);
  AbstractPrefs::AddItem(std::move(item));
}

int Prefs::TranslateFont(int storedNumber) const {
  return fontmap.Translate(storedNumber);
}

void Prefs::UpdateFontmap(const Hypertext* document) {
  fontmap.ForFile(document);
}

double Prefs::ScaleFactor() const {
  // Choices 0 and 1 both mean no magnification, and each further one adds a quarter: choice 3
  // gives 1.0 + 0.25 * 2 = 1.5.
  return magnifyFonts == 0 ? 1.0 : 1.0 + 0.25 * (magnifyFonts - 1);
}

void Prefs::SetScaleFactor(double factor) {
  magnifyFonts = factor < 1.2 ? 1 : factor < 1.6 ? 2 : factor < 1.8 ? 3 : 4;
}

int Prefs::GetParagraphSpacing() const {
  // Choice 1 is no extra spacing and choice 3 is 4.
  return 2 * paragraphSpacing - 2;
}

void Prefs::SetParagraphSpacing(int spacing) {
  // Undoes GetParagraphSpacing for even spacings. An odd one loses its half: 5 is stored as 3 and
  // reads back as 4.
  paragraphSpacing = spacing / 2 + 1;
}

int Prefs::GetTextJustification() const {
  return textJust == 2 ? 1 : textJust == 3 ? -1 : 0;
}

std::string Prefs::GetHTMLExtension() const {
  if (exportHTMLExtension == 0 || exportHTMLExtension == 1) return ".html";
  // Any number but 0, 1 and 2 means no extension, so callers must cope with an empty string.
  return exportHTMLExtension == 2 ? ".htm" : "";
}

std::string Prefs::GetImageExtension() const {
  // These cases must stay in step with GetImageFormat, or files would carry the extension of
  // another format: 3 is ".png" here and "PNGf" there, and a number without a case is JPEG in
  // both.
  switch (exportImageFormat) {
    case 2:
      return ".gif";
    case 3:
      return ".png";
    case 4:
      return ".swf";
    default:
      return ".jpg";
  }
}

FourCharCode Prefs::GetImageFormat() const {
  switch (exportImageFormat) {
    case 2:
      return MakeFourCharCode("GIFf");
    case 3:
      return MakeFourCharCode("PNGf");
    case 4:
      return MakeFourCharCode("SWFL");
    default:
      return MakeFourCharCode("JPEG");
  }
}

FourCharCode Prefs::GetHTMLCreator() const {
  return Helpers::ForHTML().GetType(exportHTMLHelper);
}

FourCharCode Prefs::GetExportTextCreator() const {
  return Helpers::ForHTML().GetType(exportTextHelper);
}

int Prefs::GetTextSize() const {
  // Size 9 exists for text alone and is handled here, because PointsForSize would read it as 12.
  return textSize == 9 ? 48 : PointsForSize(textSize);
}

void Prefs::SetTextSize(int points) {
  // Sizes above 40 points are the largest size, 48.
  textSize = points > 40 ? 9 : SizeForPoints(points);
}

int Prefs::GetMapLabelSize() const {
  return PointsForSize(mapLabelSize);
}

void Prefs::SetMapLabelSize(int points) {
  // Labels have no size above 8, so a request for 48 points is stored as 8 and reads back as 32.
  mapLabelSize = SizeForPoints(points);
}

int Prefs::GetToolbarKind(bool allowLarge) const {
  // Only the answer is lowered; the stored choice stays 3 for places that allow the large kind.
  return toolbarKind == 3 && !allowLarge ? 2 : toolbarKind;
}

SRect Prefs::GetWindowRect() const {
  // Width choices up to 1 give 250, 2 gives 300 and 3 gives 400. The bottom edge is measured from
  // zero, not from the top at 50: height choice 4 puts it at 350, which makes the window 300 high.
  const int width = textWindowWidth <= 1 ? 250 : 100 + 100 * textWindowWidth;
  return SRect(50, 50, 50 + width, 150 + 50 * textWindowHeight);
}

SFile Prefs::GetExportFolder() const {
  // A folder equal to the application's own came from the user's settings, not from the document
  // alone, and needs no question. HasGlobalPrefs is tested first because Get would create the
  // preferences.
  const bool applicationsOwn = HasGlobalPrefs() && exportFolder == Get().exportFolder;
  if (exportFolder.IsValid() && MayUse("export folder", exportFolder, applicationsOwn)) {
    return exportFolder;
  }
  // A missing or refused folder falls back to the application's. If that is not valid either, the
  // result is an empty SFile, which callers must expect.
  if (HasGlobalPrefs() && Get().exportFolder.IsValid()) return Get().exportFolder;
  return SFile();
}

SFile Prefs::GetExportTemplateFile() const {
  const bool applicationsOwn = HasGlobalPrefs() && exportTemplatePath == Get().exportTemplatePath;
  return TemplateFile(exportTemplatePath, SFile::StandardHTMLTemplateFile, "export template",
                      applicationsOwn);
}

SFile Prefs::TemplateFile(const std::string& path, SFile (*builtIn)(const std::string&),
                          const std::string& what, bool applicationsOwn) const {
  SFile named(path);
  // The path is tried as it stands, then through FromPath, and only then as the name of a built-in
  // template, so an existing file wins over a built-in one of the same name.
  if (!named.Exists()) named = SFile::FromPath(path);
  // A refused file ends the search with NotAFile instead of falling through to a built-in
  // template.
  if (named.Exists()) return MayUse(what, named, applicationsOwn) ? named : NotAFile();
  const SFile standard = builtIn(path);
  // When nothing was found the file that does not exist is returned, so callers still have to test
  // Exists.
  return standard.Exists() ? standard : named;
}

bool Prefs::MayUse(const std::string& what, const SFile& file, bool applicationsOwn) const {
  // Preferences without a document, the application's own, paths chosen through the setters and
  // files of the application pass without a question. The null test must stay first, as the
  // document is used further down.
  if (document_ == nullptr || IsGlobalPreferences() || applicationsOwn ||
      chosenHere_.contains(file.UnixPath()) || SFile::IsAppplicationPath(file.UnixPath())) {
    return true;
  }
  DocumentServices* owner = document_->GetDocument();
  // A document without services has nobody to ask, and the path is then refused.
  return owner != nullptr && owner->MayUsePath(what, file.UnixPath());
}

bool Prefs::HasExportTemplate() const {
  // Looks for a file only and asks nobody. The name of a built-in template gives false unless a
  // file happens to bear it, although GetExportTemplateFile may still find that template.
  return SFile(exportTemplatePath).Exists() || SFile::FromPath(exportTemplatePath).Exists();
}

SFile Prefs::GetExportTextTemplateFile() const {
  const bool applicationsOwn =
      HasGlobalPrefs() && exportTextTemplatePath == Get().exportTextTemplatePath;
  return TemplateFile(exportTextTemplatePath, SFile::StandardTextTemplateFile,
                      "text export template", applicationsOwn);
}

void Prefs::SetExportTemplate(const SFile& file) {
  exportTemplate = file;
  // A file that does not exist leaves the path at the earlier template, while exportTemplate above
  // has already changed.
  if (file.Exists()) exportTemplatePath = file.UnixPath();
  // MayUse looks the path up here, so a template the user has just picked is not asked about
  // again.
  chosenHere_.insert(file.UnixPath());
}

void Prefs::SetExportTextTemplate(const SFile& file) {
  if (file.Exists()) exportTextTemplatePath = file.UnixPath();
  exportTextTemplate = file;
  chosenHere_.insert(file.UnixPath());
}

void Prefs::SetExportTextTemplate(const std::string& path) {
  // Unlike the overload for an SFile, this keeps the path even if no file is there, so a built-in
  // template can be set by its name.
  exportTextTemplatePath = path;
  exportTextTemplate = SFile(path);
  chosenHere_.insert(exportTextTemplate.UnixPath());
}

void Prefs::SetExportFolder(const SFile& folder) {
  exportFolder = folder;
  chosenHere_.insert(folder.UnixPath());
}

void Prefs::DontAskToDelete() {
  askToDelete = 1;
  // This object may be a document's copy, so the choice also goes into the application's
  // preferences, which are created if there are none yet.
  Get().askToDelete = 1;
}

bool Prefs::ChooseExportFolder(const SFile& start) {
  // The dialog works on a copy, and nothing changes when no folder is chosen. SetExportFolder then
  // also records the path for MayUse.
  SFile chosen(start);
  if (!chosen.ChooseFolder("Select export folder", "Select")) return false;
  SetExportFolder(chosen);
  return true;
}

int Prefs::GetHTMLViewFontSize() const {
  return PointsForSize(htmlViewFontSize);
}

int Prefs::GetTextExportViewFontSize() const {
  return PointsForSize(textExportViewFontSize);
}

bool Prefs::CanPing() const {
  return pingURL.find("http") == std::string::npos;
}

void Prefs::SaveRecentFiles(const FileList* list) {
  // The list is kept as XML in a field registered like the other strings, so it is saved and
  // loaded with them.
  if (list != nullptr) recentFiles = list->ToXML();
}

void Prefs::LoadRecentFiles(FileList* list) const {
  if (list != nullptr) list->FromXML(recentFiles);
}

void Prefs::UpdateViewHasBeenShown() {
  updateViewShown = STime().AsString();
}

double Prefs::GetInteriorScale() const {
  static constexpr double kScales[] = {1.25, 1.5, 2.25, 3.0, 6.0};
  // A value no menu offers (from a damaged file) reads as the default, 1.
  const int index = interiorScale >= 0 && interiorScale < 5 ? interiorScale : 1;
  return kScales[index];
}

// The key is built from the current server and user, so after either changes, a password stored
// before is no longer found under it.
SecretStore::Key Prefs::PasswordKey(const PreferenceValues& values, Password account) {
  switch (account) {
    case Password::kWeblog:
      return {"weblog", values.weblogServer, values.weblogUser};
    case Password::kMail:
      return {"mail", values.mailHost, values.mailUser};
    case Password::kNotes:
      return {"simplenote", "", values.simplenoteEmail};
  }
  // Reached only for a value outside the enumeration; the empty account makes RestorePasswords and
  // StorePasswords treat it as no account.
  return {};
}

// A pointer to the member rather than its value lets one loop both read and write the three
// fields. With no field to point at, an unknown account has to throw.
std::string PreferenceValues::*Prefs::PasswordField(Password account) {
  switch (account) {
    case Password::kWeblog:
      return &PreferenceValues::weblogPassword;
    case Password::kMail:
      return &PreferenceValues::mailPassword;
    case Password::kNotes:
      return &PreferenceValues::simplenotePassword;
  }
  throw Failure::Code(kAssertionFailed, "no such account");
}

void Prefs::RestorePasswords() {
  for (Password account : {Password::kWeblog, Password::kMail, Password::kNotes}) {
    const SecretStore::Key key = PasswordKey(*this, account);
    // An account without a name is not looked up, and its field is emptied, as it is when the
    // store has no entry. A password from an earlier account therefore does not linger.
    this->*PasswordField(account) =
        key.account.empty() ? std::string() : SecretStore::Current().Lookup(key).value_or("");
  }
}

bool Prefs::StorePasswords() const {
  bool stored = true;
  for (Password account : {Password::kWeblog, Password::kMail, Password::kNotes}) {
    const SecretStore::Key key = PasswordKey(*this, account);
    // Without an account name there is no key to store under; this does not count as a failure.
    if (key.account.empty()) continue;
    const std::string& password = this->*PasswordField(account);
    // An empty password removes the entry, or RestorePasswords would bring the old one back. The
    // right side of &= runs even after a failure, so one account that fails does not keep the
    // others from being stored.
    stored &= password.empty() ? SecretStore::Current().Remove(key)
                               : SecretStore::Current().Store(key, password);
  }
  return stored;
}

std::string Prefs::GetString(const std::string& key) const {
  const PreferenceItem* item = FindItemNamed(key);
  // An unknown key reads as empty, in GetLong as 0 and in GetColor as black, so callers cannot
  // tell a misspelt key from a value that is really so.
  return item != nullptr ? item->Text() : std::string();
}

bool Prefs::GetBoolean(const std::string& key) const {
  return GetLong(key) != 0;
}

long Prefs::GetLong(const std::string& key) const {
  const PreferenceItem* item = FindItemNamed(key);
  return item != nullptr ? item->Number() : 0;
}

PColor Prefs::GetColor(const std::string& key) const {
  const PreferenceItem* item = FindItemNamed(key);
  return item != nullptr ? item->Color() : PColor::Black();
}

int Prefs::GetFontNumber(const std::string& fontName) const {
  return SFont(fontName).FontNumber();
}

bool Prefs::IsGlobalPreferences() const {
  // Compares identity, not values: a clone of the application's preferences does not count as
  // global.
  return Global().get() == this;
}

void Prefs::DoFileLoaded(SFile&) {
  Finish();
}

void Prefs::Finish() {
  // Whatever was loaded for readOnly is replaced, so becomeReadOnly alone decides.
  readOnly = becomeReadOnly;
  // A path still at the built-in name gives way to the file in exportTemplate, if that exists. Any
  // other path is taken as a choice and kept.
  if (exportTemplatePath == kPlainTemplate && exportTemplate.Exists()) {
    exportTemplatePath = exportTemplate.UnixPath();
  }
  if (exportTextTemplatePath == kOutlineTemplate && exportTextTemplate.Exists()) {
    exportTextTemplatePath = exportTextTemplate.UnixPath();
  }
  // Replaces the version that was loaded, so the next save names the running program.
  version = ProgramVersion();
  // This has to follow the loading, because the keys are built from the servers and users just
  // read.
  RestorePasswords();
}

void Prefs::PrepareToSave() {
  fontmap.Clear();
}

std::string Prefs::DefaultFontName(int themeFontId) {
  const auto fonts = Platform::SFontHelper();
  const std::string name = fonts->ThemeFontName(themeFontId);
  // A theme without a name for this font falls back to the application font.
  return name.empty() ? fonts->FontName(SFont::kApplicationFont) : name;
}

bool Prefs::IsInstalled(const std::string& family) {
  return SFont(family).FontNumber() != SFont::kUnknownFont;
}

std::string Prefs::SensibleTextFont() {
  // The first installed family wins; the theme's font ends the list for systems that have neither.
  if (IsInstalled("Cochin")) return "Cochin";
  if (IsInstalled("Hoefler Text")) return "Hoefler Text";
  return DefaultFontName(kApplicationThemeFont);
}

std::string Prefs::ProgramVersion() {
  return VersionResource(VersionResource::kProgram).ShortVersion().c_str();
}

void Prefs::InitializePanes() {
  // Without this, a second call, as after an assignment, would register the keys twice. The calls
  // below also fix the order in which the panes receive their items.
  DeleteItems();
  RegisterStartupAndTextKeys();
  RegisterTitleAndMapKeys();
  RegisterExportKeys();
  RegisterKeptAndPingKeys();
  RegisterWindowAndMailKeys();
}

void Prefs::RegisterStartupAndTextKeys() {
  AddEditStringItem(9033, &creator, kStartupPane, "Creator");
  AddItem(9050, &toolbarVisible, kStartupPane, "ToolbarVisible");
  AddItem(9065, &openTextImmediately, kStartupPane, "OpenTextImmediately");
  AddItem(9143, &lorrimond5Wizard, kNoPane, "Lorrimond5Wizard");
  AddItem(9018, &useStartupWizard, kNoPane, "UseStartupWizard");
  AddItem(9093, &dynamicSpelling, kStartupPane, "DynamicSpelling");
  AddItem(9144, &autoOpen, kStartupPane, "AutoOpen");
  AddTextWindowPaneItems();
}

void Prefs::RegisterTitleAndMapKeys() {
  AddTitlePaneItems();
  AddItem(9001, &mapShowLinks, kMapPane, "MapShowLinks");
  AddItem(9002, &mapCurvedLinks, kMapPane, "MapCurvedLinks");
  AddItem(9013, &mapEnacted, kMapPane, "MapEnacted");
  AddItem(9013, &mapEnacted, kMapPane, "MapEnacted");
  AddPopupItem(9077, &mapLabelSize, kMapPane, "MapLabelSize");
  AddItem(9000, &mapBackgroundColor, kMapPane, "MapBackgroundColor");
  AddItem(9155, &mapBackgroundColor2, kMapPane, "MapBackgroundColor2");
  AddStringItem(9156, &mapBackgroundPattern, kMapPane, "MapBackgroundPattern");
  AddItem(9119, &mapPrototypeColor, kMapPane, "MapPrototypeColor");
  AddFontItem(9003, &mapFont, kMapPane, "MapFont");
  AddItem(9114, &darkenOutlineColors, kMapPane, "DarkenOutlineColors");
  AddSliderItem(9115, &outlineLeading, kMapPane, "OutlineLeading");
  AddSliderItem(9129, &interiorScale, kMapPane, "InteriorScale");
}

// The groups only divide a long list; the pane argument decides where an item appears, and the
// last entries here belong to the startup and warnings panes or to none.
void Prefs::RegisterExportKeys() {
  AddPopupItem(9021, &exportImageFormat, kHTMLPane, "ExportImageFormat");
  AddEditStringItem(9022, &exportURL, kHTMLPane, "ExportURL");
  AddPopupItem(9031, &exportHTMLCreator, kHTMLPane, "ExportHTMLCreator");
  AddStringItem(9139, &exportHTMLHelper, kHTMLPane, "ExportHTMLHelper");
  AddPopupItem(9032, &exportHTMLExtension, kHTMLPane, "ExportHTMLExtension");
  AddPopupItem(9066, &htmlParagraphStyle, kHTMLPane, "HTMLParagraphStyle");
  AddFontItem(9110, &htmlViewFont, kHTMLPane, "HTMLViewFont");
  AddPopupItem(9111, &htmlViewFontSize, kHTMLPane, "HTMLViewFontSize");
  // Binds the file, not exportTemplatePath; Finish carries it over to the path after loading.
  AddAliasItem(9023, &exportTemplate, kHTMLPane, "ExportTemplate");
  AddAliasItem(9069, &exportTextTemplate, kTextExportPane, "ExportTextTemplate");
  AddPopupItem(9112, &roadmapWindowWidth, kNoPane, "RoadmapWindowWidth");
  AddPopupItem(9113, &roadmapWindowHeight, kNoPane, "RoadmapWindowHeight");
  AddPopupItem(9073, &exportTextCreator, kTextExportPane, "ExportTextCreator");
  AddFontItem(9123, &textExportViewFont, kTextExportPane, "TextExportViewFont");
  AddPopupItem(9124, &textExportViewFontSize, kTextExportPane, "TextExportViewFontSize");
  AddStringItem(9140, &exportTextHelper, kTextExportPane, "ExportTextHelper");
  AddPopupItem(9064, &askToDelete, kStartupPane, "AskToDelete");
  AddItem(9055, &dailyTip, kStartupPane, "DailyTip");
  AddItem(9090, &runScriptsAutomatically, kNoPane, "RunScriptsAutomatically");
  AddItem(9087, &orrinDefaultBug, kWarningsPane, "OrrinDefaultBug");
}

void Prefs::RegisterKeptAndPingKeys() {
  AddStringItem(9007, &version, kNoPane, "Version");
  AddPopupItem(9014, &preferencePane, kNoPane, "PreferencePane");
  AddFontmapItem(9008, &fontmap, kNoPane, "Fontmap");
  // Window positions are not menu choices; the pop-up item serves here, and for the other windows,
  // as a plain 32-bit number.
  AddPopupItem(9056, &tipWindowX, kNoPane, "TipWindowX");
  AddPopupItem(9057, &tipWindowY, kNoPane, "TipWindowY");
  AddItem(9063, &findCaseSensitive, kNoPane, "FindCaseSensitive");
  AddFolderItem(9030, &exportFolder, kNoPane, "ExportFolder");
  AddItem(9051, &readOnly, kNoPane, "ReadOnly");
  AddPopupItem(9091, &infoWindowHeight, kNoPane, "InfoWindowHeight");
  AddPopupItem(9092, &infoWindowWidth, kNoPane, "InfoWindowWidth");
  AddStringItem(9094, &recentFiles, kNoPane, "RecentFiles");
  // The key is taken from DocumentTrust, so the two cannot drift apart.
  AddStringItem(0, &trustedDocuments, kNoPane, DocumentTrust::kKey);
  AddEditStringItem(9096, &pingServer, kPingPane, "PingServer");
  AddEditStringItem(9097, &pingMethod, kPingPane, "PingMethod");
  AddEditStringItem(9098, &pingTitle, kPingPane, "PingTitle");
  AddEditStringItem(9099, &pingURL, kPingPane, "PingURL");
  AddItem(9116, &pingTechnorati, kPingPane, "PingTechnorati");
  AddItem(9117, &pingWeblogsCom, kPingPane, "PingWeblogsCom");
  AddItem(9127, &pingGoogle, kPingPane, "PingGoogle");
  AddItem(9118, &pingFeedster, kPingPane, "PingFeedster");
  AddEditStringItem(9128, &pingFeedURL, kPingPane, "PingFeedURL");
}

void Prefs::RegisterWindowAndMailKeys() {
  AddPopupItem(9004, &toolbarKind, kStartupPane, "ToolbarKind");
  AddItem(9017, &readingReminders, kStartupPane, "ReadingReminders");
  AddItem(9015, &allowViews, kMapPane, "AllowViews");
  AddItem(9076, &automaticAgentUpdate, kNoPane, "AutomaticAgentUpdate");
  AddPopupItem(9074, &toolbarX, kNoPane, "ToolbarX");
  AddPopupItem(9075, &toolbarY, kNoPane, "ToolbarY");
  AddPopupItem(9106, &findWindowX, kNoPane, "FindWindowX");
  AddPopupItem(9107, &findWindowY, kNoPane, "FindWindowY");
  AddPopupItem(9108, &renameWindowX, kNoPane, "RenameWindowX");
  AddPopupItem(9109, &renameWindowY, kNoPane, "RenameWindowY");
  AddVersionItem(9125, &lastVersionSeen, kNoPane, "LastVersionSeen");
  // The text window pane registers the same four keys, because an item belongs to one pane. Both
  // items must point to the same field, or the two panes would disagree.
  AddSliderItem(9010, &leftMargin, kReaderPane, "LeftMargin");
  AddSliderItem(9011, &rightMargin, kReaderPane, "RightMargin");
  AddPopupItem(9012, &paragraphSpacing, kReaderPane, "ParagraphSpacing");
  AddPopupItem(9016, &magnifyFonts, kReaderPane, "MagnifyFonts");
  AddStringItem(9126, &updateViewShown, kNoPane, "UpdateViewShown");
  AddItem(9058, &soundOn, kStartupPane, "SoundOn");
  AddItem(9071, &becomeReadOnly, kStartupPane, "BecomeReadOnly");
  // These two repeat the startup pane's items for the reader's pane, again on the same fields.
  AddItem(9058, &soundOn, kReaderPane, "SoundOn");
  AddItem(9071, &becomeReadOnly, kReaderPane, "BecomeReadOnly");
  AddMailPaneItems();
}

void Prefs::AddTextWindowPaneItems() {
  AddItem(9005, &rememberWindowPositions, kTextWindowPane, "RememberWindowPositions");
  AddItem(9006, &keepWindowsOpen, kTextWindowPane, "KeepWindowsOpen");
  AddSliderItem(9010, &leftMargin, kTextWindowPane, "LeftMargin");
  AddSliderItem(9011, &rightMargin, kTextWindowPane, "RightMargin");
  AddPopupItem(9012, &paragraphSpacing, kTextWindowPane, "ParagraphSpacing");
  AddPopupItem(9016, &magnifyFonts, kTextWindowPane, "MagnifyFonts");
  AddFontItem(9044, &textFont, kTextWindowPane, "TextFont");
  AddPopupItem(9045, &textSize, kTextWindowPane, "TextSize");
  AddPopupItem(9046, &textJust, kTextWindowPane, "TextJust");
  AddItem(9047, &alwaysShowTextLinks, kTextWindowPane, "AlwaysShowTextLinks");
  AddItem(9070, &textLinkFrames, kTextWindowPane, "TextLinkFrames");
  AddItem(9048, &textLinkColor, kTextWindowPane, "TextLinkColor");
  AddItem(9052, &visitedLinkColor, kTextWindowPane, "VisitedLinkColor");
  AddItem(9067, &activeLinkColor, kTextWindowPane, "ActiveLinkColor");
  AddItem(9068, &magnifyPictures, kTextWindowPane, "MagnifyPictures");
  AddPopupItem(9053, &textWindowWidth, kTextWindowPane, "TextWindowWidth");
  AddPopupItem(9054, &textWindowHeight, kTextWindowPane, "TextWindowHeight");
  AddItem(9059, &textBackgroundColor, kTextWindowPane, "TextBackgroundColor");
  AddItem(9049, &textColor, kTextWindowPane, "TextColor");
}

void Prefs::AddTitlePaneItems() {
  AddItem(9024, &showTitle, kTitlePane, "ShowTitle");
  AddItem(9025, &titleBackgroundColor, kTitlePane, "TitleBackgroundColor");
  AddItem(9026, &titleForegroundColor, kTitlePane, "TitleForegroundColor");
  AddFontItem(9027, &titleFont, kTitlePane, "TitleFont");
  AddPopupItem(9028, &titleSize, kTitlePane, "TitleSize");
  AddPopupItem(9029, &titleJust, kTitlePane, "TitleJust");
}

void Prefs::AddMailPaneItems() {
  AddItem(9130, &checkMail, kMailPane, "CheckMail");
  AddEditStringItem(9131, &mailHost, kMailPane, "MailHost");
  AddEditStringItem(9132, &mailUser, kMailPane, "MailUser");
  // A password item skips its value when read from a stream; RestorePasswords fills the field
  // instead.
  AddPasswordItem(9133, &mailPassword, kMailPane, "MailPassword");
}
