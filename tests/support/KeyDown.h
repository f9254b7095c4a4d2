// A key press as the framework's event loop hands it to a view.
#pragma once

#include <cstdint>

#include "framework/commanders/EventRecord.h"

inline EventRecord KeyDown(char32_t character, std::uint16_t modifiers = 0) {
  EventRecord event;
  event.what = EventRecord::kKeyDown;
  event.character = character;
  event.modifiers = modifiers;
  return event;
}
