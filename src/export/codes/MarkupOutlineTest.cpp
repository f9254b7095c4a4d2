/*
 * Answers yes-or-no questions about a note's place in the outline and its links. Each Eval first
 * finds the designated note, asking for none rather than a fallback when the designator names
 * nothing, and then compares or walks from there. A null note or a missing argument gives false.
 */
#include "export/codes/MarkupOutlineTest.h"

#include "model/document/Hypertext.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"

namespace {
LinkManager* LinksOf(const Node* note) {
  Hypertext* document = note->GetHypertext();
  return document != nullptr ? document->Links() : nullptr;
}
}  // namespace

bool MarkupExists::Eval(const Node* note, const ExportTemplate* context) const {
  if (note == nullptr || argumentList_.empty()) return false;
  // The keywords are compared in lower case and come before designators, so a note called
  // "childlinks" cannot be tested by that name.
  const std::string what = lowercase(argumentList_.at(0));
  if (what == "childlinks") return note->Son() != nullptr;
  if (what == "basiclinks" || what == "inboundlinks") {
    const LinkManager* links = LinksOf(note);
    if (links == nullptr) return false;
    return what == "basiclinks" ? !links->ListBasicLinksFrom(note, false).empty()
                                : !links->ListBasicLinksTo(note, false).empty();
  }
  if (GetNode(note, context, true) != nullptr) return true;
  // Tried last, with the whole argument text as the attribute name; the attribute must both exist
  // and be true.
  return note->HasAttribute(arguments_) && note->GetBoolean(arguments_);
}

std::string MarkupExists::ExportValue(const Node* note, const ExportTemplate* context) const {
  return Eval(note, context) ? "true" : std::string();
}

bool MarkupIsInside::Eval(const Node* note, const ExportTemplate* context) const {
  if (note == nullptr || ArgumentCount() == 0) return false;
  const Node* container = GetNodeNamed(note, ArgumentValue(0, note, context), context, true);
  if (container == nullptr) return false;
  const Node* original = note->GetOriginal();
  for (const Node* child = container->Son(); child != nullptr; child = child->Brother()) {
    // Only direct children are looked at, and an alias on either side matches through its
    // original.
    if (child->GetOriginal() == original) return true;
  }
  return false;
}

bool MarkupIsDescendedFrom::Eval(const Node* note, const ExportTemplate* context) const {
  if (note == nullptr || ArgumentCount() == 0) return false;
  const Node* ancestor = GetNodeNamed(note, ArgumentValue(0, note, context), context, true);
  if (ancestor == nullptr) return false;
  const Node* original = note->GetOriginal();
  // The designator may name an alias, so both the alias and its original are tried as the
  // ancestor.
  return original->IsDescendedFrom(ancestor) || original->IsDescendedFrom(ancestor->GetOriginal());
}
