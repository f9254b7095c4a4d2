// The text preferences: a text chosen from a pop-up button's menu
// (PreferenceStringItem), a font name chosen so, installed or not
// (PreferenceFontItem), a text
// typed into a field (PreferenceEditStringItem), and a password, which lives in
// the secret store and never in a file and whose field hides what is typed
// (PreferencePasswordItem).
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "prefs/preferences/PreferenceItem.h"

class PreferenceStringItem : public PreferenceItem {
 public:
  static constexpr std::size_t kLineLimit = 1022;

  PreferenceStringItem(std::int16_t controlID, std::string* field, int pane, std::string key);

  // The text of the button's current item; none current leaves the field.
  void Get(LView* view) override;
  // Makes current the first item whose text is the field's exactly; when no
  // item has it, the button stays as it was.
  void Set(LView* view) override;
  // The key, a blank, the text and a line feed.
  void Put(std::ostream& out) const override;
  // The rest of the line, cut to the kind's limit, without its first character.
  void FromStream(std::istream& in) override;
  void PutValue(std::ostream& out) const override;
  // The whole text, line feeds included, without its first character.
  void FromXML(const std::string& text) override;
  std::string Text() const override { return *field_; }

 protected:
  PreferenceStringItem(std::int16_t controlID, std::string* field, int pane, std::string key,
                       std::size_t lineLimit);

  std::string& Field() const { return *field_; }

 private:
  std::string* field_;
  std::size_t lineLimit_;
};

// A font not installed here keeps its name: the pop-up shows it in an item of
// its own, marked, and that item chosen keeps the name.
class PreferenceFontItem : public PreferenceStringItem {
 public:
  static constexpr std::size_t kFontLineLimit = 254;
  static constexpr const char* kNotInstalled = " (not installed)";

  PreferenceFontItem(std::int16_t controlID, std::string* field, int pane, std::string key);

  // The chosen font's name; the marked item's is the name it marks.
  void Get(LView* view) override;
  // Makes current the font's item; a font in no item gets a marked item at the
  // top, made once.
  void Set(LView* view) override;

 private:
  std::string missing_;
};

class PreferenceEditStringItem : public PreferenceItem {
 public:
  // What is taken from the field, cut on a character.
  static constexpr std::size_t kTextLimit = 1023;

  PreferenceEditStringItem(std::int16_t controlID, std::string* field, int pane, std::string key);

  // The field's text, at most kTextLimit bytes.
  void Get(LView* view) override;
  void Set(LView* view) override;

  // The key, a blank and the text, with no line end.
  void Put(std::ostream& out) const override;
  // The first line, cut to 1022 bytes, without its first character; the XML form
  // reads through it too, so only the first line of an element counts.
  void FromStream(std::istream& in) override;
  void PutValue(std::ostream& out) const override;
  std::string Text() const override { return *field_; }

 private:
  std::string* field_;
};

// Shown and edited like a typed text, but never written: the preferences keep
// only the account, and the password goes to the secret store. A password an
// earlier program wrote is read aside, never into the field, so that the
// application's preferences can move it into the store.
class PreferencePasswordItem : public PreferenceEditStringItem {
 public:
  using PreferenceEditStringItem::PreferenceEditStringItem;

  // Shows the password with its field hiding what is typed.
  void Set(LView* view) override;
  bool IsStored() const override { return false; }
  void Put(std::ostream&) const override {}
  // Reads the value of a password written by an earlier program aside.
  void FromStream(std::istream& in) override;
  std::string ToXML() const override { return {}; }

  // The password an earlier program's file held; the item forgets it.
  std::string TakeFilePassword() { return std::exchange(filePassword_, {}); }

 private:
  std::string filePassword_;
};
