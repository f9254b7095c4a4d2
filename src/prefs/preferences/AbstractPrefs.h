// The generic half of the preferences: the ordered list of preference items,
// each bound to one field of the preferences object, and everything that moves
// those fields in and out of text: the XML form (root element "preferences", one
// element per key), the application's preferences file, the older line form that
// earlier programs kept in resource 'pref' 0 of a file's resource fork, and the
// dialog panes by number. It knows no particular key; Prefs owns the fields and
// registers the items.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/drawing/PColor.h"
#include "prefs/preferences/PreferenceItem.h"

class Fontmap;
class PreferencePane;
class SFile;
class Version;
class XMLItem;

class AbstractPrefs {
 public:
  // The name of the application preferences file.
  static const std::string prefFileName;
  // Files of this size or less are never read as XML.
  static constexpr std::int64_t kShortestXMLFile = 100;
  // A value longer than this is left out and its item keeps what it had: the
  // longest a person makes is the list of trusted documents, a path and an
  // answer each, which holds thousands in this; a font, a name or a path is
  // under 4 KB. A file longer than the bound is never read: the program's own
  // is some kilobytes, and a larger one would cost seconds and memory to start.
  static constexpr std::size_t kLongestValue = std::size_t{1} << 20;
  static constexpr std::int64_t kLongestXMLFile = std::int64_t{16} << 20;
  // Said at start-up when the preferences file holds something that does not
  // read; the file's path follows.
  static const char* const kDamagedFile;
  // Said at start-up when the preferences file is longer than kLongestXMLFile;
  // the file's path follows.
  static const char* const kFileTooLong;
  // Said at start-up when values of the preferences file were left out for
  // their length; their keys follow.
  static const char* const kValuesLeftOut;
  // The document copy never writes this key.
  static constexpr const char* kLastVersionSeen = "LastVersionSeen";
  // The words of the older line form skip at most this much of a line.
  static constexpr std::streamsize kLineSkip = 10000;

  AbstractPrefs() = default;
  virtual ~AbstractPrefs();
  AbstractPrefs(const AbstractPrefs&) = delete;
  AbstractPrefs& operator=(const AbstractPrefs&) = delete;

  // Writes nothing more after the XML text was written; answers true.
  virtual bool ToFile(SFile& file);
  // Reads a preferences file in either form; true when something was read.
  virtual bool FromFile(SFile& file);
  // Writes the application preferences file in the user's preference folder,
  // safely; failures are raised.
  virtual bool ToPreferencesFile();
  // Reads the application preferences file; one that holds something but does
  // not read is said to be damaged, or too long when it is, and the defaults
  // stay. Values left out for their length are said too.
  virtual bool FromPreferencesFile();
  // Hands the items of that pane number to the pane, in registration order.
  virtual void ForPane(PreferencePane* pane, int number);
  virtual void ToXML(std::ostream& out) const;
  // Parses the text; when its root is "preferences", reads it and answers true,
  // else answers false and changes nothing.
  virtual bool FromXML(const std::string& text);
  // Reads every child element of root by its name, then calls Finish(). A
  // value longer than kLongestValue is left out, and its key kept to be said.
  virtual void FromXML(const XMLItem* root);
  virtual bool IsGlobalPreferences() const { return false; }
  // Keys a document's copy never writes: the version last seen, and the
  // user's answers about running documents' code, which a document's copy
  // never reads either, so that no document can vouch for itself.
  static bool IsApplicationOnly(const std::string& key);

  void DeleteItems();
  // Hooks: after a file was read, after the XML form was read, before the
  // preferences file is written.
  virtual void DoFileLoaded(SFile& file) {}
  virtual void Finish() {}
  virtual void PrepareToSave() {}
  // True when the file is longer than 99 bytes and no longer than
  // kLongestXMLFile, holds the XML form and was read.
  virtual bool FromXMLFile(SFile& file);
  // The first item with exactly this key; null when none has it.
  virtual PreferenceItem* FindItemNamed(const std::string& key) const;

  virtual void AddItem(std::int16_t controlID, bool* field, int pane, const std::string& key);
  virtual void AddItem(std::int16_t controlID, RGBColor* field, int pane, const std::string& key);
  virtual void AddFontItem(std::int16_t controlID, std::string* field, int pane,
                           const std::string& key);
  virtual void AddStringItem(std::int16_t controlID, std::string* field, int pane,
                             const std::string& key);
  virtual void AddEditStringItem(std::int16_t controlID, std::string* field, int pane,
                                 const std::string& key);
  virtual void AddPasswordItem(std::int16_t controlID, std::string* field, int pane,
                               const std::string& key);
  // Template and file items are added only for a field.
  virtual void AddTemplateItem(std::int16_t controlID, std::string* field, int pane,
                               const std::string& key);
  virtual void AddTextTemplateItem(std::int16_t controlID, std::string* field, int pane,
                                   const std::string& key);
  virtual void AddButtonItem(std::int16_t controlID, int pane, const std::string& key);
  virtual void AddFontmapItem(std::int16_t controlID, Fontmap* field, int pane,
                              const std::string& key);
  virtual void AddSliderItem(std::int16_t controlID, int* field, int pane, const std::string& key);
  virtual void AddPopupItem(std::int16_t controlID, int* field, int pane, const std::string& key);
  virtual void AddFolderItem(std::int16_t controlID, SFile* field, int pane,
                             const std::string& key);
  virtual void AddAliasItem(std::int16_t controlID, SFile* field, int pane, const std::string& key);
  virtual void AddVersionItem(std::int16_t controlID, Version* field, int pane,
                              const std::string& key);
  // Appends a ready item; Failure 'asrt' for none.
  virtual void AddItem(std::unique_ptr<PreferenceItem> item);

  // The older line form kept in the file: resource 'pref' 0 of its resource fork
  // as text; empty when there is none.
  virtual std::string GetResourceAsString(const SFile& file) const;
  // Reads the older line form: each key word followed by its item's value. Words
  // that are no key skip their line; a value that does not read is skipped.
  virtual void FromStream(std::istream& in);
  virtual void ToStream(std::ostream& out) const;

  const std::vector<std::unique_ptr<PreferenceItem>>& Items() const { return items_; }

 private:
  std::vector<std::unique_ptr<PreferenceItem>> items_;
  // The keys whose values the last reading left out for their length.
  std::vector<std::string> leftOut_;
};
