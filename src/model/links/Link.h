// A typed, directed connection between two link ends (in practice notes). A link
// is plain (note to note), a text link (anchored to a range of the source note's
// text and optionally of the destination's), a graphic link (a text link whose
// anchor is a picture, with the picture's frame) or a web link (it carries a
// URL). Link keeps what every link has: its document, its type (its name; the
// type "prototype" makes a prototype link), guard, URL, title, target and ends.
// The anchors and their storage belong to the subclasses: QnsLink for the
// earlier product's documents, the program's own link class for its documents.
//
// A link is made (by its class, its document's CreateLink or Clone) and handed
// over as a std::unique_ptr until its document's link manager takes it; from
// then on the manager owns it, and deleting it goes through the manager, which
// tells the ends and the document.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SRect.h"
#include "model/links/LinkStyle.h"

class Hypertext;
class LinkRecord;
class Linked;
class Node;
class QnsLinkStruct;

class Link {
 public:
  // URL, title and target start empty; the notes are those of the ends.
  Link(Hypertext* document, std::string name, std::string guard, Linked* source, Linked* dest);
  virtual ~Link() = default;
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  // A new link made from this one's record (type, anchors, style and ends),
  // which the caller then re-targets and places; null when none could be made.
  [[nodiscard]] virtual std::unique_ptr<Link> Clone(Node* note) const = 0;
  // Fills the earlier product's link record; its other bytes stay as they are.
  virtual void GetQuennscapeLinkData(QnsLinkStruct& record) const;

  // The end is not null and is the source (destination) of a link that is not hidden.
  virtual bool StartsAt(const Linked* end) const;
  virtual bool EndsAt(const Linked* end) const;

  virtual Linked* Source() const { return source_; }
  // The source end as a note; null when it is none or no note.
  virtual Node* SourceNode() const { return sourceNode_; }
  // Makes `end` the source (and its note the source note), keeping the document's
  // lists of links by end in step.
  virtual void SetSource(Linked* end);
  virtual Linked* Dest() const { return dest_; }
  virtual Node* DestNode() const { return destNode_; }
  virtual void SetDest(Linked* end);

  virtual bool IsTextLink() const = 0;
  // A text link whose source anchor holds the offset, its end offset included.
  virtual bool IsTextLinkFor(std::int64_t offset) const;
  virtual bool IsGraphicLink() const = 0;
  virtual bool IsGraphicLinkFor(std::int64_t offset) const;
  // No text at the source anchor.
  virtual bool IsPlainLink() const = 0;
  // A link whose source is hidden, or whose destination is missing or hidden
  // (unless it is a web link), is hidden; one without a source never is.
  virtual bool IsHidden() const;

  // Whether the link may be followed with this text (empty: followed by default;
  // null: followed from its text anchor); always, unless a subclass evaluates
  // the guard.
  virtual bool GuardSatisfied(const char* context) const;
  virtual bool GuardSatisfied(const std::string& context) const;

  // The document the link belongs to; null for a free link.
  virtual Hypertext* GetHypertext() const { return document_; }

  // The link's type (its path name).
  virtual std::string Name() const { return name_; }
  virtual std::string Label() const { return Name(); }
  virtual std::string Guard() const { return guard_; }
  virtual std::string URL() const { return url_; }
  virtual void SetURL(const std::string& url) { url_ = url; }
  virtual std::string Target() const { return target_; }
  virtual void SetTarget(const std::string& target) { target_ = target; }
  virtual std::string Title() const { return title_; }
  virtual void SetTitle(const std::string& title) { title_ = title; }
  virtual bool IsWebLink() const { return !URL().empty(); }
  // The source note's text under the source anchor; "(web)" for an anchor that
  // lies at or past the end of the text; empty for a link that is no text link.
  virtual std::string AnchorText() const;
  // Its type is exactly "prototype".
  virtual bool IsPrototype() const { return Name() == "prototype"; }
  // The type, or "---" for an unnamed link.
  virtual std::string FullName() const;
  virtual PColor GetColor() const { return PColor::Black(); }
  virtual std::string GetColorString() const { return "black"; }
  virtual LinkStyle GetStyle() const { return LinkStyle(0); }
  // The style the link holds itself, not one it takes from its type.
  virtual LinkStyle GetStyleImmediate() const { return LinkStyle(0); }
  virtual void SetStyle(const LinkStyle& style) {}
  virtual bool Visible() const { return true; }
  virtual bool ShowLabel() const { return true; }
  virtual void SetName(const std::string& name) { name_ = name; }
  virtual void SetGuard(const std::string& guard) { guard_ = guard; }

  // Text anchors: start -1 and length 0 when there is none; end = start + length.
  virtual std::int32_t GetSourceStart() const = 0;
  virtual std::int32_t GetSourceLength() const = 0;
  virtual std::int64_t GetSourceEnd() const {
    return std::int64_t{GetSourceStart()} + GetSourceLength();
  }
  virtual std::int32_t GetDestStart() const = 0;
  virtual std::int32_t GetDestLength() const = 0;
  virtual std::int64_t GetDestEnd() const { return std::int64_t{GetDestStart()} + GetDestLength(); }
  virtual std::string GetCSSClass() const { return {}; }

  // Sets the source start and length, then the destination start and length.
  virtual void BeTextLink(std::int32_t sourceStart, std::int32_t sourceLength,
                          std::int32_t destStart, std::int32_t destLength);
  virtual void BeGraphicLink(std::int32_t sourceStart, std::int32_t sourceLength,
                             std::int32_t destStart, std::int32_t destLength, const SRect& frame);
  virtual void SetSourceStart(std::int32_t start) = 0;
  virtual void SetSourceLength(std::int32_t length) = 0;
  // The length becomes end - start.
  virtual void SetSourceEnd(std::int64_t end) = 0;
  virtual void SetDestStart(std::int32_t start) = 0;
  virtual void SetDestEnd(std::int64_t end) = 0;
  virtual void SetDestLength(std::int32_t length) = 0;
  // The frame over the picture of a graphic link.
  virtual SRect GetGraphicRect() const = 0;
  virtual void SetGraphicRect(const SRect& frame) = 0;
  virtual void SetCSSClass(const std::string& cssClass) {}

  // Lets the user edit the link; when confirmed, posts the undoable change of
  // its name, guard, URL, target, title, CSS class and style, and answers true.
  virtual bool Edit();
  // The link's dialog over the record; true when the user confirmed.
  virtual bool Edit(LinkRecord& record);

  // The state of the views' animation of the link; views write it through a
  // constant link.
  virtual std::int32_t AnimationState() const { return animationState_; }
  virtual void AnimationState(std::int32_t state) const { animationState_ = state; }

  // The link dialog for a record, of an existing link or (null) of one being
  // made: the type and guard, between the names of the record's ends. OK writes
  // them into the record and answers true; Delete, offered only for an existing
  // link whose source may be edited, posts the link's undoable deletion.
  static bool DoEdit(Link* link, LinkRecord& record);

 protected:
  // The document the link was made for; null for none.
  Hypertext* Document() const { return document_; }

 private:
  Hypertext* document_;
  std::string name_;
  std::string guard_;
  std::string url_;
  std::string title_;
  std::string target_;
  Node* sourceNode_ = nullptr;
  Node* destNode_ = nullptr;
  mutable std::int32_t animationState_ = 0;
  Linked* source_ = nullptr;
  Linked* dest_ = nullptr;
};
