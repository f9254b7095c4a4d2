/*
 * Builds a link type from given values or from an XML element, filling in what the element leaves
 * out. Both constructors and SetShowLabel finish with the rule that the untitled type shows no
 * label.
 */
#include "model/links/LinkType.h"

#include "foundation/core/Failure.h"
#include "foundation/xml/XMLItem.h"

namespace {

// A switch that is on unless the element says otherwise.
bool SwitchOf(const XMLItem* item, const std::string& name) {
  return item->Has(name) ? item->GetBoolean(name) : true;
}

}  // namespace

LinkType::LinkType(const std::string& name, const std::string& label, const PColor& color,
                   const std::string& colorString, bool visible, bool showLabel, LinkStyle style)
    : name_(name),
      label_(label),
      color_(color),
      colorString_(colorString),
      visible_(visible),
      showLabel_(showLabel),
      style_(style) {
  KeepUntitledUnlabelled();
}

LinkType::LinkType(const XMLItem* item, const ColorTranslator& translator) {
  ThrowIfNil(item, "no link type element");
  name_ = item->Get("name");
  // Only a missing label falls back to the name; one that is present but empty stays empty.
  label_ = item->Has("label") ? item->Get("label") : name_;
  color_ = PColor::White();
  if (item->Has("color")) {
    const std::string& text = item->Get("color");
    color_ = translator ? translator(text) : PColor(text);
  }
  colorString_ = item->Get("colorString");
  // Needs color_ settled first, as the text is derived from it, white included.
  if (colorString_.empty()) colorString_ = color_.AsString();
  visible_ = SwitchOf(item, "visible");
  showLabel_ = SwitchOf(item, "showLabel");
  style_ = LinkStyle(std::uint32_t(item->GetLong("style")));
  required_ = item->GetBoolean("required");
  KeepUntitledUnlabelled();
}

void LinkType::SetShowLabel(bool show) {
  showLabel_ = show;
  KeepUntitledUnlabelled();
}

// Reads name_ and overrides showLabel_, so it must run after both are set.
void LinkType::KeepUntitledUnlabelled() {
  if (name_ == kUntitled) showLabel_ = false;
}
