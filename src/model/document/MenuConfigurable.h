// What the menu configuration ("menus.xml") fills in a document model: the
// colour menu, and the document's stamps. The program's document model
// implements it.
#pragma once

#include <string>

class XMLItem;

class MenuConfigurable {
 public:
  virtual ~MenuConfigurable() = default;

  // Empties the colour menu.
  virtual void ClearColorMenu() = 0;
  // Appends a colour name to the colour menu; "-" appends a separator.
  virtual void AddMenuColor(const std::string& name) = 0;
  // Empties the stamp list, and takes its items out of the Stamps menu.
  virtual void ClearStamps() = 0;
  // Appends the stamp the element describes (Stamp::StampList::Add).
  virtual void AddStamp(const XMLItem* item) = 0;
};
