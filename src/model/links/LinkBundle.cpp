/*
 * Keeps links as an ordered list of pointers, in which one link may stand more than once unless it
 * is placed with Insert. The selecting methods share Filtered, which copies the matching pointers
 * into a new bundle in the same order and leaves this one as it was, so selections can be chained.
 * ToString writes the links of a text span as records with offsets relative to that span.
 */
#include "model/links/LinkBundle.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <set>
#include <sstream>

#include <boost/regex.hpp>

#include "foundation/core/Failure.h"
#include "model/links/Link.h"
#include "model/links/LinkPath.h"
#include "model/links/LinkRecord.h"
#include "model/content/TextSpan.h"

// Null is refused here and in Insert, since the filters use each link without a check.
void LinkBundle::push_back(Link* link) {
  ThrowIfNot(link != nullptr, "no link to bundle");
  links_.push_back(link);
}

void LinkBundle::Add(const LinkBundle& other) {
  // Copied first, so that adding a bundle to itself does not read from the vector while it grows;
  // the links then stand in it twice.
  const std::vector<Link*> adding = other.links_;
  links_.insert(links_.end(), adding.begin(), adding.end());
}

void LinkBundle::Remove(const Link* link) {
  links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
}

// Answers the size of the bundle when the link is not in it, which Insert uses as the place to
// append.
std::size_t LinkBundle::IndexOf(const Link* link) const {
  return static_cast<std::size_t>(std::find(links_.begin(), links_.end(), link) - links_.begin());
}

// Moves the link if it is already there, and the index counts after that removal: in A, B, C,
// inserting A after index 1 first leaves B, C and then gives B, C, A. An index past the end
// appends.
void LinkBundle::Insert(Link* link, std::size_t index, bool after) {
  ThrowIfNot(link != nullptr, "no link to bundle");
  Remove(link);
  if (index < links_.size() && after) ++index;
  links_.insert(links_.begin() + static_cast<std::ptrdiff_t>(std::min(index, links_.size())), link);
}

void LinkBundle::Insert(Link* link, const Link* anchor, bool after) {
  ThrowIfNot(link != nullptr, "no link to bundle");
  // Removed before the anchor is looked up, or the index would be one too high for a link standing
  // ahead of it: A put before C in A, B, C must use index 1 of B, C. An anchor that is missing, or
  // is the link itself, appends.
  Remove(link);
  const std::size_t index = IndexOf(anchor);
  Insert(link, index, after && index < links_.size());
}

template <typename Keep>
LinkBundle LinkBundle::Filtered(Keep keep) const {
  LinkBundle kept;
  std::copy_if(links_.begin(), links_.end(), std::back_inserter(kept.links_), keep);
  return kept;
}

// A link from an end to itself is listed once.
LinkBundle LinkBundle::ListLinks(const Linked* end, bool withHidden) const {
  return Filtered([=](const Link* link) {
    return (link->Source() == end || link->Dest() == end) && (withHidden || !link->IsHidden());
  });
}

LinkBundle LinkBundle::ListLinksFrom(const Linked* end, bool withHidden) const {
  return Filtered(
      [=](const Link* link) { return link->Source() == end && (withHidden || !link->IsHidden()); });
}

LinkBundle LinkBundle::ListLinksTo(const Linked* end, bool withHidden) const {
  return Filtered(
      [=](const Link* link) { return link->Dest() == end && (withHidden || !link->IsHidden()); });
}

LinkBundle LinkBundle::ListBasicLinksFrom(const Linked* end, bool withHidden) const {
  return ListLinksFrom(end, withHidden).Filtered([](const Link* link) {
    return link->IsPlainLink();
  });
}

LinkBundle LinkBundle::ListBasicLinksTo(const Linked* end, bool withHidden) const {
  return ListLinksTo(end, withHidden).Filtered([](const Link* link) {
    return link->IsPlainLink();
  });
}

LinkBundle LinkBundle::ListTextLinksFrom(const Linked* end, bool withHidden) const {
  return ListLinksFrom(end, withHidden).Filtered([](const Link* link) {
    return link->IsTextLink();
  });
}

LinkBundle LinkBundle::ListTextLinksTo(const Linked* end, bool withHidden) const {
  return ListLinksTo(end, withHidden).Filtered([](const Link* link) { return link->IsTextLink(); });
}

LinkBundle LinkBundle::ListWebLinksFrom(const Linked* end, bool withHidden) const {
  return ListLinksFrom(end, withHidden).Filtered([](const Link* link) {
    return link->IsWebLink();
  });
}

LinkBundle LinkBundle::OmitHidden() const {
  return Filtered([](const Link* link) { return !link->IsHidden(); });
}

LinkBundle LinkBundle::OmitPrototypes() const {
  return Filtered([](const Link* link) { return !link->IsPrototype(); });
}

LinkBundle LinkBundle::OmitWebLinks() const {
  return Filtered([](const Link* link) { return !link->IsWebLink(); });
}

// Keeps the first link of each source note. Links whose source is no note share the null key, so
// just one of them stays.
LinkBundle LinkBundle::WithUniqueSources() const {
  std::set<const Node*> sources;
  return Filtered(
      [&sources](const Link* link) { return sources.insert(link->SourceNode()).second; });
}

LinkBundle LinkBundle::LinksOnPath(const LinkPath& path, bool withHidden) const {
  return Filtered([&](const Link* link) {
    return (withHidden || !link->IsHidden()) && path.IsNamed(link->Name());
  });
}

LinkBundle LinkBundle::OnPath(const std::string& pattern) const {
  // These two patterns return the bundle unchanged, hidden links included, while a real expression
  // drops the hidden ones.
  if (pattern.empty() || pattern == "*") return *this;
  // A pattern that does not compile, or is too costly to match, selects nothing.
  try {
    const boost::regex expression(pattern, boost::regex::perl);
    return Filtered([&expression](const Link* link) {
      const std::string name = link->Name();
      // The expression may match anywhere in the name, so "note" also finds "footnote". Unnamed
      // links are matched as "untitled".
      return !link->IsHidden() && boost::regex_search(name.empty() ? "untitled" : name, expression);
    });
  } catch (const std::exception&) {
    return {};
  }
}

std::string LinkBundle::ToString(const TextSpan& span) const {
  std::ostringstream records;
  for (const Link* link : links_) {
    // The record is changed in place of the link, whose own anchor stays as it is.
    LinkRecord record(link);
    // The part of the anchor inside the span.
    const std::int64_t start = std::max<std::int64_t>(record.sourceStart, span.Start());
    // An anchor at 5 with length 10 and a span from 8 to 12 overlap from 8 to 12, which is written
    // as start 0 and length 4.
    const std::int64_t end =
        std::min(std::int64_t{record.sourceStart} + record.sourceLength, span.End());
    const std::int64_t relativeStart = start - span.Start();
    // Skips links without a text anchor, anchors that do not overlap the span, and starts too
    // large for the record's 32-bit field.
    if (record.sourceStart < 0 || end <= start ||
        relativeStart > std::numeric_limits<std::int32_t>::max()) {
      continue;
    }
    record.sourceStart = static_cast<std::int32_t>(relativeStart);
    record.sourceLength = static_cast<std::int32_t>(end - start);
    records << record;
  }
  return records.str();
}
