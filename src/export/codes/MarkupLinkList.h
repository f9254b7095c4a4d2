// Lists of a note's links as HTML anchors: plain links out or in, links
// anchored in text out or in, web links. Prototype and hidden links never
// show; a fifth argument, a regular expression searched for in the link's
// type, keeps only the links whose type holds a match. A list with no links
// writes nothing at all.
#pragma once

#include "export/codes/MarkupList.h"
#include "model/links/LinkBundle.h"

class LinkManager;

class MarkupLinkList : public MarkupList {
 public:
  MarkupLinkList(std::string name, std::string arguments);

  // There are links to list.
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
  // The links listed, in the order they were made.
  virtual LinkBundle GetLinks(const Node* note) const = 0;
  // The note the item names and leads to: the destination, or the source of an
  // inbound link.
  virtual const Node* Target(const Link* link) const;
  virtual std::string URL(const Link* link, const Node* note, const ExportTemplate* context) const;

 protected:
  // The note's links in the document's manager; none for a note outside one.
  static LinkManager* Manager(const Node* note);
  // The links whose type holds a match of the pattern; all of them for an
  // empty pattern, "*" or one that is no regular expression.
  LinkBundle OfMatchingType(const LinkBundle& links) const;

 private:
  std::string Item(const Link* link, const Node* note, const ExportTemplate* context) const;

  std::string typePattern_;
};

class MarkupBasicLinks : public MarkupLinkList {
 public:
  using MarkupLinkList::MarkupLinkList;
  LinkBundle GetLinks(const Node* note) const override;
};

class MarkupInboundLinks : public MarkupLinkList {
 public:
  using MarkupLinkList::MarkupLinkList;
  LinkBundle GetLinks(const Node* note) const override;
  const Node* Target(const Link* link) const override;
};

// One item per source note.
class MarkupInboundTextLinks : public MarkupLinkList {
 public:
  using MarkupLinkList::MarkupLinkList;
  LinkBundle GetLinks(const Node* note) const override;
  const Node* Target(const Link* link) const override;
};

class MarkupOutboundTextLinks : public MarkupLinkList {
 public:
  using MarkupLinkList::MarkupLinkList;
  LinkBundle GetLinks(const Node* note) const override;
};

// One item per source note.
class MarkupInboundBasicLinks : public MarkupLinkList {
 public:
  using MarkupLinkList::MarkupLinkList;
  LinkBundle GetLinks(const Node* note) const override;
  const Node* Target(const Link* link) const override;
};

class MarkupOutboundBasicLinks : public MarkupLinkList {
 public:
  using MarkupLinkList::MarkupLinkList;
  LinkBundle GetLinks(const Node* note) const override;
};

// Each item leads to the link's own URL.
class MarkupWebLinks : public MarkupLinkList {
 public:
  using MarkupLinkList::MarkupLinkList;
  LinkBundle GetLinks(const Node* note) const override;
  std::string URL(const Link* link, const Node* note, const ExportTemplate* context) const override;
};
