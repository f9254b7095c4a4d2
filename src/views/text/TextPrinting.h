// Prints the whole styled text of one text engine: the engine lays the text
// out into pages of the text area (the paper less an inch at top and bottom
// and three quarters of an inch at the sides) and the pages the user chose,
// up to the last one there is, go to the printer.
#pragma once

#include <QRect>

class PrintJob;
class WText;

class TextPrinting {
 public:
  TextPrinting() = default;
  virtual ~TextPrinting() = default;

  // Runs the print job: the dialog, then the pages when the user confirms.
  // Answers whether pages were printed.
  virtual bool Print(WText& text);
  virtual bool PrintText(PrintJob& job, WText& text);

  // The text area on a sheet whose adjusted paper rectangle is given.
  static QRect TextArea(const QRect& paper);
};
