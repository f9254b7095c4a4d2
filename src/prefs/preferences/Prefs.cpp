/*
 * Manages one set of preference values, the application's or a document's, and turns stored menu
 * numbers and paths into points, files and codes. RegisterKeys makes an item for each key of a
 * table and binds it to a field of this same object, so what an item reads lands directly in the
 * values. After a file is loaded, Finish settles the template paths, the version and the
 * passwords, which live in SecretStore. The getters for the export folder and templates ask MayUse
 * about a path the values name before they hand it out.
 */
#include "prefs/preferences/Prefs.h"

#include <optional>

#include "foundation/files/FileList.h"
#include "foundation/core/Platform.h"
#include "foundation/drawing/SFont.h"
#include "foundation/drawing/SFontImpl.h"
#include "foundation/time/STime.h"
#include "foundation/core/VersionResource.h"
#include "model/seams/DocumentServices.h"
#include "model/document/Hypertext.h"
#include "prefs/desktop/Helpers.h"
#include "prefs/preferences/PreferenceItem.h"
#include "prefs/preferences/PreferenceStringItem.h"
#include "prefs/preferences/TovraPrefs.h"

namespace {

// Points for the sizes of text and labels in the menus of the panes.
int PointsForSize(int size) {
  // Size 3 and any unlisted number give 12 points, so an odd value from a file still yields a
  // usable size.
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
    default:
      return 12;
  }
}

// The menu size for points up to 32; both text and label sizes use it.
int SizeForPoints(int points) {
  // The first test that holds decides, so they must run from the largest down. 13 points gives
  // size 3, which PointsForSize reads back as 12; 30 gives size 8, which reads back as 32.
  if (points >= 30) return 8;
  if (points >= 24) return 7;
  if (points >= 18) return 6;
  if (points >= 16) return 5;
  if (points >= 14) return 4;
  if (points >= 12) return 3;
  if (points >= 10) return 2;
  return 1;
}

// The field of the values that the row binds its key to.
template <typename T>
T* FieldOf(PreferenceValues& values, const PreferenceKey& row) {
  // The type T must be the one the row's field holds, or std::get throws; the kind and the field
  // of a row therefore have to agree.
  return &(values.*std::get<T PreferenceValues::*>(row.field));
}

// The file a template path names: the path itself, else the path read as a
// path of the desktop's.
SFile NamedFile(const std::string& path) {
  // The second reading is returned whether or not it exists, so callers test Exists themselves.
  SFile named(path);
  return named.Exists() ? named : SFile::FromPath(path);
}

}  // namespace

Prefs::~Prefs() = default;

Prefs::Prefs(const Prefs& other) : AbstractPrefs(), DocumentPrefs(), PreferenceValues() {
  // Just the values and the document's binding are copied. Items point into the fields of the
  // object they were made for, so they cannot be shared.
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
  // The first call creates the application's preferences, so code that must not bring them into
  // being asks HasGlobalPrefs first.
  if (Global() == nullptr) SetGlobalPrefs(TovraPrefs::Create(nullptr));
  return *Global();
}

void Prefs::SetGlobalPrefs(std::unique_ptr<Prefs> prefs) {
  // The assignment destroys the former object, which ends references obtained from Get. The plain
  // pointer that DocumentPrefs holds has to be renewed right after it.
  Global() = std::move(prefs);
  DocumentPrefs::InstallGlobal(Global().get());
}

bool Prefs::HasGlobalPrefs() {
  return Global() != nullptr;
}

std::unique_ptr<Prefs> Prefs::Clone() const {
  std::unique_ptr<Prefs> copy(new Prefs(*this));
  // The clone needs items of its own, bound to its own fields; without them, lookups by key would
  // not reach its values.
  copy->InitializePanes();
  return copy;
}

Prefs& Prefs::operator=(const Prefs& other) {
  if (this != &other) {
    CopyValuesFrom(other);
    InitializePanes();
  }
  return *this;
}

void Prefs::CopyValuesFrom(const Prefs& other) {
  PreferenceValues::operator=(other);
  document_ = other.document_;
  // Paths the user chose stay accepted by MayUse in the copy as well.
  chosenHere_ = other.chosenHere_;
  // The font map is not carried over: the copy starts with an empty one.
  fontmap.Clear();
  // An empty path names no template, so the copy falls back on the built-in names.
  if (exportTemplatePath.empty()) exportTemplatePath = kPlainTemplate;
  if (exportTextTemplatePath.empty()) exportTextTemplatePath = kOutlineTemplate;
}

