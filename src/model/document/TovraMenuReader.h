// Reads the menu configuration ("menus.xml") into a document model. Each child
// of the root describes a menu by its "kind" attribute (its element name is not
// examined):
//   kind="color":  <item name="..."/> and <separator/> children rebuild the
//                  colour menu, the style menu's colours and the border menu;
//   kind="stamps": <item name="..." action="..."/> children replace the
//                  document's stamps (see Stamp::StampList::Add);
// other kinds are ignored.
#pragma once

#include "foundation/xml/XMLReader.h"

class MenuConfigurable;
class SFile;

class TovraMenuReader : public XMLReader {
 public:
  static constexpr const char* kFileName = "menus.xml";

  explicit TovraMenuReader(MenuConfigurable* model) : model_(model) {}

  // Finds "menus.xml" (the user's, else the computer-wide, else the program's
  // own) and reads it into the model.
  static void ReadConfiguration(MenuConfigurable* model);
  // Reads the file into the model. A file that does not exist is not read; one
  // that does not parse is reported as the reader reports it; nothing that
  // fails reaches the caller.
  static void ReadFile(MenuConfigurable* model, const SFile& file);

  // False without a root element; otherwise reads each menu description and
  // answers true.
  bool Finish() override;
  // Clears and refills the colour menus from the description's items; a
  // separator's own "name" (empty when absent) goes to the shared lists. A
  // missing model or description is 'asrt'.
  virtual void BuildColorMenu(const XMLItem* menu);
  // Replaces the model's stamps by the description's items. A missing model or
  // description is 'asrt'.
  virtual void ReadStamps(const XMLItem* menu);

 private:
  MenuConfigurable* model_;
};
