#include "prefs/preferences/AbstractPrefs.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <sstream>

#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "foundation/files/SafeSave.h"
#include "foundation/files/WellKnownFolders.h"
#include "foundation/seams/Warn.h"
#include "foundation/xml/XMLItem.h"
#include "foundation/xml/XMLReader.h"
#include "model/records/ResourceFork.h"
#include "prefs/preferences/DocumentTrust.h"
#include "prefs/preferences/PreferenceAliasItem.h"
#include "prefs/preferences/PreferenceBooleanItem.h"
#include "prefs/preferences/PreferenceButtonItem.h"
#include "prefs/preferences/PreferenceColorItem.h"
#include "prefs/preferences/PreferenceFontmapItem.h"
#include "prefs/preferences/PreferenceNumberItem.h"
#include "prefs/preferences/PreferencePane.h"
#include "prefs/preferences/PreferenceStringItem.h"
#include "prefs/preferences/PreferenceTemplateItem.h"
#include "prefs/preferences/PreferenceVersionItem.h"

namespace {

constexpr char kRootElement[] = "preferences";
constexpr char kIndent[] = "   ";
constexpr FourCharCode kPreferenceResource = MakeFourCharCode("pref");

// Whether the file's first element is the preferences' root, however long the
// declarations and comments before it: a document without preferences of its
// own is never parsed whole for them.
bool HoldsPreferences(const SFile& file) {
  XMLReader probe;
  return probe.ProbeXML(file, std::numeric_limits<std::size_t>::max()) == kRootElement;
}

// The keys, each in quotation marks, separated by commas.
std::string Listed(const std::vector<std::string>& keys) {
  std::string listed;
  for (const std::string& key : keys) listed += (listed.empty() ? "\"" : ", \"") + key + "\"";
  return listed;
}

}  // namespace

const std::string AbstractPrefs::prefFileName = "Lorrimond\u2122 Preferences";
const char* const AbstractPrefs::kDamagedFile =
    "The preferences file could not be read: it is damaged. Lorrimond goes on with its default "
    "preferences, which replace the file when they are next saved. The file: ";
const char* const AbstractPrefs::kFileTooLong =
    "The preferences file could not be read: it is longer than 16 MB, the most a preferences file "
    "may hold. Lorrimond goes on with its default preferences, which replace the file when they "
    "are next saved. The file: ";
const char* const AbstractPrefs::kValuesLeftOut =
    "A value in the preferences file was too long and was left out: Lorrimond goes on with its "
    "default instead, which replaces it when the preferences are next saved. Left out: ";

AbstractPrefs::~AbstractPrefs() = default;

bool AbstractPrefs::ToFile(SFile&) {
  return true;
}

bool AbstractPrefs::FromFile(SFile& file) {
  if (FromXMLFile(file)) {
    DoFileLoaded(file);
    return true;
  }
  std::string older;
  try {
    older = GetResourceAsString(file);
  } catch (const std::exception&) {
    return false;
  }
  if (older.empty()) return false;
  std::istringstream in(older);
  FromStream(in);
  DoFileLoaded(file);
  return true;
}

bool AbstractPrefs::ToPreferencesFile() {
  PrepareToSave();
  std::ostringstream text;
  ToXML(text);
  const std::filesystem::path folder = WellKnownFolders::UserPreferences();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw Failure::OSError(error.value(), "cannot make " + folder.string());
  SafeSave::Write(folder / prefFileName, text.str());
  SFile file = SFile::At(folder / prefFileName);
  return ToFile(file);
}

bool AbstractPrefs::FromPreferencesFile() {
  SFile file = SFile::PreferenceFile(prefFileName);
  if (FromFile(file)) {
    if (!leftOut_.empty()) warn(kValuesLeftOut + Listed(leftOut_));
    return true;
  }
  // A first run finds the file empty, as it made it.
  const std::int64_t length = file.GetLength();
  if (length > kLongestXMLFile) {
    warn(kFileTooLong + file.GetSpecifier().string());
  } else if (length > 0) {
    warn(kDamagedFile + file.GetSpecifier().string());
  }
  return false;
}

void AbstractPrefs::ForPane(PreferencePane* pane, int number) {
  for (const auto& item : items_) {
    if (item->Pane() == number) pane->AddPreference(item.get());
  }
}

void AbstractPrefs::ToXML(std::ostream& out) const {
  out << '<' << kRootElement << " >\n";
  for (const auto& item : items_) {
    if (!out) break;
    if (!item->IsStored()) continue;
    if (!IsGlobalPreferences() && IsApplicationOnly(item->Name())) continue;
    out << kIndent << item->ToXML();
  }
  out << "</" << kRootElement << ">\n";
}

bool AbstractPrefs::FromXML(const std::string& text) {
  XMLReader reader;
  if (!reader.Parse(text) || reader.Root() == nullptr || !reader.Root()->Is(kRootElement)) {
    return false;
  }
  FromXML(reader.Root());
  return true;
}

void AbstractPrefs::FromXML(const XMLItem* root) {
  leftOut_.clear();
  if (root != nullptr) {
    for (const XMLItem* element : root->Children()) {
      if (!IsGlobalPreferences() && element->Is(DocumentTrust::kKey)) continue;
      PreferenceItem* item = FindItemNamed(element->Kind());
      if (item == nullptr) continue;
      if (element->Text().size() <= kLongestValue) {
        item->FromXML(element->Text());
      } else if (std::find(leftOut_.begin(), leftOut_.end(), item->Name()) == leftOut_.end()) {
        leftOut_.push_back(item->Name());
      }
    }
  }
  Finish();
}

