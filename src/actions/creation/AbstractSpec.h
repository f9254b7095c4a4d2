// The common base of the creation specs: each spec describes one note, agent
// or adornment as the user fills it in when making or editing it. It holds the
// chosen prototype, the prototypes the dialog offers and the IsPrototype flag,
// and the rules every spec follows: a value is written into a note only where
// it differs from what the note would inherit from the spec's prototype (or
// the document's default), and a chosen prototype carries its values into the
// dialog's fields. Specs are copied by value; their note references are plain
// pointers into the document.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "actions/creation/FormWindows.h"
#include "framework/commanders/Commands.h"
#include "framework/panes/PaneTypes.h"
#include "model/notes/NodeVector.h"

class ColorMenus;
class Hypertext;
class LMenuController;
class Node;
class PDialog;
class QueryPane;

class AbstractSpec {
 public:
  AbstractSpec() = default;
  AbstractSpec(const AbstractSpec&) = default;
  AbstractSpec& operator=(const AbstractSpec&) = default;
  virtual ~AbstractSpec() = default;

  // Writes one attribute unless the note would inherit that value anyway; a
  // local value equal to the inherited one is then removed, one already equal
  // to the value given is kept.
  virtual void SetIfNotInherited(Node* note, const std::string& attribute,
                                 const std::string& value) const;
  virtual void SetIfNotInherited(Node* note, const std::string& attribute, bool value) const;
  virtual void SetIfNotInheritedInt(Node* note, const std::string& attribute, long value) const;
  // False for "", "false" and "False"; true for any other text.
  virtual bool ToBoolean(const std::string& text) const;
  // Whether the note (false for null) holds a value of its own.
  virtual bool HasImmediate(const Node* note, const std::string& attribute) const;
  // The empty text is valid; anything else must compile as an action, or as a
  // case-sensitive query.
  virtual bool ValidateAction(Hypertext* document, const std::string& text) const;
  virtual bool ValidateQuery(Hypertext* document, const std::string& text) const;

  // Fills the menu with "none", a separator and the document's prototypes,
  // private ones included; those the note (null: none yet) cannot take are
  // disabled. Answers the prototypes in menu order, the first at item 3.
  static NodeVector BuildPrototypeMenu(Hypertext* document, Node* currentPrototype, Node* note,
                                       LMenuController& menu);
  // Gives the note (null: nothing) the prototype, copying the prototype's
  // children when the prototype is new to it.
  static void SetPrototype(Node* note, Node* prototype);

  Node* prototype = nullptr;
  NodeVector prototypeList;
  bool isPrototype = false;
  // The sorting every form offers: the attribute sorted by and the one sorted
  // by next, each with its transform and direction.
  std::string sort;
  std::string sortTransform;
  std::string sortAlsoTransform;
  bool sortBackward = false;
  std::string sortAlso;
  bool sortBackwardAlso = false;

 protected:
  // What a chosen prototype carries into a text field, a check box or a
  // pop-up: when a prototype was chosen and its value differs from the form's
  // field, the field takes it and the control shows it.
  virtual void AdaptToPrototype(PDialog& dialog, Node* chosen, const std::string& attribute,
                                std::string& field, PaneIDT control) const;
  virtual void AdaptToPrototype(PDialog& dialog, Node* chosen, const std::string& attribute,
                                bool& field, PaneIDT control) const;
  virtual void AdaptPopupToPrototype(PDialog& dialog, Node* chosen, const std::string& attribute,
                                     std::string& field, PaneIDT control) const;

  // The dialog conventions the three forms share.
  //
  // Shows the filled dialog and runs it until a valid OK (true) or Cancel
  // (false). OK counts when `accepted` (which reads the fields) says so;
  // every other message goes to `heard`. The dialog opens where the
  // document's preferences ("RenameWindowX", "RenameWindowY") say, and its
  // place is written there as it closes, so the next one opens where the
  // last one closed.
  static bool RunDialog(PDialog& dialog, Hypertext* document,
                        const std::function<void(MessageT)>& heard,
                        const std::function<bool()>& accepted);
  // Fills the prototype pop-up and keeps its list.
  void FillPrototypePopup(PDialog& dialog, Hypertext* document, Node* note);
  // The prototype the pop-up's item stands for; null for "none", the
  // separator and items past the list.
  Node* PrototypeAt(int item) const;
  // The sorting fields as the note holds them.
  void LoadSorting(const Node* note);
  // The direction check boxes, and the sort pop-ups from the attribute menu
  // ("don't sort" first) with the transform pop-ups, each on its stored text;
  // a dialog without sort pop-ups shows only the check boxes.
  void FillSorting(PDialog& dialog, Hypertext* document) const;
  void ReadSorting(PDialog& dialog);
  void AdaptSortingToPrototype(PDialog& dialog, Node* chosen);
  // Writes each sorting field the note would not inherit anyway.
  void SetSorting(Node* note) const;
  // The dialog's shared colour controls of one colour (pop-up, modifier and
  // swatch) showing the colour text, with "automatic" and "transparent" when
  // asked; they hear the user, "custom" opening the colour picker, for as
  // long as the answer lives.
  static std::unique_ptr<ColorMenus> ShowColor(PDialog& dialog, Hypertext* document,
                                               const form_panes::ColorPanes& panes,
                                               const std::string& color, bool automatic,
                                               bool transparent);
  // The colour the controls show; `previous` when the dialog shows none.
  static std::string ColorChoice(PDialog& dialog, const form_panes::ColorPanes& panes,
                                 const std::string& previous);
  // The priority pop-up's items stand for 0, 1, 4, 10 and -1; another
  // priority has no item (0).
  static int PriorityItem(long priority);
  static long PriorityOf(int item);
  // The query builders: each gets the document's attributes and the dialog as
  // its listener; the second starts hidden. A builder the dialog lacks is
  // passed over.
  static void SetUpBuilders(PDialog& dialog, Hypertext* document);
  // The query field becomes the first builder's query, joined by "&" or "|"
  // (the combination pop-up's items 2 and 3) to the second's, which shows
  // unless the first stands alone. A builder whose value the query text
  // cannot carry leaves the field as it is and is answered (null: none).
  static QueryPane* RewriteQuery(PDialog& dialog);
  // At OK: a builder that refused its value is told to the user, its value
  // selected, and the dialog stays open (false).
  static bool AcceptBuilders(QueryPane* refused);
  // Selects the field's text and makes it the target; answers false, so that
  // a validation can end with it.
  static bool Refuse(PDialog& dialog, PaneIDT field);
  // The fields' texts in order, each an action or a query; the first that
  // does not compile is refused.
  struct CheckedField {
    PaneIDT field;
    bool query;
  };
  bool ValidateFields(PDialog& dialog, Hypertext* document,
                      std::initializer_list<CheckedField> fields) const;

 private:
  static void PlaceDialog(PDialog& dialog, Hypertext* document);
  static void RecordPlace(PDialog& dialog, Hypertext* document);
  // What the note inherits: the form's prototype's value, else the document's
  // default.
  std::string InheritedText(Node* note, const std::string& attribute) const;
  bool InheritedBoolean(Node* note, const std::string& attribute) const;
  long InheritedLong(Node* note, const std::string& attribute) const;
};
