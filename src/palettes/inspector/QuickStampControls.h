// What Quick Stamp and the Inspector's stamp panel share: the pop-ups of an
// attribute category and of an attribute in it, the value field, the button
// that takes the selected notes' own values away (titled with what they would
// then show), the value the selection shares, and the stamp that writes the
// typed value into every selected note as one undoable edit. The owner gives
// the panes, the document, the preferences and the category and attribute it
// keeps.
#pragma once

#include <functional>
#include <string>

#include "framework/commanders/Commands.h"
#include "framework/panes/PaneTypes.h"
#include "model/notes/NodeVector.h"
#include "palettes/PaletteMessages.h"

class EPane;
class Hypertext;
class LCommander;
class Prefs;
class SMenu;

class QuickStampControls {
 public:
  static constexpr PaneIDT kAttribute = 30;
  static constexpr PaneIDT kCategory = 31;
  static constexpr PaneIDT kValue = 12;
  static constexpr PaneIDT kApply = 1;
  static constexpr PaneIDT kUseDefault = 2;
  static constexpr PaneIDT kExpression = 40;
  static constexpr PaneIDT kShared = 101;
  // The name of the stamp a quick stamp applies.
  static constexpr const char* kStampName = "**";

  struct Owner {
    EPane* panes;
    // Where the edits are posted.
    LCommander* commander;
    std::function<Hypertext*()> document;
    std::function<Prefs*()> preferences;
    std::function<NodeVector()> selection;
  };

  // The category and attribute are the owner's, kept between uses.
  QuickStampControls(Owner owner, std::string& category, std::string& attribute);

  // Fills the pop-ups from the document's categories and the last choice,
  // then shows the chosen attribute's values.
  void Set();
  // The user chose an attribute, or a category (whose first attribute is chosen).
  void DoAttributeMenu();
  void DoAttributeClassMenu();
  // The button's title and the shared value, for the chosen attribute.
  void SetValuePane();
  void EnablePanes();
  // The attribute chosen in the pop-up.
  std::string ChosenAttribute() const;
  // Stamps the field's value on the selected notes; nothing without any.
  void Apply();
  // Takes the attribute's own value away from the selected notes.
  void UseDefault();

  // The category pop-up's item for a document with or without user attributes.
  static int DefaultAttributeChoice(Hypertext& document, const SMenu& categories);

 private:
  // The item reading the text; 0 when none.
  static int IndexOf(const SMenu& menu, const std::string& text);
  void FillAttributes(const std::string& category);

  Owner owner_;
  std::string& category_;
  std::string& attribute_;
};
