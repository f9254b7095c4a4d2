// Keeps the text anchors of a note's links in step with one edit of its text:
// the source anchors of its outbound links and the destination anchors of its
// inbound ones, and removes an outbound text link whose anchor text is gone
// (but not while the user is still typing where it was). Made on the stack for
// one edit over the document and the pane's display.
#pragma once

#include <cstdint>

#include "model/content/TextSpan.h"
#include "model/links/LinkBundle.h"
#include "views/text/TextModRecord.h"

class Hypertext;
class Link;
class TextDisplay;

class TextLinkManager {
 public:
  TextLinkManager(Hypertext* document, TextDisplay* display)
      : document_(document), display_(display) {}
  virtual ~TextLinkManager() = default;
  TextLinkManager(const TextLinkManager&) = delete;
  TextLinkManager& operator=(const TextLinkManager&) = delete;

  // Each link of the bundle still in the document moves its destination anchor.
  virtual void UpdateInboundLinks(const LinkBundle& links, const TextModRecord& edit);
  // Each link still in the document moves its source anchor; with `removeEmpty`
  // a link left without anchor text is then deleted (see ShouldDelete).
  virtual void UpdateOutboundLinks(const LinkBundle& links, const TextModRecord& edit,
                                   bool removeEmpty);
  virtual void UpdateInboundLink(Link* link, const TextModRecord& edit);
  virtual void UpdateOutboundLink(Link* link, const TextModRecord& edit);
  virtual bool IsValid(const Link* link) const;
  // A text link whose source anchor holds no character.
  virtual bool IsEmpty(const Link* link) const;
  // The link has a rectangle over a picture.
  virtual bool WasGraphicLink(const Link* link) const;
  // A picture stands at the offset of the pane's text.
  virtual bool PictureAt(std::int32_t offset) const;
  // The edit happened exactly at the link's source start.
  virtual bool TypingWhereTheLinkUsedToBe(const Link* link, const TextModRecord& edit) const;
  virtual bool IsOptionSpace(const TextModRecord& edit) const { return edit.IsOptionSpace(); }
  // The anchor after an edit that covered `edit` (empty for an insertion) and
  // changed the length by `delta`; `extends` lets text inserted at the anchor's
  // end join it.
  virtual TextSpan AdjustSpan(const TextSpan& anchor, const TextSpan& edit, std::int32_t delta,
                              bool extends) const;
  virtual void DontColorOptionSpace(std::int32_t offset);
  virtual void DeleteLink(Link* link);

 private:
  // Empty, not over a picture, and either a graphic link or not being typed over.
  bool ShouldDelete(const Link* link, const TextModRecord& edit) const;

  Hypertext* document_;
  TextDisplay* display_;
};
