// The attributes that notes of the fake document read by name, with the change
// facets given, for the fake's registry.
#pragma once

#include "model/attributes/Props.h"
#include "model/values/Value.h"

namespace notes_world {

// The registry's categories and attributes.
inline void FillCatalogue(Props& props) {
  Attribute* system = props.CreateBasicAttribute("System");
  props.CreateBasicAttribute("User");
  props.CreateBasicAttribute("Quennscape");
  props.CreateNameAttribute("Name", "System")->Changes(0x201);
  struct Entry {
    const char* name;
    int type;
    ChangeMask facets;
  };
  const Entry entries[] = {
      {"Created", Value::kDate, 0},
      {"Modified", Value::kDate, 0},
      {"Xpos", Value::kNumber, 0x1},
      {"Ypos", Value::kNumber, 0x1},
      {"Width", Value::kNumber, 0x1},
      {"Height", Value::kNumber, 0x1},
      {"Color", Value::kColor, 0x201},
      {"WindowPlace", Value::kRectangle, 0},
      {"ID", Value::kUnsigned, 0},
      {"Creator", Value::kText, 0},
      {"Sort", Value::kText, 0},
      {"TextAlign", Value::kText, 0x4},
      {"DisplayExpression", Value::kText, 0x1},
      {"DisplayExpressionDisabled", Value::kBoolean, 0x1},
      {"HoverExpression", Value::kText, 0},
      {"IsTemplate", Value::kBoolean, 0},
      {"IsPrototype", Value::kBoolean, 0},
      {"Separator", Value::kBoolean, 0x1},
      {"HTMLExportChildren", Value::kBoolean, 0},
      {"HTMLFileNameLowerCase", Value::kBoolean, 0},
      {"HTMLExportFileNameSpacer", Value::kText, 0},
      {"HTMLFileNameMaxLength", Value::kNumber, 0},
      {"MapBodyTextSize", Value::kNumber, 0},
      {"OutlineTextSize", Value::kNumber, 0},
      {"MapTextSize", Value::kNumber, 0},
      {"NameBold", Value::kBoolean, 0x1},
      {"NameStrike", Value::kBoolean, 0x1},
      {"BorderColor", Value::kColor, 0x1},
      {"BorderBevel", Value::kText, 0x1},
      {"OutlineBackgroundColor", Value::kColor, 0x1},
      {"MapBackgroundColor", Value::kColor, 0x1},
      {"Tags", Value::kSet, 0},
      {"Budget", Value::kNumber, 0},
  };
  for (const Entry& entry : entries) {
    props.CreateBasicAttribute(entry.name, system, true, entry.type)->Changes(entry.facets);
  }
  Attribute* id = props.GetAttribute("ID");
  id->CanInherit(false);
  props.CreateBasicAttribute("Summary", "User", true, Value::kText);
}

}  // namespace notes_world
