/*
 * Finds the target note, asks GetTime for a time and returns it as formatted text or as a number.
 * Each concrete code supplies only GetTime; MarkupToday also reads its arguments differently. The
 * format is settled in the constructors, so an export changes nothing in the object.
 */
#include "export/codes/MarkupDate.h"

#include "export/templates/CodeTable.h"
#include "model/notes/Node.h"

MarkupDate::MarkupDate(std::string name, std::string arguments)
    : MarkupNodeRelative(std::move(name), std::move(arguments)) {
  // The format is the second argument; with fewer, the default "l" stays.
  if (argumentList_.size() >= 2) format_ = TrimQuotes(argumentList_.at(1));
}

std::string MarkupDate::ExportValue(const Node* note, const ExportTemplate* context) const {
  const Node* target = GetNode(note, context, false);
  return target != nullptr ? GetTime(target).AsExportString(format_) : std::string();
}

long MarkupDate::AsNumber(const Node* note, const ExportTemplate* context) const {
  const Node* target = GetNode(note, context, false);
  return target != nullptr ? static_cast<long>(GetTime(target).GetNew()) : 0;
}

MarkupToday::MarkupToday(std::string name, std::string arguments)
    : MarkupDate(std::move(name), std::move(arguments)) {
  // Reads the members, since the parameters have been moved into the base. With two arguments the
  // base constructor has already taken the second as the format, and an empty argument text keeps
  // the default.
  if (argumentList_.size() == 1 && !arguments_.empty()) format_ = TrimQuotes(argumentList_.at(0));
}

// The target plays no part in the time, yet ExportValue and AsNumber still need one before they
// call this.
STime MarkupToday::GetTime(const Node* target) const {
  return STime();
}

// Does not test the target: ExportValue and AsNumber call GetTime only with one that is not null.
STime MarkupCreated::GetTime(const Node* target) const {
  return target->Created();
}

STime MarkupModified::GetTime(const Node* target) const {
  return target->Modified();
}

void RegisterDateCodes(CodeTable& table) {
  table.Register<MarkupToday>("today");
  table.Register<MarkupCreated>("created");
  table.Register<MarkupModified>("modified");
  table.Register<MarkupModified>("lastmodified");
}
