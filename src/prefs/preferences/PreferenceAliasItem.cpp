/*
 * Carries a file reference between its field, its control and the preference text. Paths read from
 * a stream or from XML go through FileAt, which expands the home folder. Get relies on the virtual
 * Ask, so the folder item changes only the chooser and inherits the rest.
 */
#include "prefs/preferences/PreferenceAliasItem.h"

#include "foundation/files/WellKnownFolders.h"
#include "framework/controls/LControl.h"
#include "prefs/preferences/PreferenceText.h"

PreferenceAliasItem::PreferenceAliasItem(std::int16_t controlID, SFile* field, int pane,
                                         std::string key)
    : PreferenceItem(controlID, pane, std::move(key)), field_(field) {}

void PreferenceAliasItem::Get(LView* view) {
  // The control is looked up first, so a view without it never opens a chooser.
  if (FindControl<LControl>(view) == nullptr || !Ask()) return;
  // The choice is taken from chosen_ because the folder item's Ask leaves the field alone.
  SetDescriptor(view, chosen_.Name());
  *field_ = chosen_;
}

void PreferenceAliasItem::Set(LView* view) {
  if (field_->Exists()) SetDescriptor(view, field_->Name());
}

void PreferenceAliasItem::SetDescriptor(LView* view, const std::string& text) {
  if (LControl* control = FindControl<LControl>(view)) control->SetDescriptor(text);
}

void PreferenceAliasItem::Put(std::ostream& out) const {
  out << Name() << ' ' << field_->UnixPath() << '\n';
}

void PreferenceAliasItem::FromStream(std::istream& in) {
  *field_ = FileAt(PreferenceText::DropFirstCharacter(PreferenceText::ReadLine(in, kPathLimit)));
}

void PreferenceAliasItem::PutValue(std::ostream& out) const {
  if (field_->IsValid()) out << ToUnicode(field_->UnixPath());
}

void PreferenceAliasItem::FromXML(const std::string& text) {
  // Empty text keeps the field, whereas an empty path from a stream clears it.
  if (text.empty()) return;
  // The older placeholder is compared before FileAt sees it, since FileAt would turn it into a
  // path in the home folder.
  const std::string path = PreferenceText::DropFirstCharacter(text);
  *field_ = path == kOlderNoFilePath ? SFile() : FileAt(path);
}

std::string PreferenceAliasItem::Text() const {
  return field_->IsValid() ? field_->UnixPath() : std::string();
}

bool PreferenceAliasItem::Ask() {
  // The chooser works on a copy, so cancelling leaves the field as it was.
  SFile chosen(*field_);
  if (!chosen.ChooseTextFile()) return false;
  Remember(chosen);
  *field_ = chosen;
  return true;
}

SFile PreferenceAliasItem::FileAt(const std::string& path) {
  if (path.find_first_not_of(' ') == std::string::npos) return SFile();
  if (path == "~") return SFile::At(WellKnownFolders::Home());
  // Both characters are cut: "~/Docs" leaves "Docs", while "/Docs" would be absolute and replace
  // the home folder when joined. A form such as "~name" is not expanded.
  if (path.starts_with("~/")) return SFile::At(WellKnownFolders::Home() / path.substr(2));
  return SFile(path);
}

bool PreferenceFolderItem::Ask() {
  SFile chosen(Field());
  if (!chosen.ChooseFolder("Select a folder", "Select")) return false;
  Remember(chosen);
  return true;
}
