// A font the user chose in the font panel, on its way to the view that is the
// command target (command cmd_FontPanelSelection, the data as its parameter).
// A choice from an event that lacked the family, style or size is not valid:
// text windows ignore it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/seams/Dialogs.h"
#include "framework/commanders/Commands.h"
#include "textwindow/TextWindowCommands.h"

class FontPanelData {
 public:
  static constexpr const char* kDefaultFontName = "Lucida Grande";

  // What a font-selection event carries; a parameter it lacks is empty.
  struct Event {
    std::optional<std::int16_t> family;
    std::optional<std::int16_t> style;
    std::optional<std::int16_t> size;
    std::optional<Dialogs::RGB> colour;
    std::optional<std::uint32_t> fontID;

    // The panel's choice: the family's font number, face, size and colour.
    static Event FromStyle(const Dialogs::FontStyle& style);
  };

  static FontPanelData FromEvent(const Event& event);

  virtual ~FontPanelData() = default;

  // The family's name when valid, else "Lucida Grande".
  virtual std::string FontName() const;

  std::int16_t family = 1;
  std::int16_t style = 0;
  std::int16_t size = 12;
  std::optional<Dialogs::RGB> colour;
  std::uint32_t fontID = 0;
  bool valid = false;
};
