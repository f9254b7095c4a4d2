// A definition whose default follows the document's preferences ("Creator",
// "TextColor", "ParagraphSpacing", ...); values set on notes are stored as for any
// basic definition. The kind selects the preference.
#pragma once

#include <string>

#include "model/attributes/BasicAttribute.h"

class DocumentPrefs;

class PreferenceAttribute : public BasicAttribute {
 public:
  PreferenceAttribute(const std::string& name, Attribute* category, int kind, bool editable,
                      int type)
      : BasicAttribute(name, category, editable, type), kind_(kind) {}

  // The default of the note's preferences; the stored default for a note without
  // a document; the empty text without a note.
  const Value* GetDefaultValue(const Node* note) const override;
  // The value the preferences give for this kind, kept as the stored default.
  // Kind 0 and kinds without a preference answer the stored default.
  virtual const Value* GetDefaultValue(const DocumentPrefs* prefs) const;
  std::string GetDefaultValueAsXML(const Hypertext* document) const override;
  // Ignored: the default is the preferences'.
  void SetDefault(OwnedValue value) override {}
  using BasicAttribute::SetDefault;
  bool IsPreferenceAttribute() const override { return true; }
  int GetKind() const override { return kind_; }

 private:
  // The value made from the preferences for this kind; null for none.
  OwnedValue FromPreferences(const DocumentPrefs& prefs) const;

  int kind_;
};
