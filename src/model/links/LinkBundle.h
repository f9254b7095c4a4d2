// An ordered list of links that owns none of them and holds no null entry, with
// the filters the rest of the system asks for. Every filter returns a new bundle
// in the same order; ends are compared by identity. For the List operations and
// LinksOnPath, `withHidden` says whether hidden links are kept.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class Link;
class LinkPath;
class Linked;
class TextSpan;

class LinkBundle {
 public:
  using const_iterator = std::vector<Link*>::const_iterator;

  LinkBundle() = default;
  LinkBundle(const LinkBundle&) = default;
  LinkBundle& operator=(const LinkBundle&) = default;

  // Appends the link; a null link is refused with 'asrt'.
  void push_back(Link* link);
  // Appends every link of `other`, duplicates included.
  void Add(const LinkBundle& other);
  // Removes every entry that is the link.
  void Remove(const Link* link);
  // The first index of the link; size() when it is absent.
  std::size_t IndexOf(const Link* link) const;
  // Moves the link to `index` (the end when not below the size), one place
  // further with `after`. A null link is refused with 'asrt'.
  void Insert(Link* link, std::size_t index, bool after);
  // Moves the link before `anchor`, or right after it; the end when `anchor` is
  // not in the bundle.
  void Insert(Link* link, const Link* anchor, bool after);

  LinkBundle ListLinks(const Linked* end, bool withHidden) const;
  LinkBundle ListLinksFrom(const Linked* end, bool withHidden) const;
  LinkBundle ListLinksTo(const Linked* end, bool withHidden) const;
  // Links from or to the end without a text anchor at the source.
  LinkBundle ListBasicLinksFrom(const Linked* end, bool withHidden) const;
  LinkBundle ListBasicLinksTo(const Linked* end, bool withHidden) const;
  LinkBundle ListTextLinksFrom(const Linked* end, bool withHidden) const;
  LinkBundle ListTextLinksTo(const Linked* end, bool withHidden) const;
  LinkBundle ListWebLinksFrom(const Linked* end, bool withHidden) const;
  LinkBundle OmitHidden() const;
  LinkBundle OmitPrototypes() const;
  LinkBundle OmitWebLinks() const;
  // The first link from each source note.
  LinkBundle WithUniqueSources() const;
  LinkBundle LinksOnPath(const LinkPath& path, bool withHidden) const;
  // The links, hidden ones left out, whose name (an empty one read as "untitled")
  // the case-sensitive Perl expression matches somewhere. An empty pattern or "*"
  // keeps every link, hidden ones too; a bad expression keeps none.
  LinkBundle OnPath(const std::string& pattern) const;
  // The text form of the records of the links anchored in the span, anchors
  // clipped to it and made relative to its start.
  std::string ToString(const TextSpan& span) const;

  std::size_t size() const { return links_.size(); }
  bool empty() const { return links_.empty(); }
  Link* operator[](std::size_t index) const { return links_.at(index); }
  const_iterator begin() const { return links_.begin(); }
  const_iterator end() const { return links_.end(); }

 private:
  template <typename Keep>
  LinkBundle Filtered(Keep keep) const;

  std::vector<Link*> links_;
};
