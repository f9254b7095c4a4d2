/*
 * Answers, for the HTML and the text export template, which note attribute, built-in folder and
 * document path belong to it. The text variant overrides just these three answers and inherits the
 * reading of its value and the document test from the HTML one.
 */
#include "prefs/PreferenceTemplateItem.h"

#include "model/seams/DocumentPrefs.h"
#include "model/document/Hypertext.h"
#include "prefs/PreferenceText.h"

PreferenceTemplateItem::PreferenceTemplateItem(std::int16_t controlID, std::string* field, int pane,
                                               std::string key)
    : PreferenceStringItem(controlID, field, pane, std::move(key)) {}

// There is no test for an empty text here, in contrast to the base class, and DropFirstCharacter
// passes an empty text through unchanged.
void PreferenceTemplateItem::FromXML(const std::string& text) {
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

// The null test has to come first, as an item may have no document to take preferences from.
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
