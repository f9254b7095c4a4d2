// The file preferences: a file (PreferenceAliasItem) or a folder
// (PreferenceFolderItem), written as its path; a reference that names nothing is
// written empty and reads back as nothing, so that the application's preference
// applies; a path beginning with "~" reads from the home folder. Their control is one whose title shows the file's name (a button or
// a caption): taking the value from it asks the user for the file.
#pragma once

#include <cstddef>

#include "foundation/files/SFile.h"
#include "prefs/preferences/PreferenceItem.h"

class PreferenceAliasItem : public PreferenceItem {
 public:
  static constexpr std::size_t kPathLimit = 8190;
  // What files written before held for a reference that names nothing.
  static constexpr const char* kOlderNoFilePath = "~/Desktop";

  PreferenceAliasItem(std::int16_t controlID, SFile* field, int pane, std::string key);

  // Asks for the file; on a choice the control shows its name and it becomes
  // the field.
  void Get(LView* view) override;
  // Shows the name of the field's file when that exists.
  void Set(LView* view) override;
  void Put(std::ostream& out) const override;
  void FromStream(std::istream& in) override;
  void PutValue(std::ostream& out) const override;
  void FromXML(const std::string& text) override;
  // The path of a valid reference, else empty.
  std::string Text() const override;

  // Asks the user for a text file; on a choice remembers it, makes it the field
  // and answers true.
  virtual bool Ask();
  // The control's title.
  virtual void SetDescriptor(LView* view, const std::string& text);
  // The file or folder the user chose last.
  const SFile& Chosen() const { return chosen_; }

  // The reference for a path as the files carry it.
  static SFile FileAt(const std::string& path);

 protected:
  SFile& Field() const { return *field_; }
  void Remember(const SFile& chosen) { chosen_ = chosen; }

 private:
  SFile* field_;
  SFile chosen_;
};

class PreferenceFolderItem : public PreferenceAliasItem {
 public:
  using PreferenceAliasItem::PreferenceAliasItem;

  // Asks the user for a folder; on a choice remembers it (the field stays until
  // the pane takes the choice) and answers true.
  bool Ask() override;
};
