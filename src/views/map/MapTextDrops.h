// Drops on a map pane that are not notes or files: text (appended to a
// note's title or body, else a new note that the import recognisers may fill
// with a table or an outline), web addresses (onto a note, else a new web
// note named by the address), address-book cards, pictures, colours,
// attributes and macros.
//
// The pane owns this face and hands these drag kinds' Recipient answers to
// it; the face finds targets and makes notes through the pane's shared drop
// face (MapDrops) and reaches the pane through its public interface.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/geometry/SRect.h"
#include "views/map/MapPane.h"

class AttributeDrag;
class ColorDrag;
class Drag;
class MacroDrag;
class MapDrops;
class Node;
class PictureDrag;
class SyndicationDrag;
class TextDrag;
class URLDrag;
class VCardDrag;

class MapTextDrops {
 public:
  using DropTarget = MapPane::DropTarget;

  MapTextDrops(MapPane& pane, MapDrops& drops) : pane_(pane), drops_(drops) {}
  MapTextDrops(const MapTextDrops&) = delete;
  MapTextDrops& operator=(const MapTextDrops&) = delete;

  bool IsAcceptable(TextDrag* drag);
  bool Accept(TextDrag* drag, const SRect& itemBounds);
  bool IsAcceptable(URLDrag* drag);
  bool Accept(URLDrag* drag, const SRect& itemBounds);
  bool IsAcceptable(ColorDrag* drag);
  bool Accept(ColorDrag* drag, std::uint32_t dragAttributes);
  bool IsAcceptable(AttributeDrag* drag);
  bool Accept(AttributeDrag* drag);
  // A macro is taken anywhere on the pane.
  bool IsAcceptable(MacroDrag*) const { return true; }
  bool Accept(MacroDrag* drag, std::uint32_t dragAttributes);
  bool IsAcceptable(VCardDrag* drag);
  bool Accept(VCardDrag* drag, const SRect& itemBounds);
  bool IsAcceptable(PictureDrag* drag);
  bool Accept(PictureDrag* drag, const SRect& itemBounds);
  // A feed reader's item or feed source becomes a note where it is dropped.
  bool IsAcceptable(SyndicationDrag* drag);
  bool Accept(SyndicationDrag* drag, const SRect& itemBounds);

  // Text dropped at the drag's point: appended to a note's title or body,
  // else a new note (named `name`, or after the text when that is empty),
  // which it answers (null when none was made).
  Node* DoReceiveText(const std::string& text, const std::string& style, const std::string& name,
                      Drag* drag, const SRect& bounds);
  // The note made; null when none was.
  Node* DoReceiveText(const DropTarget& target, const std::string& text, const std::string& style,
                      const std::string& name, const SRect& bounds);
  // The destination's child of that name gets the text when it differs;
  // without one a new note is made. The note that took the text; null when
  // none did.
  Node* DoReceiveOrReplaceText(const DropTarget& target, const std::string& text,
                              const std::string& style, const std::string& name,
                              const SRect& bounds);

 private:
  bool DroppingURLOn(const DropTarget& target, URLDrag* drag) const;
  // Plays the address flying off the note (its attribute's value).
  void EnactURL(Node* note, const std::string& attribute);

  MapPane& pane_;
  MapDrops& drops_;
};
