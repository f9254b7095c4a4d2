// The text traits the program's buttons and pop-up menus name by number: the
// font, size, faces, colour and justification of a title. The program
// registers its traits at start-up; a number nobody registered has none, and
// the caller keeps its own look.
#pragma once

#include "foundation/drawing/TextBoxStyle.h"
#include "framework/commanders/Commands.h"

struct TextTraits {
  // Justifications: the system's reading direction, centred, flush right,
  // flush left.
  static constexpr int kSystemJustification = 0;
  static constexpr int kCenterJustification = 1;
  static constexpr int kRightJustification = -1;
  static constexpr int kLeftJustification = -2;

  TextBoxStyle style;
  int justification = kSystemJustification;

  // The justification as a drawing context's text box takes it: flush left
  // (0), centred (1) or flush right (-1), the system's direction deciding
  // for kSystemJustification.
  int BoxJustification() const;

  // Registers (or replaces) the traits with that number.
  static void Register(ResIDT traitsID, TextTraits traits);
  // The registered traits; null when there are none (negative numbers never
  // have any).
  static const TextTraits* Find(ResIDT traitsID);
};
