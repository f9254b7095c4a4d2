// The creation spec of an adornment: its colour, name with its own colour and
// alignment, Lock and Sticky, and the query, actions and sorting of an
// adornment that gathers notes, filled in by the adornment dialog and written
// into the adornment by the make and modify actions.
#pragma once

#include <string>

#include "actions/creation/AbstractSpec.h"
#include "model/adornments/AdornmentSettings.h"
#include "model/seams/CreationSettings.h"

class AdornmentSpec : public AbstractSpec, public AdornmentCreationSpec, public AdornmentSettings {
 public:
  static constexpr ResIDT windowID = 245;
  // The colour last chosen in the dialog; "blue" until then. Nothing reads it:
  // a new adornment starts "normal".
  static std::string lastColor;

  // A new adornment; its transforms start "normal".
  AdornmentSpec();
  // The adornment as it stands, for editing it.
  explicit AdornmentSpec(Node* adornment);

  bool Ask(Hypertext* document) override;
  // Writes the form into the adornment in one batch of notices; 'asrt' for null.
  void Set(Node* adornment) const override;
  // "Normal", "Left", "Right" or "Center" for the alignment code.
  virtual std::string AlignmentString() const;
  virtual void DoChoosePrototype(PDialog& dialog, Hypertext* document, Node* chosen);
  virtual bool UsesDefaultValue(const Node* target, const std::string& attribute) const;

  Node* note = nullptr;
  std::string color = "normal";
  std::string name;
  std::string nameColor = "automatic";
  std::string onAdd;
  std::string rule;
  // 0 normal, -2 left, -1 right, 1 centre.
  int alignment = 0;
  bool locked = false;
  bool sticky = false;
  // Whether the form was built from an adornment.
  bool editing = false;
  std::string query;
  long priority = 1;
  bool caseSensitive = true;

 private:
  void Fill(PDialog& dialog, Hypertext* document);
  bool Validate(PDialog& dialog, Hypertext* document) const;
  void Read(PDialog& dialog);
};
