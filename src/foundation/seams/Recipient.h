// The drop-target interface: one pair of operations per kind of dragged
// material, so that a pane declares which kinds it takes (IsAcceptable, which
// also decides the drag highlight) and what it does with each dropped item
// (Accept, which answers whether the item was taken). Everything is refused
// here; a drop target overrides the kinds it takes. The drag object of an
// item calls the operation of its own kind (double dispatch).
//
// The drag attributes are the drag's attribute bits (2: the drag started in
// this program); the item bounds are the item's rectangle in the target's
// local coordinates.
#pragma once

#include <cstdint>

#include "foundation/geometry/SRect.h"

class AttributeDrag;
class AttributeTableDrag;
class ColorDrag;
class ColumnDrag;
class FileDrag;
class LinkDrag;
class MacroDrag;
class NativeDrag;
class PictureDrag;
class SoundDrag;
class SyndicationDrag;
class TextDrag;
class UnknownDrag;
class URLDrag;
class VCardDrag;

class Recipient {
 public:
  virtual bool IsAcceptable(NativeDrag*) { return false; }
  virtual bool IsAcceptable(UnknownDrag*) { return false; }
  virtual bool IsAcceptable(PictureDrag*) { return false; }
  virtual bool IsAcceptable(FileDrag*) { return false; }
  virtual bool IsAcceptable(TextDrag*) { return false; }
  virtual bool IsAcceptable(AttributeDrag*) { return false; }
  virtual bool IsAcceptable(SyndicationDrag*) { return false; }
  virtual bool IsAcceptable(URLDrag*) { return false; }
  virtual bool IsAcceptable(AttributeTableDrag*) { return false; }
  virtual bool IsAcceptable(ColorDrag*) { return false; }
  virtual bool IsAcceptable(MacroDrag*) { return false; }
  virtual bool IsAcceptable(LinkDrag*) { return false; }
  virtual bool IsAcceptable(SoundDrag*) { return false; }
  virtual bool IsAcceptable(VCardDrag*) { return false; }
  virtual bool IsAcceptable(ColumnDrag*) { return false; }

  virtual bool Accept(NativeDrag*, std::uint32_t dragAttributes, const SRect& itemBounds) {
    return false;
  }
  virtual bool Accept(AttributeDrag*, std::uint32_t dragAttributes, const SRect& itemBounds) {
    return false;
  }
  virtual bool Accept(URLDrag*, std::uint32_t dragAttributes, const SRect& itemBounds) {
    return false;
  }
  virtual bool Accept(TextDrag*, std::uint32_t dragAttributes, const SRect& itemBounds) {
    return false;
  }
  virtual bool Accept(SyndicationDrag*, std::uint32_t dragAttributes, const SRect& itemBounds) {
    return false;
  }
  virtual bool Accept(PictureDrag*, std::uint32_t dragAttributes, const SRect& itemBounds) {
    return false;
  }
  virtual bool Accept(FileDrag*, std::uint32_t dragAttributes, const SRect& itemBounds) {
    return false;
  }
  virtual bool Accept(AttributeTableDrag*, std::uint32_t dragAttributes, const SRect& itemBounds) {
    return false;
  }
  virtual bool Accept(ColorDrag*, std::uint32_t dragAttributes, const SRect& itemBounds) {
    return false;
  }
  virtual bool Accept(MacroDrag*, std::uint32_t dragAttributes, const SRect& itemBounds) {
    return false;
  }
  virtual bool Accept(LinkDrag*, std::uint32_t dragAttributes, const SRect& itemBounds) {
    return false;
  }
  virtual bool Accept(SoundDrag*, std::uint32_t dragAttributes, const SRect& itemBounds) {
    return false;
  }
  virtual bool Accept(VCardDrag*, std::uint32_t dragAttributes, const SRect& itemBounds) {
    return false;
  }
  virtual bool Accept(ColumnDrag*, std::uint32_t dragAttributes, const SRect& itemBounds) {
    return false;
  }

 protected:
  // Drop targets are deleted as what they are, never through this interface.
  ~Recipient() = default;
};