void Prefs::UseDefaultValues() {
  // This must come first, since it overwrites every value. The lines below then set what depends
  // on the machine and replace two of the plain defaults, paragraphSpacing and textWindowHeight.
  // The fields stay where they are, so the items' pointers remain good.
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
  // Items present now are bound here, and AddItem binds those added later, so the order of the two
  // calls does not matter.
  for (const auto& item : Items()) item->ForHypertext(document);
}

void Prefs::AddItem(std::unique_ptr<PreferenceItem> item) {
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
  // Both 0 and 1 mean no enlargement, and each step above 1 adds a quarter: 3 gives 1.5.
  return magnifyFonts == 0 ? 1.0 : 1.0 + 0.25 * (magnifyFonts - 1);
}

void Prefs::SetScaleFactor(double factor) {
  magnifyFonts = factor < 1.2 ? 1 : factor < 1.6 ? 2 : factor < 1.8 ? 3 : 4;
}

int Prefs::GetParagraphSpacing() const {
  // The stored number counts steps of two, starting at -2: 0 gives -2, 1 gives 0 and 4 gives 6.
  return 2 * paragraphSpacing - 2;
}

void Prefs::SetParagraphSpacing(int spacing) {
  // The inverse of GetParagraphSpacing for even spacings: 6 is stored as 4 and reads back as 6. An
  // odd 5 is stored as 3 and reads back as 4.
  paragraphSpacing = spacing / 2 + 1;
}

int Prefs::GetTextJustification() const {
  return textJust == 2 ? 1 : textJust == 3 ? -1 : 0;
}

std::string Prefs::GetHTMLExtension() const {
  // 0 and 1 both give ".html"; any number other than these and 2 gives no extension at all.
  if (exportHTMLExtension == 0 || exportHTMLExtension == 1) return ".html";
  return exportHTMLExtension == 2 ? ".htm" : "";
}

std::string Prefs::GetImageExtension() const {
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
  // The cases must match those of GetImageExtension, or an exported picture's type and its file
  // name would disagree. Unlisted numbers mean JPEG in both.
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
  // Size 9 exists for text alone. PointsForSize does not know it and would answer 12.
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
  mapLabelSize = SizeForPoints(points);
}

int Prefs::GetToolbarKind(bool allowLarge) const {
  return toolbarKind == 3 && !allowLarge ? 2 : toolbarKind;
}

SRect Prefs::GetWindowRect() const {
  // A width of 6 gives 100 + 600 = 700, while 1 or less gives 250. With a height of 4 the bottom
  // is at 150 + 200 = 350, which is 300 below the top at 50.
  const int width = textWindowWidth <= 1 ? 250 : 100 + 100 * textWindowWidth;
  return SRect(50, 50, 50 + width, 150 + 50 * textWindowHeight);
}

SFile Prefs::GetExportFolder() const {
  // HasGlobalPrefs is tested first so that asking for the folder does not create the application's
  // preferences. A folder equal to theirs needs no further permission.
  const bool applicationsOwn = HasGlobalPrefs() && exportFolder == Get().exportFolder;
  if (exportFolder.IsValid() && MayUse("export folder", exportFolder, applicationsOwn)) {
    return exportFolder;
  }
  // Reached when this object's folder is invalid or refused: the application's folder stands in,
  // and an empty file is returned if there is none.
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
  const SFile named = NamedFile(path);
  // A refused file ends the lookup, and no built-in template takes its place. The built-in ones
  // are tried only when the path names no existing file.
  if (named.Exists()) return MayUse(what, named, applicationsOwn) ? named : NotAFile();
  const SFile standard = builtIn(path);
  // If nothing is found, the file that does not exist is returned, so callers still have to test
  // Exists.
  return standard.Exists() ? standard : named;
}

bool Prefs::MayUse(const std::string& what, const SFile& file, bool applicationsOwn) const {
  // The document's services are consulted only when none of these holds. Preferences without a
  // document, the application's own, a path chosen in this object and a path IsAppplicationPath
  // accepts pass at once.
  if (document_ == nullptr || IsGlobalPreferences() || applicationsOwn ||
      chosenHere_.contains(file.UnixPath()) || SFile::IsAppplicationPath(file.UnixPath())) {
    return true;
  }
  DocumentServices* owner = document_->GetDocument();
  // A document without an owner has nobody to ask, so the answer is no.
  return owner != nullptr && owner->MayUsePath(what, file.UnixPath());
}

bool Prefs::HasExportTemplate() const {
  // A built-in name such as "plain" counts only if it also names an existing file. Neither the
  // built-in templates nor MayUse is consulted.
  return NamedFile(exportTemplatePath).Exists();
}

