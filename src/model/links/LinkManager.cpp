/*
 * Holds a document's links in three forms that must agree: a hash that owns them, one list in
 * priority order, and lists per end for each direction. Add and Remove bring all three up to date
 * before the ends are marked changed and the document is told. Questions about one direction are
 * answered from the per-end lists, built on demand, while ListLinks and LinksOnPath scan the whole
 * list. Moving a link drops the per-end lists it is in, so that they are rebuilt in the new order.
 */
#include "model/links/LinkManager.h"

#include <new>
#include <utility>

#include "foundation/changes/ChangeKinds.h"
#include "foundation/changes/DocumentEdits.h"
#include "foundation/core/Failure.h"
#include "foundation/changes/StChanges.h"
#include "foundation/seams/ReportException.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkPath.h"
#include "model/links/Linked.h"
#include "model/notes/NoteWatch.h"

LinkManager::LinkManager(Hypertext* document) : document_(document) {}

LinkManager::~LinkManager() {
  Clear();
}

LinkBundle LinkManager::All() const {
  return all_;
}

// Deleting shortens the list, so the loop asks for the first entry anew instead of holding an
// iterator.
void LinkManager::Clear() {
  while (!all_.empty()) Delete(all_[0]);
  from_ = EndIndex();
  to_ = EndIndex();
}

// The lists of plain pointers go first, so that none of them still names a link when owned_
// destroys it.
void LinkManager::Discard() {
  from_ = EndIndex();
  to_ = EndIndex();
  all_ = LinkBundle();
  owned_.clear();
}

std::size_t LinkManager::size() const {
  return all_.size();
}

Link* LinkManager::Add(std::unique_ptr<Link> owned) {
  ThrowIfNot(owned != nullptr, "no link to add");
  Link* link = owned.get();
  owned_.emplace(link, std::move(owned));
  all_.push_back(link);
  Join(from_, link->Source(), link);
  Join(to_, link->Dest(), link);
  if (document_ == nullptr) return link;
  StChanges batch(document_);
  MarkChanged(link->Source());
  MarkChanged(link->Dest());
  document_->LinkAdded(link);
  NoteWatch::Linked(*link);
  return link;
}

std::unique_ptr<Link> LinkManager::Remove(Link* link) {
  if (link == nullptr) return nullptr;
  // Called while the link is still held, and only for a link the manager has.
  if (document_ != nullptr && Has(link)) NoteWatch::Unlinking(*link);
  // Out of every list before anyone is told, so that no one told finds it.
  std::unique_ptr<Link> owned;
  auto place = owned_.find(link);
  if (place != owned_.end()) {
    // Moved out before the erase, which would otherwise destroy the link that the rest of the
    // method still reads.
    owned = std::move(place->second);
    owned_.erase(place);
  }
  all_.Remove(link);
  // Looks under the link's present ends, so an end changed without InvalidateCaches would leave
  // the link in the old end's list.
  Leave(from_, link->Source(), link);
  Leave(to_, link->Dest(), link);
  if (document_ == nullptr) return owned;
  StChanges batch(document_);
  document_->LinkRemoved(link);
  if (document_->HasNode(link->SourceNode())) MarkChanged(link->Source());
  if (document_->HasNode(link->DestNode())) MarkChanged(link->Dest());
  return owned;
}

void LinkManager::Delete(Link* link) {
  try {
    // The returned owner is a temporary, so the link is destroyed when this statement ends.
    Remove(link);
  } catch (const Failure&) {
    // The link is out of every list and destroyed before anything is thrown.
    ReportCurrentException();
  } catch (const std::bad_alloc&) {
    ReportCurrentException();
  }
}

bool LinkManager::Has(const Link* link) const {
  // Every link of the list is owned, and only those: the hash answers at once.
  return link != nullptr && owned_.count(link) != 0;
}

LinkBundle LinkManager::HiddenLinks() const {
  LinkBundle hidden;
  for (Link* link : all_) {
    if (link->IsHidden()) hidden.push_back(link);
  }
  return hidden;
}

template <typename Filter>
LinkBundle LinkManager::Filtered(const Linked* end, bool includeHidden, Filter filter) const {
  if (!includeHidden && end != nullptr && end->IsHidden()) return {};
  return filter(all_);
}

// Scans the whole list, because joining the two per-end lists would lose the priority order and
// hold a link from a note to itself twice.
LinkBundle LinkManager::ListLinks(const Linked* end, bool includeHidden) const {
  return Filtered(end, includeHidden,
                  [&](const LinkBundle& all) { return all.ListLinks(end, includeHidden); });
}

const LinkBundle& LinkManager::CachedFrom(const Linked* end) const {
  return Cached(from_, end, [](const Link* link) { return link->Source(); });
}

const LinkBundle& LinkManager::CachedTo(const Linked* end) const {
  return Cached(to_, end, [](const Link* link) { return link->Dest(); });
}

