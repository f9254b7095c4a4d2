// One print job: the printer and its settings, the print dialog, and the
// painter that draws its pages. Drawing is in points, in the coordinates of
// the page's printable rectangle (its top left is the origin). The dialog is
// reached through the installed Dialog, which tests replace with one that
// prints to a PDF file. The page setup's choice holds for every job after
// it. A job that cannot open its printer or start a page
// says so once with warn() and prints nothing more. No header shows Qt's
// printer, so only this library compiles against Qt PrintSupport.
#pragma once

#include <QPageLayout>
#include <QPainter>
#include <QRect>
#include <memory>
#include <string>

class QPrinter;
class QWidget;

class PrintJob {
 public:
  // Shows the print dialog; answers whether the user confirmed it.
  class Dialog {
   public:
    virtual ~Dialog() = default;
    // Settles the job's printer and pages; the pages offered are 1 to
    // pageCount.
    virtual bool Confirm(PrintJob& job, int pageCount) = 0;
    // Lets the user choose the paper, its orientation and margins, over the
    // window (null: none); false when they cancel. The desktop's page setup.
    virtual bool SetUpPage(QPageLayout& layout, QWidget* over);

    // Installs the dialog used from now on (null: the desktop's); returns the
    // one it replaces.
    static std::unique_ptr<Dialog> Install(std::unique_ptr<Dialog> dialog);
    // The installed dialog; never null.
    static Dialog* Installed();
  };

  // The page setup's paper and margins, when the user chose any.
  PrintJob();
  ~PrintJob();

  // The page setup over the window in front: the paper every job after it
  // prints on; false when the user cancels.
  static bool SetUpPage();
  // The page the job prints on: its paper, orientation and margins.
  QPageLayout PageLayout() const;
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Shows the print dialog; false when the user cancels.
  bool Confirm(int pageCount);
  // The desktop's dialog over this job's printer.
  bool RunDesktopDialog(int pageCount);
  // Settings a dialog makes: the pages (0 to 0: all), a PDF file as the
  // printer, the paper in points with one margin all round.
  void SetPageRange(int from, int to);
  void PrintToPdf(const std::string& file);
  void SetPaper(double width, double height, double margin);
  // The whole sheet and the printable page, in points relative to the
  // printable page's top left: the paper's edges lie at or beyond the page's.
  QRect AdjustedPaperRect() const;
  QRect AdjustedPageRect() const;
  // The printer's dots per inch, 72 when it gives none.
  int Resolution() const;
  // Makes the printer print at the highest resolution it offers and answers
  // that resolution.
  int UseHighestResolution();
  // The size the user asked the pages printed at, in percent (100: as drawn).
  int ScalePercent() const { return scalePercent_; }
  void SetScalePercent(int percent) { scalePercent_ = percent; }
  // The pages the user chose, from 1; the last is INT_MAX for "all".
  int FirstPage() const;
  int LastPage() const;

  // Starts the page: the first call opens the document, later ones a new
  // sheet. False (said once) when the printer fails.
  bool BeginPage();
  // The painter of the current page, scaled to points; valid after BeginPage.
  QPainter& Painter() { return painter_; }
  // Ends the document; false when nothing was printed or the printer failed.
  bool EndDocument();
  bool Failed() const { return failed_; }

 private:
  bool Fail();

  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
  bool begun_ = false;
  bool failed_ = false;
  int scalePercent_ = 100;
};
