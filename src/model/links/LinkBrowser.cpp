/*
 * Turns the visible links of a bundle into rows of text, has the installed Questions choose one,
 * and maps the chosen row back to its link.
 */
#include "model/links/LinkBrowser.h"

#include <optional>
#include <string>
#include <vector>

#include "foundation/seams/Questions.h"
#include "model/links/Link.h"
#include "model/notes/Node.h"

namespace {

std::string RowFor(const Link& link) {
  const Node* dest = link.DestNode();
  return link.Name() + " ->  " + (dest != nullptr ? dest->DisplayName() : std::string());
}

}  // namespace

Link* LinkBrowser::Pick(const LinkBundle& links) {
  std::vector<std::string> rows;
  // Runs parallel to rows. Skipped links enter neither list, so a row number indexes this one and
  // not the bundle.
  std::vector<Link*> shown;
  for (Link* link : links) {
    if (link == nullptr || link->IsHidden()) continue;
    rows.push_back(RowFor(*link));
    shown.push_back(link);
  }
  if (shown.empty()) return nullptr;
  const std::optional<std::size_t> row = Questions::Current().ChooseLink(rows);
  // No choice and a row out of range both give null.
  return row && *row < shown.size() ? shown[*row] : nullptr;
}

Link* LinkBrowser::Pick(const Node* note) {
  return note != nullptr ? Pick(note->OutboundLinks()) : nullptr;
}

Link* LinkBrowser::Browse(const LinkBundle& links) {
  if (links.empty()) return nullptr;
  if (links.size() == 1) return *links.begin();
  return LinkBrowser().Pick(links);
}
