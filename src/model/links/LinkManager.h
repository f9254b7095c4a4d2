// The links of one document. They are kept in one list in the order they were
// added; a link's place in it is its priority (1 for the first, 0 for a link
// not in the list), and every list of links the manager answers is in that
// order. The manager owns the links it holds: a link is handed to Add, handed
// back by Remove, and destroyed by Delete, Clear or the manager's end.
//
// For the most asked questions, the links from an end and the links to an end,
// it keeps one list per end, made on the first question and kept in step as
// links are added, removed, moved or re-targeted. Those lists hold the end's
// links whether hidden or not, and hidden links are left out when a question is
// answered, so that a note that was deleted (hidden) since never brings its
// links back. Deleting a note destroys the links that touch it.
//
// Every link added or removed marks its two ends changed with the links kind
// (0x20) and is reported to the document and to the current NoteWatch; a
// manager without a document reports nothing.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "model/links/LinkBundle.h"

class Hypertext;
class Link;
class LinkPath;
class Linked;

class LinkManager {
 public:
  explicit LinkManager(Hypertext* document);
  // Deletes every link.
  virtual ~LinkManager();
  LinkManager(const LinkManager&) = delete;
  LinkManager& operator=(const LinkManager&) = delete;

  // A copy of the whole list.
  virtual LinkBundle All() const;
  // Deletes every link in priority order and empties the list.
  virtual void Clear();
  // Deletes every link at once and tells no one: for a model going away, whose
  // notes go too.
  void Discard();
  virtual std::size_t size() const;
  // Appends the link and owns it from then on; answers it. A null link is
  // refused with 'asrt'.
  virtual Link* Add(std::unique_ptr<Link> link);
  // Takes the link out of every list and hands it back; null for a link not in
  // the list, which is still reported on its ends.
  virtual std::unique_ptr<Link> Remove(Link* link);
  // Takes the link out as Remove does and destroys it. It runs from destructors,
  // so a failure to tell someone of it is reported, not thrown.
  virtual void Delete(Link* link);
  // False for null.
  virtual bool Has(const Link* link) const;
  virtual LinkBundle HiddenLinks() const;

  // The links that start or end at the end; with `includeHidden` hidden links
  // are kept, otherwise a hidden end has none.
  virtual LinkBundle ListLinks(const Linked* end, bool includeHidden) const;
  virtual LinkBundle ListLinksFrom(const Linked* end, bool includeHidden) const;
  virtual LinkBundle ListLinksTo(const Linked* end, bool includeHidden) const;
  virtual LinkBundle ListTextLinksFrom(const Linked* end, bool includeHidden) const;
  virtual LinkBundle ListTextLinksTo(const Linked* end, bool includeHidden) const;
  // Links without text at the source anchor.
  virtual LinkBundle ListBasicLinksFrom(const Linked* end, bool includeHidden) const;
  virtual LinkBundle ListBasicLinksTo(const Linked* end, bool includeHidden) const;
  virtual LinkBundle ListWebLinksFrom(const Linked* end, bool includeHidden) const;
  // The links whose name the path takes; none for a null path.
  virtual LinkBundle LinksOnPath(const LinkPath* path, bool includeHidden) const;

  // 1 for the first link, 0 for null or a link not in the list.
  virtual std::size_t PriorityOf(const Link* link) const;
  // The link at a 0-based place; std::out_of_range at or past the size.
  virtual Link* Get(std::size_t index) const;
  // Moves the link to the 0-based place in the list without it (the end when past
  // it), one place further with `after`; marks its source changed. A null link is
  // refused with 'asrt'.
  virtual void Insert(Link* link, std::size_t position, bool after);
  // Moves the link before `other`, or right after it; the end when `other` is not
  // in the list.
  virtual void Insert(Link* link, const Link* other, bool after);
  virtual void InsertBefore(Link* link, const Link* other);
  // Forgets the lists of the link's two ends, which the next questions make again;
  // a link about to change an end, and just after, calls it.
  virtual void InvalidateCaches(const Link* link);

 private:
  using EndLists = std::unordered_map<const Linked*, LinkBundle>;
  // The lists of one direction; complete when every end with links has its list,
  // so that an end without one has no links.
  struct EndIndex {
    EndLists lists;
    bool complete = false;
  };

  // The end's list, from the index made over the whole list on first use.
  const LinkBundle& CachedFrom(const Linked* end) const;
  const LinkBundle& CachedTo(const Linked* end) const;
  template <typename EndOf>
  const LinkBundle& Cached(EndIndex& index, const Linked* end, EndOf endOf) const;
  // The link joins, or leaves, the list of its end when the index keeps one.
  static void Join(EndIndex& index, const Linked* end, Link* link);
  static void Leave(EndIndex& index, const Linked* end, const Link* link);
  // The end's links from its list, without hidden ones unless asked for.
  LinkBundle Answer(const Linked* end, bool includeHidden, const LinkBundle& cached) const;
  // Nothing for a hidden end without `includeHidden`; otherwise the filter.
  template <typename Filter>
  LinkBundle Filtered(const Linked* end, bool includeHidden, Filter filter) const;
  void MarkChanged(Linked* end) const;

  Hypertext* document_;
  LinkBundle all_;
  std::unordered_map<const Link*, std::unique_ptr<Link>> owned_;
  mutable EndIndex from_;
  mutable EndIndex to_;
};
