// The attribute editor: the modal dialog (239) in which the user defines a new
// user attribute (name, type, default value and, for numbers, whether values
// are numbered in sequence) or changes an existing one, or only its default.
// The dialog changes nothing itself: confirmed, it posts one undoable edit to
// the document that creates or changes the definition. A name another
// attribute holds is refused with a message, and the dialog stays.
#pragma once

#include <string>

#include "framework/commanders/Commands.h"
#include "framework/panes/PaneTypes.h"
#include "palettes/PaletteMessages.h"

class Attribute;
class Hypertext;
class LCommander;
class PDialog;

class AttributeEditor {
 public:
  static constexpr ResIDT kDialog = 239;
  static constexpr PaneIDT kOK = 1;
  static constexpr PaneIDT kName = 3;
  static constexpr PaneIDT kType = 4;
  static constexpr PaneIDT kDefault = 5;
  static constexpr PaneIDT kSequential = 6;
  static constexpr PaneIDT kCancel = 2;

  // Registers the dialog's window.
  static void Register();

  // A null attribute creates one; default-only mode needs an attribute.
  AttributeEditor(Hypertext* document, Attribute* attribute, bool defaultOnly);
  virtual ~AttributeEditor() = default;

  // Runs the dialog to its end; confirmed, the edit is posted.
  virtual void Edit(LCommander* commander);
  // The sequential box shows for numbers only; OK needs a valid name.
  virtual void UpdateSelf(PDialog& dialog);
  // Posts the creation or the change the fields describe; 'nilP' without a
  // document.
  virtual void Finish(PDialog& dialog);
  // False, after telling the user why, when the name typed belongs to another attribute.
  bool NameIsFree(PDialog& dialog);

 private:
  void Fill(PDialog& dialog);

  Attribute* attribute_;
  Hypertext* document_;
  bool defaultOnly_;
};