SFile Prefs::GetExportTextTemplateFile() const {
  const bool applicationsOwn =
      HasGlobalPrefs() && exportTextTemplatePath == Get().exportTextTemplatePath;
  return TemplateFile(exportTextTemplatePath, SFile::StandardTextTemplateFile,
                      "text export template", applicationsOwn);
}

void Prefs::SetExportTemplate(const SFile& file) {
  exportTemplate = file;
  // A file that does not exist leaves the former path in force, although exportTemplate itself
  // changes.
  if (file.Exists()) exportTemplatePath = file.UnixPath();
  // Recording the path lets GetExportTemplateFile return the user's choice without MayUse asking
  // the document's services.
  chosenHere_.insert(file.UnixPath());
}

void Prefs::SetExportTextTemplate(const SFile& file) {
  if (file.Exists()) exportTextTemplatePath = file.UnixPath();
  exportTextTemplate = file;
  chosenHere_.insert(file.UnixPath());
}

void Prefs::SetExportTextTemplate(const std::string& path) {
  // Unlike the overload that takes a file, this one stores the path even when nothing exists
  // there, so a built-in name can be set too.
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
  // The answer is also kept in the application's preferences, so it is not limited to this object.
  Get().askToDelete = 1;
}

bool Prefs::ChooseExportFolder(const SFile& start) {
  SFile chosen(start);
  if (!chosen.ChooseFolder("Select export folder", "Select")) return false;
  // Going through SetExportFolder records the folder as chosen here; a dialog that returns false
  // changes nothing.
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
  // A stored 7 is out of range, so index 1 is used and the scale is 1.5.
  return kScales[index];
}

SecretStore::Key Prefs::PasswordKey(const PreferenceValues& values, Password account) {
  // Server and user are both part of the key, so after either changes, the password is looked up
  // under a different entry.
  switch (account) {
    case Password::kWeblog:
      return {"weblog", values.weblogServer, values.weblogUser};
    case Password::kMail:
      return {"mail", values.mailHost, values.mailUser};
    case Password::kNotes:
      return {"simplenote", values.simplenoteServer, values.simplenoteEmail};
  }
  return {};
}

