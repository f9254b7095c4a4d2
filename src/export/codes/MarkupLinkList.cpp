/*
 * Turns a note's links into a list of HTML anchors. Each subclass's GetLinks picks the links from
 * the document's link manager and narrows them with OfMatchingType, while Target and URL say where
 * an item leads. ExportValue wraps the items in the texts inherited from MarkupList. While an item
 * is written its link is the template's current link, a state shared through the context and
 * cleared when the list ends.
 */
#include "export/codes/MarkupLinkList.h"

#include <boost/regex.hpp>
#include <stdexcept>

#include "export/templates/ExportTemplate.h"
#include "language/functions/CompiledPattern.h"
#include "language/parser/ActionErrors.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"

namespace {
// Forgets the template's current link however the list ends.
class StCurrentLink {
 public:
  explicit StCurrentLink(const ExportTemplate* context) : context_(context) {}
  // Runs on an exception too, so the context is not left pointing at a link of a finished list.
  ~StCurrentLink() { context_->ForLink(nullptr); }
  StCurrentLink(const StCurrentLink&) = delete;
  StCurrentLink& operator=(const StCurrentLink&) = delete;

 private:
  const ExportTemplate* context_;
};
}  // namespace

MarkupLinkList::MarkupLinkList(std::string name, std::string arguments)
    : MarkupList(std::move(name), std::move(arguments)) {
  // The first four arguments are the list texts that MarkupList takes, so the pattern is at index
  // 4.
  if (argumentList_.size() >= 5) typePattern_ = TrimQuotes(argumentList_.at(4));
}

bool MarkupLinkList::Eval(const Node* note, const ExportTemplate* context) const {
  return note != nullptr && !GetLinks(note).empty();
}

std::string MarkupLinkList::ExportValue(const Node* note, const ExportTemplate* context) const {
  if (note == nullptr || context == nullptr) return {};
  const LinkBundle links = GetLinks(note);
  if (links.empty()) return {};
  // The guard must outlive every evaluation below. The list's end text is evaluated before it is
  // destroyed, so the last link written is still current at that point.
  StCurrentLink current(context);
  std::string list = EvaluateArgument(Prefix(note), note, context);
  for (const Link* link : links) {
    // Item reads the target's name without a check, so a link without a target has to be dropped
    // here.
    if (Target(link) != nullptr) list += Item(link, note, context);
  }
  return list + EvaluateArgument(Suffix(note), note, context);
}

std::string MarkupLinkList::Item(const Link* link, const Node* note,
                                 const ExportTemplate* context) const {
  // Set before the item's texts are evaluated, so that codes inside them can refer to this link.
  context->ForLink(link);
  const std::string text = link->IsWebLink() ? link->AnchorText() : Target(link)->Name();
  return EvaluateArgument(ItemPrefix(note), note, context) +
         ExportLink(link, URL(link, note, context)) + EntityFilter(text, note, context) + "</a>" +
         EvaluateArgument(ItemSuffix(note), note, context);
}

const Node* MarkupLinkList::Target(const Link* link) const {
  return link->DestNode();
}

std::string MarkupLinkList::URL(const Link* link, const Node* note,
                                const ExportTemplate* context) const {
  const Node* target = Target(link);
  return target != nullptr ? context->URLFor(target, note) : std::string();
}

// The note must not be null; Eval and ExportValue check that before they reach GetLinks.
LinkManager* MarkupLinkList::Manager(const Node* note) {
  Hypertext* document = note->GetHypertext();
  return document != nullptr ? document->Links() : nullptr;
}

LinkBundle MarkupLinkList::OfMatchingType(const LinkBundle& links) const {
  // A lone "*" is no valid regular expression, so it is recognised as "all types" before
  // compiling.
  if (typePattern_.empty() || typePattern_ == "*") return links;
  boost::regex pattern;
  try {
    pattern.assign(typePattern_);
  } catch (const boost::regex_error&) {
    // A pattern that does not compile filters nothing, unlike a failed search below, which empties
    // the list.
    return links;
  }
  LinkBundle kept;
  try {
    for (Link* link : links) {
      // A link without a type is matched as "untitled", so that word in the pattern selects such
      // links. The search accepts a match anywhere: "note" also keeps a type "footnote" unless the
      // pattern is anchored.
      const std::string type = link->Name().empty() ? "untitled" : link->Name();
      if (boost::regex_search(type, pattern)) kept.push_back(link);
    }
  } catch (const std::runtime_error& failure) {
    // A search the engine gives up on matches nothing and says so; it never
    // ends an export.
    ActionErrors::Report(CompiledPattern::SearchFailure(failure).what());
    // Links already kept are given up as well, so a failure does not yield a partial list.
    return {};
  }
  return kept;
}

LinkBundle MarkupBasicLinks::GetLinks(const Node* note) const {
  const LinkManager* links = Manager(note);
  if (links == nullptr) return {};
  // Web links are taken out here, which MarkupOutboundBasicLinks does not do.
  return OfMatchingType(links->ListBasicLinksFrom(note, false).OmitPrototypes().OmitWebLinks());
}

LinkBundle MarkupInboundLinks::GetLinks(const Node* note) const {
  const LinkManager* links = Manager(note);
  if (links == nullptr) return {};
  return OfMatchingType(links->ListBasicLinksTo(note, false).OmitPrototypes());
}

const Node* MarkupInboundLinks::Target(const Link* link) const {
  // For an inbound link the listed note is the far end, its source; the destination is the side
  // the links were looked up by.
  return link->SourceNode();
}

LinkBundle MarkupInboundTextLinks::GetLinks(const Node* note) const {
  const LinkManager* links = Manager(note);
  if (links == nullptr) return {};
  // Duplicates go after the type filter. If one source has an "agree" and a "note" link and the
  // pattern is "note", removing duplicates first could keep the wrong one and lose the source.
  return OfMatchingType(links->ListTextLinksTo(note, false).OmitPrototypes()).WithUniqueSources();
}

const Node* MarkupInboundTextLinks::Target(const Link* link) const {
  return link->SourceNode();
}

LinkBundle MarkupOutboundTextLinks::GetLinks(const Node* note) const {
  const LinkManager* links = Manager(note);
  if (links == nullptr) return {};
  return OfMatchingType(links->ListTextLinksFrom(note, false).OmitPrototypes());
}

LinkBundle MarkupInboundBasicLinks::GetLinks(const Node* note) const {
  const LinkManager* links = Manager(note);
  if (links == nullptr) return {};
  return OfMatchingType(links->ListBasicLinksTo(note, false).OmitPrototypes()).WithUniqueSources();
}

const Node* MarkupInboundBasicLinks::Target(const Link* link) const {
  return link->SourceNode();
}

LinkBundle MarkupOutboundBasicLinks::GetLinks(const Node* note) const {
  const LinkManager* links = Manager(note);
  if (links == nullptr) return {};
  return OfMatchingType(links->ListBasicLinksFrom(note, false).OmitPrototypes());
}

LinkBundle MarkupWebLinks::GetLinks(const Node* note) const {
  const LinkManager* links = Manager(note);
  if (links == nullptr) return {};
  return OfMatchingType(links->ListWebLinksFrom(note, false).OmitPrototypes());
}

std::string MarkupWebLinks::URL(const Link* link, const Node* note,
                                const ExportTemplate* context) const {
  // Replaces the page address the base class would compute, since a web link carries its own.
  return link != nullptr ? link->URL() : std::string();
}
