// Prints a map pane on one sheet at half size: the pane is laid out for a
// frame twice the printable page, so that two map pixels make one point, and
// drawn into the page. The pane's frame, image, scroll position and drawing
// context are as they were afterwards, whether or not the print succeeded.
#pragma once

class MapPane;
class PrintJob;

class MapPrinting {
 public:
  explicit MapPrinting(MapPane* pane) : pane_(pane) {}
  virtual ~MapPrinting() = default;

  // Runs the print job: the dialog, then the page when the user confirms.
  // Answers whether the page was printed.
  virtual bool Print();
  virtual bool PrintMap(PrintJob& job);

 private:
  // Lays the pane out at the page's doubled size and draws it into the page.
  void DrawPage(PrintJob& job);

  MapPane* pane_;
};
