/*
 * Turns a font panel choice into the data that text windows receive, in two steps. FromStyle
 * narrows the panel's values to 16 bits and leaves out what does not fit; FromEvent then lays the
 * values that are present over the defaults.
 */
#include "textwindow/FontPanelData.h"

#include <QString>
#include <limits>

#include "platform/FontRegistry.h"

namespace {

// Font identifiers here are the registry's font numbers.
std::optional<std::int16_t> FamilyOfIdentifier(std::uint32_t identifier) {
  if (identifier > std::uint32_t(std::numeric_limits<std::int16_t>::max())) return std::nullopt;
  return std::int16_t(identifier);
}

std::optional<std::int16_t> Short(int value) {
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return std::int16_t(value);
}

}  // namespace

FontPanelData::Event FontPanelData::Event::FromStyle(const Dialogs::FontStyle& style) {
  Event event;
  if (!style.family.empty()) {
    event.family = Short(FontRegistry::Installed().Number(QString::fromStdString(style.family)));
  }
  event.style = Short(style.face);
  event.size = Short(style.size);
  event.colour = style.colour;
  return event;
}

FontPanelData FontPanelData::FromEvent(const Event& event) {
  FontPanelData data;
  if (event.family) data.family = *event.family;
  if (event.style) data.style = *event.style;
  if (event.size) data.size = *event.size;
  data.colour = event.colour;
  if (event.fontID) data.fontID = *event.fontID;
  // The font identifier fills in for a missing family if it fits in 16 bits: 40000 is above 32767,
  // so the family stays at its default of 1. The result is still not valid, because that test
  // looks at event.family itself.
  if (!event.family && event.fontID) {
    if (auto family = FamilyOfIdentifier(*event.fontID)) data.family = *family;
  }
  data.valid = event.family && event.style && event.size;
  return data;
}

std::string FontPanelData::FontName() const {
  if (!valid) return kDefaultFontName;
  const QString name = FontRegistry::Installed().Family(family);
  return name.isEmpty() ? kDefaultFontName : name.toStdString();
}
