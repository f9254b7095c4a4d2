// What a document file carries besides notes, attribute definitions, links,
// macros and preferences: the named colours, the stamp menu and the link types,
// which the program's own model keeps. The writer asks for them and the reader
// hands back what it read, through this seam; a model that keeps none of them
// is written and read without these sections.
#pragma once

#include <string>
#include <vector>

#include "foundation/drawing/PColor.h"

class Hypertext;
class XMLItem;

class DocumentSections {
 public:
  struct NamedColor {
    std::string name;
    PColor color;
  };
  struct LinkTypeEntry {
    std::string name;
    std::string label;
    bool visible = true;
    bool showLabel = true;
    PColor color;
    // The colour text the type was given.
    std::string colorString;
    long style = 0;
  };
  struct StampEntry {
    std::string name;
    // The attribute the stamp sets.
    std::string attribute;
    std::string action;
  };

  virtual ~DocumentSections() = default;

  // The colour table, in name order; HasColorTable false when the model has none.
  virtual bool HasColorTable() const = 0;
  virtual std::vector<NamedColor> Colors() const = 0;
  // Adds or replaces the colour an element's "name" and "color" give.
  virtual void AddColor(const XMLItem& element) = 0;

  // The stamps in menu order.
  virtual std::vector<StampEntry> Stamps() const = 0;
  virtual void ClearStamps() = 0;
  // A stamp from the element: its action is the element's text, else its
  // "action", else one made of its "attribute" and "value".
  virtual void AddStamp(const XMLItem& element) = 0;

  // The link types in name order; HasLinkTypes false when the model has none.
  virtual bool HasLinkTypes() const = 0;
  virtual std::vector<LinkTypeEntry> LinkTypes() const = 0;
  // Keeps only the types marked required.
  virtual void ResetLinkTypes() = 0;
  // Adds or replaces the type an element describes.
  virtual void AddLinkType(const XMLItem& element) = 0;

  // Repairs the model after a whole document was read.
  virtual void Check(Hypertext& model) = 0;
};