// A list that is present is served even when the index is incomplete, so present lists must stay
// correct at all times. A missing list means "no links" only in a complete index; otherwise
// everything is rebuilt, in priority order because the pass follows all_.
template <typename EndOf>
const LinkBundle& LinkManager::Cached(EndIndex& index, const Linked* end, EndOf endOf) const {
  auto found = index.lists.find(end);
  if (found != index.lists.end()) return found->second;
  if (!index.complete) {
    // One pass makes every end's list: a pass per end asked would make a map's
    // layout, which asks every note, grow with notes times links.
    index.lists.clear();
    for (Link* link : all_) index.lists[endOf(link)].push_back(link);
    index.complete = true;
    found = index.lists.find(end);
    if (found != index.lists.end()) return found->second;
  }
  static const LinkBundle kNone;
  return kNone;
}

// With no list for the end, a complete index needs a new one, or the end would be taken to have no
// links. An incomplete index can skip it, since the next question for that end rebuilds from all_,
// which already holds the link.
void LinkManager::Join(EndIndex& index, const Linked* end, Link* link) {
  auto found = index.lists.find(end);
  if (found != index.lists.end()) {
    found->second.push_back(link);
  } else if (index.complete) {
    index.lists[end].push_back(link);
  }
}

void LinkManager::Leave(EndIndex& index, const Linked* end, const Link* link) {
  auto found = index.lists.find(end);
  if (found != index.lists.end()) found->second.Remove(link);
}

LinkBundle LinkManager::Answer(const Linked* end, bool includeHidden,
                               const LinkBundle& cached) const {
  if (includeHidden) return cached;
  if (end != nullptr && end->IsHidden()) return {};
  return cached.OmitHidden();
}

LinkBundle LinkManager::ListLinksFrom(const Linked* end, bool includeHidden) const {
  return Answer(end, includeHidden, CachedFrom(end));
}

LinkBundle LinkManager::ListLinksTo(const Linked* end, bool includeHidden) const {
  return Answer(end, includeHidden, CachedTo(end));
}

LinkBundle LinkManager::ListTextLinksFrom(const Linked* end, bool includeHidden) const {
  // Hidden links are already settled by ListLinksFrom, so the second filter is told to keep
  // whatever it gets.
  return ListLinksFrom(end, includeHidden).ListTextLinksFrom(end, true);
}

LinkBundle LinkManager::ListTextLinksTo(const Linked* end, bool includeHidden) const {
  return ListLinksTo(end, includeHidden).ListTextLinksTo(end, true);
}

LinkBundle LinkManager::ListBasicLinksFrom(const Linked* end, bool includeHidden) const {
  return ListLinksFrom(end, includeHidden).ListBasicLinksFrom(end, true);
}

LinkBundle LinkManager::ListBasicLinksTo(const Linked* end, bool includeHidden) const {
  return ListLinksTo(end, includeHidden).ListBasicLinksTo(end, true);
}

LinkBundle LinkManager::ListWebLinksFrom(const Linked* end, bool includeHidden) const {
  return ListLinksFrom(end, includeHidden).ListWebLinksFrom(end, true);
}

LinkBundle LinkManager::LinksOnPath(const LinkPath* path, bool includeHidden) const {
  if (path == nullptr) return {};
  return all_.LinksOnPath(*path, includeHidden);
}

std::size_t LinkManager::PriorityOf(const Link* link) const {
  // An absent link must be caught first, as IndexOf would answer size() for it; the third link has
  // index 2 and priority 3.
  return Has(link) ? all_.IndexOf(link) + 1 : 0;
}

Link* LinkManager::Get(std::size_t index) const {
  return all_[index];
}

void LinkManager::Insert(Link* link, std::size_t position, bool after) {
  ThrowIfNot(link != nullptr, "no link to move");
  StChanges batch(document_);
  all_.Insert(link, position, after);
  InvalidateCaches(link);
  if (document_ != nullptr) MarkChanged(link->Source());
}

void LinkManager::Insert(Link* link, const Link* other, bool after) {
  ThrowIfNot(link != nullptr, "no link to move");
  StChanges batch(document_);
  all_.Insert(link, other, after);
  InvalidateCaches(link);
  if (document_ != nullptr) MarkChanged(link->Source());
}

void LinkManager::InsertBefore(Link* link, const Link* other) {
  Insert(link, other, false);
}

// Finds the lists by the ends the link has now, so one call before a change of end drops the old
// end's list and one after it drops the new end's. Lists of other ends do not hold the link and
// stay in use.
void LinkManager::InvalidateCaches(const Link* link) {
  if (link == nullptr) return;
  // An end moves: what agents see of the links changes.
  DocumentEdits::AddOther();
  // The next question makes the whole index again.
  from_.lists.erase(link->Source());
  from_.complete = false;
  to_.lists.erase(link->Dest());
  to_.complete = false;
}

void LinkManager::MarkChanged(Linked* end) const {
  DocumentEdits::AddOther();
  if (end != nullptr) end->Changed(kChangeLinks);
}
