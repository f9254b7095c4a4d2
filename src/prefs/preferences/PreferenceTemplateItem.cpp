/*
 * Keeps an export template preference in step with its pop-up menu. Get turns the user's choice
 * into the field's text, which is a name or a full path, and then calls Set. Set gathers a request
 * and has the installed PreferenceTemplateMenu fill the pop-up. TemplateFile goes the other way,
 * from the field's text to a file, and serves both Set and ChooseTemplate. The text export class
 * changes just the attribute, folder, path key and kind.
 */
#include "prefs/preferences/PreferenceTemplateItem.h"

#include "framework/controls/LPopupButton.h"
#include "framework/panes/EPane.h"
#include "framework/panes/LView.h"
#include "model/document/Hypertext.h"
#include "model/seams/DocumentPrefs.h"
#include "prefs/preferences/PreferenceText.h"

namespace {

// A name from the menu is one file's name, never a way into another folder.
bool IsFileName(const std::string& name) {
  // With a slash allowed, a name such as "../x" would lead out of the folder it is joined to in
  // TemplateFile.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The file at a full path, as the field keeps one; a bare name is no path.
SFile AtPath(const std::string& path) {
  if (path.empty() || path.front() != '/') return SFile::NoFile();
  const SFile file(path);
  return file.Exists() && !file.IsDirectory() ? file : SFile::NoFile();
}

SFile Existing(const SFile& file) {
  return file.Exists() && !file.IsDirectory() ? file : SFile::NoFile();
}

}  // namespace

PreferenceTemplateItem::PreferenceTemplateItem(std::int16_t controlID, std::string* field, int pane,
                                               std::string key)
    : PreferenceStringItem(controlID, field, pane, std::move(key)) {}

void PreferenceTemplateItem::Get(LView* view) {
  // A report that arrives during Build must stop here: it would overwrite the field and start
  // another Build inside the first.
  if (building_ || FindControl<LPopupButton>(view) == nullptr) return;
  EPane panes(view);
  if (panes.GetCurrentMenuItem(ControlID()) == kChooseFileItem) {
    SFile chosen(Field());
    if (chosen.ChooseTextFile()) Field() = chosen.UnixPath();
  } else {
    ChooseTemplate(panes.GetPopupButtonChoice(ControlID()));
  }
  // If the file dialog was cancelled the field is unchanged, and building again takes the title
  // back from the first item to the template.
  Set(view);
}

void PreferenceTemplateItem::Set(LView* view) {
  PreferenceTemplateMenu* builder = PreferenceTemplateMenu::Installed();
  if (builder == nullptr || FindControl<LPopupButton>(view) == nullptr) return;
  PreferenceTemplateMenu::Request request;
  request.view = view;
  request.popup = ControlID();
  request.document = GetHypertext();
  request.kind = Kind();
  request.attribute = GetAttribute();
  request.firstItem = kChooseFile;
  if (HasExternalTemplates()) request.beside = Field();
  request.builtIn = BuiltInTemplates();
  request.value = Field();
  request.current = TemplateFile(Field());
  building_ = true;
  try {
    builder->Build(request);
  } catch (...) {
    // Left true after a failure, the flag would make Get go on ignoring the user's choices.
    building_ = false;
    throw;
  }
  building_ = false;
}

void PreferenceTemplateItem::ChooseTemplate(const std::string& name) {
  const Hypertext* document = GetHypertext();
  // Notes come before files, so a note wins over a template file of the same name, and the field
  // keeps the bare name.
  if (document != nullptr && document->TemplateNoteExists(name)) {
    Field() = name;
    return;
  }
  const SFile file = TemplateFile(name);
  Field() = file.Exists() ? file.UnixPath() : name;
}

SFile PreferenceTemplateItem::TemplateFile(const std::string& name) const {
  if (name.empty()) return SFile::NoFile();
  // A full path, as the field keeps one, names its own file.
  const SFile named = AtPath(name);
  if (named.Exists()) return named;
  // With a document the search ends here, even when no builder is installed; the lookup below
  // serves the application's preferences.
  if (const Hypertext* document = GetHypertext()) {
    PreferenceTemplateMenu* builder = PreferenceTemplateMenu::Installed();
    return builder != nullptr ? builder->TemplateFile(*document, name, Kind()) : SFile::NoFile();
  }
  // The application's own preferences: a name beside the template the user
  // chose or among the program's templates.
  if (!IsFileName(name)) return SFile::NoFile();
  // If the field is "/a/b/old.html" and the name is "new.html", "/a/b/new.html" is tried first,
  // then "new.html" in the built-in folder. A field that holds a bare name gives no folder, so
  // just the second is tried.
  const SFile current = AtPath(Field());
  if (current.Exists()) {
    const SFile beside = Existing(SFile::Inside(current.Parent(), name));
    if (beside.Exists()) return beside;
  }
  return Existing(SFile::Inside(BuiltInTemplates(), name));
}

void PreferenceTemplateItem::FromXML(const std::string& text) {
  // The first character is not part of the value: " plain" gives "plain", and empty text leaves
  // the field empty.
  Field() = PreferenceText::DropFirstCharacter(text);
}

std::string PreferenceTemplateItem::GetAttribute() const {
  return "HTMLExportTemplate";
}

SFile PreferenceTemplateItem::BuiltInTemplates() const {
  return SFile::StandardHTMLTemplateFolder();
}

bool PreferenceTemplateItem::HasExternalTemplates() const {
  return DocumentHasPath("ExportTemplatePath");
}

bool PreferenceTemplateItem::DocumentHasPath(const std::string& key) const {
  const Hypertext* document = GetHypertext();
  return document == nullptr || !document->GetPreferences().GetString(key).empty();
}

std::string PreferenceTextTemplateItem::GetAttribute() const {
  return "TextExportTemplate";
}

SFile PreferenceTextTemplateItem::BuiltInTemplates() const {
  return SFile::StandardTextTemplateFolder();
}

bool PreferenceTextTemplateItem::HasExternalTemplates() const {
  return DocumentHasPath("ExportTextTemplatePath");
}
