// One named link type: how links of that type (a link's name is its type) are
// labelled, coloured, drawn and shown. A type marked required survives when a
// document replaces the configured types with its own. The type "*untitled",
// that of links made without a type, never shows its label.
#pragma once

#include <functional>
#include <string>

#include "foundation/drawing/PColor.h"
#include "model/links/LinkStyle.h"

class XMLItem;

class LinkType {
 public:
  // Turns the colour text of a type into a colour: the document's colour table
  // for the program's model, PColor's own text forms otherwise.
  using ColorTranslator = std::function<PColor(const std::string&)>;

  // The name of the type of links made without one.
  static constexpr const char* kUntitled = "*untitled";

  // No name or label, black without colour text, visible with its label shown,
  // the normal style, not required.
  LinkType() = default;
  // Not required.
  LinkType(const std::string& name, const std::string& label, const PColor& color,
           const std::string& colorString, bool visible, bool showLabel, LinkStyle style);
  // Reads a "linkType" element (any element name will do): absent attributes give
  // an empty name, the name as label, white, the colour's "#rrggbb" form as colour
  // text, visible, label shown, the normal style, not required. A null translator
  // reads colours with PColor's text forms (white for any other text).
  explicit LinkType(const XMLItem* item, const ColorTranslator& translator = {});
  virtual ~LinkType() = default;
  LinkType(const LinkType&) = default;
  LinkType& operator=(const LinkType&) = default;

  virtual std::string Name() const { return name_; }
  virtual std::string Label() const { return label_; }
  virtual PColor Color() const { return color_; }
  virtual std::string ColorString() const { return colorString_; }
  virtual bool Visible() const { return visible_; }
  virtual bool ShowLabel() const { return showLabel_; }
  virtual void SetShowLabel(bool show);
  virtual bool Required() const { return required_; }
  virtual LinkStyle Style() const { return style_; }
  // The style of the bits or style code.
  virtual void SetStyle(int bitsOrCode) { style_ = LinkStyle(std::uint32_t(bitsOrCode)); }

 private:
  // The untitled type hides its label whatever it was given.
  void KeepUntitledUnlabelled();

  std::string name_;
  std::string label_;
  PColor color_;
  std::string colorString_;
  bool visible_ = true;
  bool showLabel_ = true;
  LinkStyle style_;
  bool required_ = false;
};