bool AbstractPrefs::IsApplicationOnly(const std::string& key) {
  return key == kLastVersionSeen || key == DocumentTrust::kKey;
}

void AbstractPrefs::DeleteItems() {
  items_.clear();
}

bool AbstractPrefs::FromXMLFile(SFile& file) {
  try {
    const std::int64_t length = file.GetLength();
    if (length < kShortestXMLFile || length > kLongestXMLFile) return false;
    if (!HoldsPreferences(file)) return false;
    const std::string text = file.Read();
    return !text.empty() && FromXML(text);
  } catch (const std::exception&) {
    return false;
  }
}

PreferenceItem* AbstractPrefs::FindItemNamed(const std::string& key) const {
  for (const auto& item : items_) {
    if (item->Name() == key) return item.get();
  }
  return nullptr;
}

void AbstractPrefs::AddItem(std::int16_t controlID, bool* field, int pane, const std::string& key) {
  AddItem(std::make_unique<PreferenceBooleanItem>(controlID, field, pane, key));
}

void AbstractPrefs::AddItem(std::int16_t controlID, RGBColor* field, int pane,
                            const std::string& key) {
  AddItem(std::make_unique<PreferenceColorItem>(controlID, field, pane, key));
}

void AbstractPrefs::AddFontItem(std::int16_t controlID, std::string* field, int pane,
                                const std::string& key) {
  AddItem(std::make_unique<PreferenceFontItem>(controlID, field, pane, key));
}

void AbstractPrefs::AddStringItem(std::int16_t controlID, std::string* field, int pane,
                                  const std::string& key) {
  AddItem(std::make_unique<PreferenceStringItem>(controlID, field, pane, key));
}

void AbstractPrefs::AddEditStringItem(std::int16_t controlID, std::string* field, int pane,
                                      const std::string& key) {
  AddItem(std::make_unique<PreferenceEditStringItem>(controlID, field, pane, key));
}

void AbstractPrefs::AddPasswordItem(std::int16_t controlID, std::string* field, int pane,
                                    const std::string& key) {
  AddItem(std::make_unique<PreferencePasswordItem>(controlID, field, pane, key));
}

void AbstractPrefs::AddTemplateItem(std::int16_t controlID, std::string* field, int pane,
                                    const std::string& key) {
  if (field != nullptr) {
    AddItem(std::make_unique<PreferenceTemplateItem>(controlID, field, pane, key));
  }
}

void AbstractPrefs::AddTextTemplateItem(std::int16_t controlID, std::string* field, int pane,
                                        const std::string& key) {
  if (field != nullptr) {
    AddItem(std::make_unique<PreferenceTextTemplateItem>(controlID, field, pane, key));
  }
}

void AbstractPrefs::AddButtonItem(std::int16_t controlID, int pane, const std::string& key) {
  AddItem(std::make_unique<PreferenceButtonItem>(controlID, pane, key));
}

void AbstractPrefs::AddFontmapItem(std::int16_t controlID, Fontmap* field, int pane,
                                   const std::string& key) {
  AddItem(std::make_unique<PreferenceFontmapItem>(controlID, field, pane, key));
}

void AbstractPrefs::AddSliderItem(std::int16_t controlID, int* field, int pane,
                                  const std::string& key) {
  AddItem(std::make_unique<PreferenceSliderItem>(controlID, field, pane, key));
}

void AbstractPrefs::AddPopupItem(std::int16_t controlID, int* field, int pane,
                                 const std::string& key) {
  AddItem(std::make_unique<PreferencePopupItem>(controlID, field, pane, key));
}

void AbstractPrefs::AddFolderItem(std::int16_t controlID, SFile* field, int pane,
                                  const std::string& key) {
  if (field != nullptr) {
    AddItem(std::make_unique<PreferenceFolderItem>(controlID, field, pane, key));
  }
}

void AbstractPrefs::AddAliasItem(std::int16_t controlID, SFile* field, int pane,
                                 const std::string& key) {
  if (field != nullptr) {
    AddItem(std::make_unique<PreferenceAliasItem>(controlID, field, pane, key));
  }
}

void AbstractPrefs::AddVersionItem(std::int16_t controlID, Version* field, int pane,
                                   const std::string& key) {
  AddItem(std::make_unique<PreferenceVersionItem>(controlID, field, pane, key));
}

void AbstractPrefs::AddItem(std::unique_ptr<PreferenceItem> item) {
  ThrowIfNot(item != nullptr, "a missing preference item");
  items_.push_back(std::move(item));
}

std::string AbstractPrefs::GetResourceAsString(const SFile& file) const {
  const Bytes bytes = ResourceFork::Of(file.GetSpecifier()).Get(kPreferenceResource, 0);
  return std::string(bytes.begin(), bytes.end());
}

void AbstractPrefs::FromStream(std::istream& in) {
  std::string key;
  while (in >> key) {
    PreferenceItem* item = FindItemNamed(key);
    if (item == nullptr || (!IsGlobalPreferences() && key == DocumentTrust::kKey)) {
      in.ignore(kLineSkip, '\n');
      continue;
    }
    item->FromStream(in);
    if (in.fail() && !in.eof()) in.clear();
  }
}

void AbstractPrefs::ToStream(std::ostream& out) const {
  for (const auto& item : items_) {
    if (!item->IsStored()) continue;
    if (!IsGlobalPreferences() && IsApplicationOnly(item->Name())) continue;
    item->Put(out);
    out << '\n';
  }
  out << '\0';
  out.flush();
}
