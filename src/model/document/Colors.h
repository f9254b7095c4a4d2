// A document's named colour table: colour names ("red", "warm gray") with their
// colours, and the resolution of the colour texts notes, link types and menus
// hold. A text is a name of the table, a literal colour ("#rrggbb", "rgb(...)",
// "hsv(...)", "transparent"), or a modifier word before such a text ("dark red",
// "lighter dark red"); anything else is white. The table also fills colour
// menus, and its shading operations serve views that derive shades directly.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/drawing/PColor.h"

class SMenu;
class XMLItem;

class Colors {
 public:
  // Name order: the names' bytes, case-sensitive.
  using Table = std::map<std::string, RGBColor, std::less<>>;
  using const_iterator = Table::const_iterator;

  // The modifier words, in the order GetColorModifier tries them.
  static constexpr std::string_view kModifiers[] = {
      "lightest", "lighter", "light", "dark", "darker", "darkest", "muted", "warmer", "cooler"};

  Colors() = default;
  virtual ~Colors() = default;

  // Stores the colour under the name, replacing an earlier colour of that name.
  virtual void Add(const std::string& name, const PColor& color);
  // The element's "name" and its "color" read as a literal colour (white when
  // it is none). A null element is 'asrt'.
  virtual void Add(const XMLItem* item);
  // The colour a text stands for; never fails.
  virtual PColor Get(const std::string& text) const;
  // Whether the table holds exactly that name.
  virtual bool Has(const std::string& name) const;
  // Removes the name; false when the table does not hold it.
  virtual bool Delete(const std::string& name);
  // Refills the menu: "normal", "custom", a separator, then every name but
  // "normal" in name order. A null menu is 'asrt'.
  virtual void BuildMenu(SMenu* menu) const;
  // The text's first word when it is a modifier word; otherwise empty.
  virtual std::string GetColorModifier(const std::string& text) const;

  virtual const_iterator begin() const { return table_.begin(); }
  virtual const_iterator end() const { return table_.end(); }

  // Shades, computed in hue, saturation and value; the colour given is unchanged.
  //
  // Value divided by steps + 0.5.
  static PColor Darker(const PColor& color, int steps);
  // Value and saturation brought steps + 1 times closer to full value and to grey.
  static PColor Lighter(const PColor& color, int steps);
  // A quarter of the saturation.
  static PColor Desaturate(const PColor& color);
  // Hue 10 degrees lower, or higher.
  static PColor Warmer(const PColor& color);
  static PColor Cooler(const PColor& color);

 private:
  // The colour a modifier word makes of the colour; any other word leaves it.
  static PColor Modify(std::string_view modifier, const PColor& color);

  Table table_;
};
