// The export template preferences: a template note's name, a built-in
// template's name or a template file's path, for HTML export
// (PreferenceTemplateItem) and for text export (PreferenceTextTemplateItem).
// Unlike other texts, an empty element empties the field. Their pop-up button is
// the export side's template menu, which lists the template notes and files and
// takes the user's choice; the items leave it alone.
#pragma once

#include "foundation/files/SFile.h"
#include "prefs/PreferenceStringItem.h"

class PreferenceTemplateItem : public PreferenceStringItem {
 public:
  PreferenceTemplateItem(std::int16_t controlID, std::string* field, int pane, std::string key);

  void Get(LView*) override {}
  void Set(LView*) override {}
  void FromXML(const std::string& text) override;

  // The note attribute that names a note's own template.
  virtual std::string GetAttribute() const;
  // The folder of the built-in templates.
  virtual SFile BuiltInTemplates() const;
  // Whether the template menu lists the files beside the current template: true
  // without a document, else when the document's template path is set.
  virtual bool HasExternalTemplates() const;

 protected:
  bool DocumentHasPath(const std::string& key) const;
};

class PreferenceTextTemplateItem : public PreferenceTemplateItem {
 public:
  using PreferenceTemplateItem::PreferenceTemplateItem;

  std::string GetAttribute() const override;
  SFile BuiltInTemplates() const override;
  bool HasExternalTemplates() const override;
};
