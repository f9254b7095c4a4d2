/*
 * Merges text links into one range with one set of attributes and a list of destinations without
 * duplicates. Contains has to be asked before Add, since Add tests no overlap and widens the range
 * to whatever it is given. ToHTML lists the destinations in the order they were added.
 */
#include "export/html/LinkCluster.h"

#include <algorithm>

#include "export/html/HTMLMarkup.h"
#include "export/templates/ExportTemplate.h"
#include "foundation/core/Failure.h"
#include "model/links/Link.h"
#include "model/notes/Node.h"

bool LinkCluster::Contains(const Link* link) const {
  ThrowIfNot(link != nullptr, "no link");
  if (!link->IsTextLink()) return false;
  if (start_ < 0) return true;
  return link->GetSourceStart() < end_ && start_ < link->GetSourceEnd();
}

void LinkCluster::Add(const Link* link) {
  ThrowIfNot(link != nullptr, "no link");
  if (!link->IsTextLink()) return;
  // The last web link decides address, target and title, even with empty values; class, name and a
  // still empty title take the first non-empty value instead.
  if (link->IsWebLink()) {
    url_ = link->URL();
    target_ = link->Target();
    title_ = link->Title();
  }
  if (cssClass_.empty()) cssClass_ = link->GetCSSClass();
  if (title_.empty()) title_ = link->Title();
  if (name_.empty()) name_ = link->Name();
  const long start = link->GetSourceStart();
  const long end = long(link->GetSourceEnd());
  start_ = start_ < 0 ? start : std::min(start_, start);
  end_ = std::max(end_, end);
  const Node* destination = link->DestNode();
  if (std::find(destinations_.begin(), destinations_.end(), destination) == destinations_.end())
    destinations_.push_back(destination);
}

// Names are escaped with their markup: a note's name is text, never HTML.
void LinkCluster::ToHTML(std::string& out, const ExportTemplate* context, const Node* from) const {
  if (context == nullptr) return;
  out += "<ul>\r";
  for (const Node* destination : destinations_) {
    // A missing destination counts in GetCount but has no page to list.
    if (destination == nullptr) continue;
    out += "   <li><a HREF=\"" + HTMLMarkup::EncodeQuotes(context->URLFor(destination, from)) +
           "\">" + HTMLMarkup::EntityFilter(destination->Name(), false, true) + "</a></li>\r";
  }
  out += "</ul>\r";
}
