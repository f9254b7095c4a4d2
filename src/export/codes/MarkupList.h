// Codes that write HTML anchors to other pages: ^linkto(note,text,class)^, and
// lists of the note's ancestors, siblings and children. A list is wrapped in
// four texts (list start, item start, item end, list end) taken from the
// arguments; "default" stands for the note's own list markup attributes.
#pragma once

#include "export/templates/MarkupNodeRelative.h"
#include "export/templates/MarkupWithArgumentList.h"

class Link;

class MarkupList : public MarkupWithArgumentList {
 public:
  MarkupList(std::string name, std::string arguments);

  // The four list texts for the note: "HTMLListStart", "HTMLListItemStart",
  // "HTMLListItemEnd" and "HTMLListEnd" where the text is "default".
  virtual std::string Prefix(const Node* note) const;
  virtual std::string ItemPrefix(const Node* note) const;
  virtual std::string ItemSuffix(const Node* note) const;
  virtual std::string Suffix(const Node* note) const;
  // The opening anchor for the link, with its class, title and frame.
  virtual std::string ExportLink(const Link* link, const std::string& url) const;

 protected:
  // The opening, the name through the entity filter and the closing anchor.
  std::string Anchor(const Node* target, const Node* note, const ExportTemplate* context) const;

 private:
  static std::string Chosen(const std::string& text, const Node* note, const char* attribute);

  std::string start_ = "default";
  std::string itemStart_ = "default";
  std::string itemEnd_ = "default";
  std::string end_ = "default";
};

class MarkupLinkTo : public MarkupNodeRelative {
 public:
  using MarkupNodeRelative::MarkupNodeRelative;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};

// The ancestors below the document's root, top-level first.
class MarkupAncestors : public MarkupList {
 public:
  using MarkupList::MarkupList;
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};

// The parent's children, the note itself without an anchor.
class MarkupSiblings : public MarkupList {
 public:
  using MarkupList::MarkupList;
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};

class MarkupChildLinks : public MarkupList {
 public:
  using MarkupList::MarkupList;
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};
