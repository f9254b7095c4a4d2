// A link of the document, as the notes, link records and link bundles use it. The
// document model owns links and implements them; deleting a link removes it from
// the document and from both ends.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/SRect.h"
#include "model/LinkStyle.h"

class Linked;
class Node;

class Link {
 public:
  virtual ~Link() = default;

  // The link-end parts of the notes at the two ends.
  virtual Linked* Source() const = 0;
  virtual Linked* Dest() const = 0;
  // The note at the source end.
  virtual Node* SourceNode() const = 0;

  virtual bool IsHidden() const = 0;
  // No text anchor at the source.
  virtual bool IsPlainLink() const = 0;
  // Anchored in text.
  virtual bool IsTextLink() const = 0;
  // Its URL is not empty.
  virtual bool IsWebLink() const { return !URL().empty(); }
  // Its name is "prototype".
  virtual bool IsPrototype() const { return Name() == "prototype"; }

  // The link's type (its path name).
  virtual std::string Name() const = 0;
  virtual std::string Guard() const = 0;
  virtual std::string URL() const = 0;
  virtual std::string Target() const = 0;
  virtual std::string Title() const = 0;
  virtual std::string GetCSSClass() const = 0;
  virtual LinkStyle GetStyle() const = 0;
  // The frame over a picture of a graphic link.
  virtual SRect GetGraphicRect() const = 0;

  // Text anchors: start -1 and length 0 when there is none.
  virtual std::int32_t GetSourceStart() const = 0;
  virtual std::int32_t GetSourceLength() const = 0;
  virtual std::int64_t GetSourceEnd() const {
    return std::int64_t{GetSourceStart()} + GetSourceLength();
  }
  virtual std::int32_t GetDestStart() const = 0;
  virtual std::int32_t GetDestLength() const = 0;
  virtual std::int64_t GetDestEnd() const { return std::int64_t{GetDestStart()} + GetDestLength(); }
  virtual void SetSourceStart(std::int32_t start) = 0;
  virtual void SetSourceLength(std::int32_t length) = 0;
  virtual void SetDestStart(std::int32_t start) = 0;
  virtual void SetDestLength(std::int32_t length) = 0;

  // Makes `end` the source, and its note the source note.
  virtual void SetSource(Linked* end) = 0;
  // A new link made from this one's record (type, anchors, style, ends), which
  // the caller re-targets; null when none could be made.
  virtual Link* Clone(Node* note) const = 0;
};
