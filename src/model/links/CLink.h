// The link of the program's own documents, which the program's model makes for
// every new or loaded link. It takes its label, colour, style and visibility
// from the document's link types (a type it is not in the table reads as the
// default type: its name as label, black, visible), unless it has a style of
// its own; it keeps a CSS class for export, follows whatever its guard says, has
// no graphic anchors, and makes the source of a prototype link a prototype.
#pragma once

#include <string>

#include "foundation/geometry/SRect.h"
#include "model/links/Link.h"
#include "model/links/LinkType.h"
#include "model/links/LinkAnchor.h"

class LinkRecord;

class CLink : public Link {
 public:
  // A record without a source is refused ('nilP'). With an empty URL the record's
  // target and title are not taken either.
  explicit CLink(const LinkRecord& record);

  // A new link from this one's record; the note is not used.
  std::unique_ptr<Link> Clone(Node* note) const override;
  // A null end is refused ('nilP'); the source of a prototype link becomes a
  // prototype ("IsPrototype" true).
  void SetSource(Linked* end) override;

  bool IsTextLink() const override { return sourceAnchor_.Start() >= 0; }
  bool IsGraphicLink() const override { return false; }
  bool IsPlainLink() const override { return sourceAnchor_.IsEmpty(); }
  bool GuardSatisfied(const char* context) const override { return true; }
  bool GuardSatisfied(const std::string& context) const override { return true; }

  // From the link's type.
  std::string Label() const override;
  PColor GetColor() const override;
  std::string GetColorString() const override;
  // The link's own style, or the type's when it has none (0).
  LinkStyle GetStyle() const override;
  LinkStyle GetStyleImmediate() const override { return style_; }
  void SetStyle(const LinkStyle& style) override { style_ = style; }
  bool Visible() const override;
  bool ShowLabel() const override;

  std::int32_t GetSourceStart() const override { return sourceAnchor_.Start(); }
  std::int32_t GetSourceLength() const override { return sourceAnchor_.Length(); }
  std::int32_t GetDestStart() const override { return destAnchor_.Start(); }
  std::int32_t GetDestLength() const override { return destAnchor_.Length(); }
  std::string GetCSSClass() const override { return cssClass_; }
  void SetSourceStart(std::int32_t start) override;
  void SetSourceLength(std::int32_t length) override;
  void SetSourceEnd(std::int64_t end) override;
  void SetDestStart(std::int32_t start) override;
  void SetDestEnd(std::int64_t end) override;
  void SetDestLength(std::int32_t length) override;
  // Always the empty rectangle, which setting does not change.
  SRect GetGraphicRect() const override { return frame_; }
  void SetGraphicRect(const SRect& frame) override {}
  void SetCSSClass(const std::string& cssClass) override { cssClass_ = cssClass; }

  using Link::Edit;
  bool Edit(LinkRecord& record) override;

  // The program's link dialog for a record, of an existing link or (null) of one
  // being made: the type (chosen among the document's types, or typed: a label
  // or a name; a new text adds a type of that name), the URL of a web link, the
  // target, title, CSS class and style. OK writes them into the record and
  // answers true; Delete, offered only for an existing link whose source may be
  // edited, posts the link's undoable deletion. The record's source document
  // must keep link types ('nilP').
  static bool DoEdit(Link* link, LinkRecord& record);
  // The style dialog item of a style: 1 for the normal style, 3 to 6 for the
  // styles of the codes 1 to 4, 0 for any other.
  static int StyleItem(const LinkStyle& style);

 private:
  // The type of the link's name; without a table the default type.
  LinkType Type() const;

  SRect frame_;
  LinkAnchor sourceAnchor_;
  LinkAnchor destAnchor_;
  std::string cssClass_;
  LinkStyle style_;
};
