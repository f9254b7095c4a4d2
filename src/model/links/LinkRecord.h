// The value form of one link, detached from the document: a link about to be
// made (the link tool, prototype links, links read from files), a link being
// edited or deleted (kept for undo), and, in its text form, a link that travels
// with copied text. It never owns the notes it points to.
//
// Text form, numbers in decimal: for each end, its identity number and creator
// and a NUL byte; the name, guard, URL, target and title, each ended by a NUL
// byte; source start, source length, destination start and destination length,
// then the frame's left, top, right and bottom, each ended by a space. The
// creator follows the number directly, except that a creator that begins with a
// digit or a space is preceded by one space, so that it cannot be read as part
// of the number. The CSS class and the style are not written.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "foundation/geometry/SRect.h"
#include "model/links/LinkStyle.h"

class Hypertext;
class Link;
class Linked;
class Node;

class LinkRecord {
 public:
  // No ends, no anchors, no frame, no texts, the plain style.
  LinkRecord();
  // A link about to be drawn from `source`, anchored there as given, with the
  // source document's default link type.
  LinkRecord(Linked* source, std::int32_t start, std::int32_t length, const SRect& frame);
  // A snapshot of an existing link.
  explicit LinkRecord(const Link* link);
  virtual ~LinkRecord() = default;
  LinkRecord(const LinkRecord&) = default;
  LinkRecord& operator=(const LinkRecord&) = default;

  // Both ends exist and the destination is that of a web link.
  virtual bool IsWebLink() const;
  // Reads one record written by operator<<, finding its ends in the document
  // (an end the document does not hold becomes none). False, with the record
  // unchanged and the stream failed, when the text is not a whole record or an
  // anchor is out of range. The CSS class and the style stay as they were.
  virtual bool FromStream(std::istream& stream, Hypertext* document);
  // The notes at the ends; null for no end or an end that is not a note.
  virtual Node* SourceNode() const;
  virtual Node* DestNode() const;
  // Either end belongs to the document.
  virtual bool HasEndIn(const Hypertext* document) const;
  virtual void SetStyle(const LinkStyle& linkStyle) { style = linkStyle; }

  Linked* source = nullptr;
  Linked* dest = nullptr;
  // Text anchors: start -1 and length 0 when there is none.
  std::int32_t sourceStart = -1;
  std::int32_t sourceLength = 0;
  std::int32_t destStart = -1;
  std::int32_t destLength = 0;
  // The frame over a picture of a graphic link; -1 on every side when none.
  SRect frame{-1, -1, -1, -1};
  std::string guard;
  // The link's type (its path name).
  std::string name;
  std::string url;
  std::string target;
  std::string title;
  std::string cssClass;
  LinkStyle style;
};

// Writes the text form; both ends must exist ('asrt' otherwise). NUL bytes in the
// texts cannot be written and are left out.
std::ostream& operator<<(std::ostream& stream, const LinkRecord& record);