std::string PreferenceValues::*Prefs::PasswordField(Password account) {
  // Returning a pointer to the member lets StorePasswords read and RestorePasswords write the same
  // field through one table of cases.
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

namespace {

// The password the account's item read from an earlier program's file; the
// item forgets it.
std::string TakeFilePassword(const AbstractPrefs& prefs, Prefs::Password account) {
  // The account's number is the index, so the order here must follow that of the Password enum.
  static const char* const kKeys[] = {"WeblogPassword", "MailPassword", "SimplenotePassword"};
  auto* item = dynamic_cast<PreferencePasswordItem*>(prefs.FindItemNamed(kKeys[int(account)]));
  return item != nullptr ? item->TakeFilePassword() : std::string();
}

}  // namespace

// A password the application's preference file still held from an earlier
// program moves into the store when the store has none for that account; a
// document's is dropped.
void Prefs::RestorePasswords() {
  for (Password account : {Password::kWeblog, Password::kMail, Password::kNotes}) {
    const SecretStore::Key key = PasswordKey(*this, account);
    // Taken before any test, so the item forgets the file's password even when the account has no
    // user or the store already has an entry.
    const std::string older = TakeFilePassword(*this, account);
    std::string& field = this->*PasswordField(account);
    if (key.account.empty()) {
      field.clear();
      continue;
    }
    SecretStore& store = SecretStore::Current();
    std::optional<std::string> password = store.Lookup(key);
    // The older password is used only once the store has accepted it. IsGlobalPreferences compares
    // with the installed object, so the application's preferences must be installed before their
    // file is loaded for this move to happen.
    if (!password && !older.empty() && IsGlobalPreferences() && store.Store(key, older)) {
      password = older;
    }
    field = password.value_or("");
  }
}

bool Prefs::StorePasswords() const {
  bool stored = true;
  for (Password account : {Password::kWeblog, Password::kMail, Password::kNotes}) {
    const SecretStore::Key key = PasswordKey(*this, account);
    if (key.account.empty()) continue;
    const std::string& password = this->*PasswordField(account);
    // An empty password removes the entry. The &= does not stop at a failure: the remaining
    // accounts are still handled, and the result is false if one failed.
    stored &= password.empty() ? SecretStore::Current().Remove(key)
                               : SecretStore::Current().Store(key, password);
  }
  return stored;
}

std::string Prefs::GetString(const std::string& key) const {
  // A key without an item reads as empty text here, and as 0, false or black in the getters below.
  const PreferenceItem* item = FindItemNamed(key);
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
  return Global().get() == this;
}

void Prefs::DoFileLoaded(SFile&) {
  Finish();
}

// A built-in template stays named by its name ("plain", "outline"), which
// the template lookups resolve: a path into this installation's templates
// would be saved into the document. A template file of the user's own that
// the document names is taken by its path.
void Prefs::Finish() {
  readOnly = becomeReadOnly;
  // The path is replaced only while it still has the built-in name and the file is a different,
  // existing one; a path set explicitly is left alone.
  if (exportTemplatePath == kPlainTemplate && exportTemplate.Exists() &&
      exportTemplate != SFile::StandardHTMLTemplateFile(kPlainTemplate)) {
    exportTemplatePath = exportTemplate.UnixPath();
  }
  if (exportTextTemplatePath == kOutlineTemplate && exportTextTemplate.Exists() &&
      exportTextTemplate != SFile::StandardTextTemplateFile(kOutlineTemplate)) {
    exportTextTemplatePath = exportTextTemplate.UnixPath();
  }
  // Set after loading, so the running program's version replaces the one read from the file.
  version = ProgramVersion();
  // The store's keys are made from the server and user fields, so this has to follow the loading
  // of those values.
  RestorePasswords();
}

void Prefs::PrepareToSave() {
  fontmap.Clear();
}

std::string Prefs::DefaultFontName(int themeFontId) {
  const auto fonts = Platform::SFontHelper();
  const std::string name = fonts->ThemeFontName(themeFontId);
  // A theme font without a name falls back on the application font.
  return name.empty() ? fonts->FontName(SFont::kApplicationFont) : name;
}

bool Prefs::IsInstalled(const std::string& family) {
  return SFont(family).FontNumber() != SFont::kUnknownFont;
}

std::string Prefs::SensibleTextFont() {
  // The first installed family wins; the theme's font is used only when both are absent.
  if (IsInstalled("Cochin")) return "Cochin";
  if (IsInstalled("Hoefler Text")) return "Hoefler Text";
  return DefaultFontName(kApplicationThemeFont);
}

std::string Prefs::ProgramVersion() {
  return VersionResource(VersionResource::kProgram).ShortVersion().c_str();
}

void Prefs::InitializePanes() {
  RegisterKeys(PreferenceKey::Table::kPlain);
}

void Prefs::RegisterKeys(PreferenceKey::Table table) {
  // Removing the earlier items keeps a second call from registering keys twice. Item pointers
  // obtained before this call are no longer valid after it.
  DeleteItems();
  for (const PreferenceKey& row : PreferenceKey::All()) {
    if (row.IsIn(table)) RegisterKey(row, row.PaneIn(table));
  }
}

void Prefs::RegisterKey(const PreferenceKey& row, int pane) {
  using Kind = PreferenceKey::Kind;
  PreferenceValues& values = *this;
  const std::int16_t id = row.controlID;
  // Each case names the field type its item edits, which must match the row's. A button has no
  // field, so its row's field is not read. A new kind needs a case here, or its key gets no item.
  switch (row.kind) {
    case Kind::kBoolean: return AddItem(id, FieldOf<bool>(values, row), pane, row.key);
    case Kind::kColor: return AddItem(id, FieldOf<RGBColor>(values, row), pane, row.key);
    case Kind::kFont: return AddFontItem(id, FieldOf<std::string>(values, row), pane, row.key);
    case Kind::kString: return AddStringItem(id, FieldOf<std::string>(values, row), pane, row.key);
    case Kind::kEditString:
      return AddEditStringItem(id, FieldOf<std::string>(values, row), pane, row.key);
    case Kind::kPassword:
      return AddPasswordItem(id, FieldOf<std::string>(values, row), pane, row.key);
    case Kind::kTemplate:
      return AddTemplateItem(id, FieldOf<std::string>(values, row), pane, row.key);
    case Kind::kTextTemplate:
      return AddTextTemplateItem(id, FieldOf<std::string>(values, row), pane, row.key);
    case Kind::kButton: return AddButtonItem(id, pane, row.key);
    case Kind::kFontmap: return AddFontmapItem(id, FieldOf<Fontmap>(values, row), pane, row.key);
    case Kind::kSlider: return AddSliderItem(id, FieldOf<int>(values, row), pane, row.key);
    case Kind::kPopup: return AddPopupItem(id, FieldOf<int>(values, row), pane, row.key);
    case Kind::kFolder: return AddFolderItem(id, FieldOf<SFile>(values, row), pane, row.key);
    case Kind::kAlias: return AddAliasItem(id, FieldOf<SFile>(values, row), pane, row.key);
    case Kind::kVersion: return AddVersionItem(id, FieldOf<Version>(values, row), pane, row.key);
  }
}
