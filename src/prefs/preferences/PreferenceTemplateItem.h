// The export template preferences: a template note's name, a built-in
// template's name or a template file's path, for HTML export
// (PreferenceTemplateItem) and for text export (PreferenceTextTemplateItem).
// Unlike other texts, an empty element empties the field. Their pop-up button is
// a template menu that the installed PreferenceTemplateMenu fills; the first
// item asks for a file, any other names a template note or a template file.
#pragma once

#include "foundation/files/SFile.h"
#include "prefs/preferences/PreferenceStringItem.h"
#include "prefs/preferences/PreferenceTemplateMenu.h"

class PreferenceTemplateItem : public PreferenceStringItem {
 public:
  // The first item of the pop-up (its last character an ellipsis).
  static constexpr const char* kChooseFile = "Choose a template file\u2026";
  static constexpr int kChooseFileItem = 1;

  PreferenceTemplateItem(std::int16_t controlID, std::string* field, int pane, std::string key);

  // The first item asks for a file and the field becomes its path; another
  // names the template chosen. The menu is built again either way.
  void Get(LView* view) override;
  // Builds the template menu and titles it with the field's template.
  void Set(LView* view) override;
  void FromXML(const std::string& text) override;

  // The note attribute that names a note's own template.
  virtual std::string GetAttribute() const;
  // The folder of the built-in templates.
  virtual SFile BuiltInTemplates() const;
  // Whether the template menu lists the files beside the current template: true
  // without a document, else when the document's template path is set.
  virtual bool HasExternalTemplates() const;
  virtual PreferenceTemplateMenu::Kind Kind() const { return PreferenceTemplateMenu::Kind::kHTML; }
  // The field becomes the name of a template note, else the path of the
  // template file of that name, else the name itself.
  void ChooseTemplate(const std::string& name);
  // The template file at that path; else of that name: the document's, or
  // beside the current template or among the built-in ones; no file when none.
  SFile TemplateFile(const std::string& name) const;

 protected:
  bool DocumentHasPath(const std::string& key) const;

 private:
  // The pop-up reports the item its rebuilding makes current: that is no choice.
  bool building_ = false;
};

class PreferenceTextTemplateItem : public PreferenceTemplateItem {
 public:
  using PreferenceTemplateItem::PreferenceTemplateItem;

  std::string GetAttribute() const override;
  SFile BuiltInTemplates() const override;
  bool HasExternalTemplates() const override;
  PreferenceTemplateMenu::Kind Kind() const override { return PreferenceTemplateMenu::Kind::kText; }
};
