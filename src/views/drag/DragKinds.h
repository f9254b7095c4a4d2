// The fifteen kinds of drag (Drag::Create chooses one) and what each reads
// from its item. Every accessor answers "", an empty handle, null, 0 or false
// when its flavour is absent, empty or unreadable. Handles are the flavour's
// bytes; empty is none.
#pragma once

#include <cstdint>
#include <string>

#include "model/notes/NodeVector.h"
#include "views/drag/Drag.h"

class Attribute;
class Link;
class Node;

class UnknownDrag : public Drag {
 public:
  explicit UnknownDrag(const Drag& drag) : Drag(drag) {}
  bool IsAcceptable(Recipient* recipient) override;
};

class NativeDrag : public Drag {
 public:
  explicit NativeDrag(const Drag& drag) : Drag(drag) {}
  bool IsAcceptable(Recipient* recipient) override;
  bool Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  // The note the drag began on, with the other dragged notes put in out; null,
  // out untouched, when no note drag of this process is running.
  virtual Node* GetNodeFlavorRecord(NodeVector& out) const;
  // Where the note was grabbed, from its top-left corner; (0, 0) when no
  // note drag of this process is running.
  virtual SPoint GrabOffset() const;
};

class AttributeDrag : public Drag {
 public:
  explicit AttributeDrag(const Drag& drag) : Drag(drag) {}
  bool IsAcceptable(Recipient* recipient) override;
  bool Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  // The attribute's name.
  virtual std::string Get() const;
  virtual Attribute* GetAttribute() const;
};

class LinkDrag : public Drag {
 public:
  explicit LinkDrag(const Drag& drag) : Drag(drag) {}
  bool IsAcceptable(Recipient* recipient) override;
  bool Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  virtual Link* GetLink() const;
};

class ColorDrag : public Drag {
 public:
  explicit ColorDrag(const Drag& drag) : Drag(drag) {}
  bool IsAcceptable(Recipient* recipient) override;
  bool Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  // The colour's name.
  virtual std::string Get() const;
};

// A feed reader's source or item; receivers read its flavours themselves.
class SyndicationDrag : public Drag {
 public:
  explicit SyndicationDrag(const Drag& drag) : Drag(drag) {}
  bool IsAcceptable(Recipient* recipient) override;
  bool Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) override;
};

class TextDrag : public Drag {
 public:
  explicit TextDrag(const Drag& drag) : Drag(drag) {}
  bool IsAcceptable(Recipient* recipient) override;
  bool Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  // The text, UTF-8.
  virtual std::string Get() const;
  virtual std::string GetText() const;
  // The text's style runs ('styl'), when the program's own text pane sent it.
  virtual std::string GetStyle() const;
};

class PictureDrag : public Drag {
 public:
  explicit PictureDrag(const Drag& drag) : Drag(drag) {}
  bool IsAcceptable(Recipient* recipient) override;
  bool Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  // The picture's file bytes (PNG for an image another program drags).
  virtual std::string GetPicture() const;
};

class SoundDrag : public Drag {
 public:
  explicit SoundDrag(const Drag& drag) : Drag(drag) {}
  bool IsAcceptable(Recipient* recipient) override;
  bool Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  // The sound's file bytes.
  virtual std::string GetSound() const;
};

class FileDrag : public Drag {
 public:
  explicit FileDrag(const Drag& drag) : Drag(drag) {}
  bool IsAcceptable(Recipient* recipient) override;
  bool Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  // Puts the item's file, an absolute local path, in path; false, path
  // untouched, when the item names no such file.
  virtual bool GetFileInfo(std::string& path) const;
};

class URLDrag : public Drag {
 public:
  explicit URLDrag(const Drag& drag) : Drag(drag) {}
  bool IsAcceptable(Recipient* recipient) override;
  bool Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  // The URL, else the item's text.
  virtual std::string GetURLData() const;
  // The URL's title.
  virtual std::string GetURLName() const;
  // The item's text; without one it beeps.
  virtual std::string GetText() const;
  // The URL names a mail message ("message:").
  virtual bool IsEmail() const;
};

class AttributeTableDrag : public Drag {
 public:
  explicit AttributeTableDrag(const Drag& drag) : Drag(drag) {}
  bool IsAcceptable(Recipient* recipient) override;
  bool Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  // The attribute's name.
  virtual std::string Get() const;
};

class MacroDrag : public Drag {
 public:
  explicit MacroDrag(const Drag& drag) : Drag(drag) {}
  bool IsAcceptable(Recipient* recipient) override;
  bool Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  virtual std::string GetName() const;
  virtual std::string GetValue() const;
};

class ColumnDrag : public Drag {
 public:
  explicit ColumnDrag(const Drag& drag) : Drag(drag) {}
  bool IsAcceptable(Recipient* recipient) override;
  bool Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  // The column's attribute name.
  virtual std::string GetName() const;
  virtual std::int32_t GetValue() const;
};

class VCardDrag : public Drag {
 public:
  explicit VCardDrag(const Drag& drag) : Drag(drag) {}
  bool IsAcceptable(Recipient* recipient) override;
  bool Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) override;
  // The vCard text.
  virtual std::string Get() const;
};
