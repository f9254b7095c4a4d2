// "TimelineScaleColor2": a colour that, while a note neither has nor inherits one,
// follows the note's map background.
#pragma once

#include <string>

#include "model/attributes/BasicAttribute.h"

class TimelineScaleColor2Attribute : public BasicAttribute {
 public:
  TimelineScaleColor2Attribute(const std::string& name, Attribute* category)
      : BasicAttribute(name, category, true, 1) {}

  // Black without a note; the note's own or inherited value; else its
  // "MapBackgroundColor".
  const Value* ValueFor(const Node* note) const override;
};
