/*
 * Answers reads of one attribute by finding its definition through the binding and handing that to
 * the note, which does the actual reading. Every read passes through For, so the fallback by name
 * applies to them all.
 */
#include "export/templates/BoundAttribute.h"

#include "model/attributes/Attribute.h"
#include "model/notes/Node.h"

// The binding copies from the member because the parameter is already moved from; name_ must stay
// declared before binding_.
BoundAttribute::BoundAttribute(std::string name) : name_(std::move(name)), binding_(name_) {}

const Attribute* BoundAttribute::For(const Node* note) const {
  if (const Attribute* bound = binding_.For(note)) return bound;
  // No registry to bind to: the read by name reports it.
  return note->GetAttribute(name_);
}

bool BoundAttribute::IsDefinedFor(const Node* note) const {
  const Attribute* attribute = For(note);
  return attribute != nullptr && attribute->IsValid() && !attribute->IsAttributeCategory();
}

bool BoundAttribute::Boolean(const Node* note) const {
  return note->GetBoolean(For(note));
}

const std::string& BoundAttribute::ExportText(const Node* note, const std::string& format,
                                             std::string& scratch) const {
  return note->ExportText(For(note), format, scratch);
}

std::string BoundAttribute::ExportString(const Node* note, const std::string& format) const {
  return note->GetExportString(For(note), format);
}
