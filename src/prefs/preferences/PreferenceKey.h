// One row of the preference key table: the key, the kind of item that holds it,
// the field of PreferenceValues it is bound to, and the pane it sits on in each
// of the two tables (the plain one of Prefs, the program's one of TovraPrefs).
// The table is declared once, in registration order; a key missing from one of
// the tables says so in that table's pane column. Keys on two panes have one
// row per pane.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "prefs/preferences/PreferenceValues.h"

struct PreferenceKey {
  // Which item class holds the key; it decides the field's type.
  enum class Kind {
    kBoolean, kColor, kFont, kString, kEditString, kPassword, kTemplate, kTextTemplate,
    kButton, kFontmap, kSlider, kPopup, kFolder, kAlias, kVersion,
  };
  enum class Table { kPlain, kProgram };
  // The pane column of a table that does not keep the key.
  static constexpr int kNotKept = -2;

  using Field = std::variant<std::monostate, bool PreferenceValues::*,
                             RGBColor PreferenceValues::*, std::string PreferenceValues::*,
                             int PreferenceValues::*, SFile PreferenceValues::*,
                             Fontmap PreferenceValues::*, Version PreferenceValues::*>;

  std::int16_t controlID;
  Kind kind;
  Field field;
  const char* key;
  int plainPane;
  int programPane;

  int PaneIn(Table table) const { return table == Table::kPlain ? plainPane : programPane; }
  bool IsIn(Table table) const { return PaneIn(table) != kNotKept; }

  // Every row, in the order the items are registered and written.
  static std::span<const PreferenceKey> All();
};
