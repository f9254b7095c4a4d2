// Date codes: the current time (today), a note's creation (created) and last
// change (modified, lastmodified), each written in an export date format (the
// short date form by default).
#pragma once

#include "export/templates/MarkupNodeRelative.h"
#include "foundation/time/STime.h"

class MarkupDate : public MarkupNodeRelative {
 public:
  MarkupDate(std::string name, std::string arguments);
  // The time in the date format; empty without a target.
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
  // The time in seconds; 0 without a target.
  long AsNumber(const Node* note, const ExportTemplate* context) const override;
  virtual STime GetTime(const Node* target) const = 0;

 protected:
  std::string format_ = "l";
};

// Now, to the whole minute; a lone argument is the date format.
class MarkupToday : public MarkupDate {
 public:
  MarkupToday(std::string name, std::string arguments);
  STime GetTime(const Node* target) const override;
};

class MarkupCreated : public MarkupDate {
 public:
  using MarkupDate::MarkupDate;
  STime GetTime(const Node* target) const override;
};

class MarkupModified : public MarkupDate {
 public:
  using MarkupDate::MarkupDate;
  STime GetTime(const Node* target) const override;
};
